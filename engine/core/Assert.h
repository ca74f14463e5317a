#pragma once

#include <stdexcept>
#include <string>

// Programmer errors: a broken contract inside our own code. Always on; the message says what broke.
#define SK_ASSERT(condition, message)                                                        \
    do {                                                                                     \
        if (!(condition)) ::engine::AssertFailed(#condition, (message), __FILE__, __LINE__); \
    } while (false)

namespace engine {

[[noreturn]] void AssertFailed(const char* _condition, const std::string& _message, const char* _file, int _line);

// The error the game raises for an impossible internal state: a value outside the range it must be in.
class OutOfRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine
