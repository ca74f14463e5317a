#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside the program (a class name out of a save, a stored value) made safe to quote in
// a message: the result is valid, printable UTF-8. Printable ASCII and well-formed UTF-8 letters
// pass unchanged; a backslash becomes "\\", control characters (C0, DEL, C1) and every byte that
// is not part of a well-formed UTF-8 sequence become "\xNN" with the byte's value.
std::string EscapedText(std::string_view _untrusted);

}  // namespace engine
