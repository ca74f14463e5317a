#pragma once

#include <optional>
#include <string>

namespace engine {

// Addresses a remote file names relative to the place it came from.
class WebAddress {
public:
    // _relative resolved against _base (as a browser resolves a link), or nothing when the result
    // would leave the base's scheme, host and port: a file served from one place cannot send the
    // game to fetch from another. Control characters and backslashes are refused too.
    static std::optional<std::string> ResolveWithin(const std::string& _base, const std::string& _relative);
    // The address's scheme, lower-cased, or empty when it is not an absolute address.
    static std::string Scheme(const std::string& _address);
};

}  // namespace engine
