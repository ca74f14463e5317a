#include "engine/services/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* _url) const { curl_url_cleanup(_url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

std::string Part(CURLU* _url, CURLUPart _part) {
    char* text = nullptr;
    std::string value;
    if (curl_url_get(_url, _part, &text, _part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) == CURLUE_OK && text)
        value = text;
    curl_free(text);
    return value;
}

}  // namespace

std::string WebAddress::Scheme(const std::string& _address) {
    const UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, _address.c_str(), 0) != CURLUE_OK) return {};
    return Part(url.get(), CURLUPART_SCHEME);
}

std::optional<std::string> WebAddress::ResolveWithin(const std::string& _base, const std::string& _relative) {
    const bool unsafe = std::any_of(_relative.begin(), _relative.end(), [](char _c) {
        const auto c = static_cast<unsigned char>(_c);
        return c < 0x20 || c == 0x7f || c == '\\';
    });
    if (unsafe) return std::nullopt;
    const UrlHandle base(curl_url());
    const UrlHandle joined(curl_url());
    if (!base || !joined) return std::nullopt;
    if (curl_url_set(base.get(), CURLUPART_URL, _base.c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (curl_url_set(joined.get(), CURLUPART_URL, _base.c_str(), 0) != CURLUE_OK) return std::nullopt;
    // Setting a relative address on a handle that holds one resolves it against that one.
    if (curl_url_set(joined.get(), CURLUPART_URL, _relative.c_str(), 0) != CURLUE_OK) return std::nullopt;
    for (const CURLUPart part : std::array{CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT})
        if (Part(base.get(), part) != Part(joined.get(), part)) return std::nullopt;
    if (!Part(joined.get(), CURLUPART_USER).empty()) return std::nullopt;
    std::string address = Part(joined.get(), CURLUPART_URL);
    if (address.empty()) return std::nullopt;
    return address;
}

}  // namespace engine
