#pragma once
#include <stdexcept>
#include <string>

// The one error class of the program: an operation that cannot go on raises it with
// a message in the program's own words; the application's error box shows it.
class QuinrolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Cannot open file %s" with the path in place of %s.
std::string FormatMessage(const std::string& pattern, const std::string& arg);
