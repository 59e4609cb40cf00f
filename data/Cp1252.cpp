/*
 * Converts names between UTF-8 and Windows-1252, one code point at a time. Towards UTF-8 each byte
 * becomes a code point that AppendUtf8 writes out; the other way NextCodePoint decodes a character
 * and ByteOf finds its byte. Both report failure as -1, and the strict and the lossy conversion
 * differ only in how they answer it.
 */
#include "data/Cp1252.h"

#include <array>

namespace {

// U+xxxx of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, unsigned long cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes are enough, as the one caller passes values below U+10000: 0x20AC becomes E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte of a code point, or -1 when the code page has none.
int ByteOf(long cp)
{
    if (cp < 0)
        return -1;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // 0x80..0x9F must go through the table too: 0x20AC is found at index 0 and gives 0x80, while
    // code point 0x80 itself is not in it and gives -1.
    for (int i = 0; i < 32; ++i)
        if (High[i] == cp)
            return 0x80 + i;
    return -1;
}

} // namespace

long NextCodePoint(const std::string& text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    int extra;
    long cp;
    long min;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return -1;
    }
    // The last continuation byte sits at pos + extra, so that index must lie inside the text
    // before the loop reads it.
    if (pos + extra >= text.size()) {
        ++pos;
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, such as E0 80 80, which decodes to 0 and is below min 0x800, and the
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += extra + 1;
    return cp;
}

std::string Cp1252ToUtf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        AppendUtf8(out, (b >= 0x80 && b <= 0x9F) ? High[b - 0x80] : b);
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const int b = ByteOf(NextCodePoint(text, pos));
        if (b < 0)
            return std::nullopt;
        out += static_cast<char>(b);
    }
    return out;
}

std::string Utf8ToCp1252Lossy(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const int b = ByteOf(NextCodePoint(text, pos));
        // Broken input gives one '?' per skipped byte: a four-byte character cut to three bytes
        // yields three.
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}
