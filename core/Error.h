#pragma once
#include <stdexcept>
#include <string>

#include "core/Message.h"

// The one error class of the program: an operation that cannot go on raises it with
// what it has to say (a Message); the application's error box shows it in words.
// what() is only the message's identifier and arguments, for logs.
class QuinrolError : public std::runtime_error {
public:
    explicit QuinrolError(Message message);
    const Message& Said() const { return What; }

private:
    Message What;
};
