/*
 * Turns a Message, with its nested parts by recursion, into the log text of QuinrolError.
 */
#include "core/Error.h"

namespace {

std::string LogText(const Message& m)
{
    std::string text = "message " + std::to_string(static_cast<int>(m.Id));
    for (const std::string& a : m.Args)
        text += " \"" + a + "\"";
    for (const Message& p : m.Parts)
        text += " (" + LogText(p) + ")";
    return text;
}

} // namespace

// The base class reads the message before What moves from it.
QuinrolError::QuinrolError(Message message) : std::runtime_error(LogText(message)), What(std::move(message)) {}
