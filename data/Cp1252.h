#pragma once
#include <optional>
#include <string>

// Names live in memory as UTF-8 and in the player file and the saved-game file as
// Windows-1252 bytes, so files written on either platform read back the same.

// Every byte maps to one character: 0x80..0x9F by the code page's table (its five
// unassigned bytes to the C1 controls of the same value), the rest to U+0000..U+00FF.
std::string Cp1252ToUtf8(const std::string& bytes);

// The Windows-1252 bytes of a UTF-8 text; nothing when the text is not valid UTF-8
// or holds a character the code page has no byte for.
std::optional<std::string> Utf8ToCp1252(const std::string& text);

// Like Utf8ToCp1252, but a character without a byte becomes '?'.
std::string Utf8ToCp1252Lossy(const std::string& text);

// The byte with the letters A..Z folded to a..z and every other byte as it is: how
// names are told apart in the player file (its sections, the roster's names) and in
// the saved-game file.
constexpr char FoldLetter(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Decodes the UTF-8 character at text[pos]; advances pos. Returns -1 for a malformed
// sequence (and skips one byte).
long NextCodePoint(const std::string& text, std::size_t& pos);
