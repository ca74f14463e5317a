#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// What one download may cost before it is given up. The defaults suit small files of a remote
// configuration and the pictures it names.
struct DownloadLimits {
    // Milliseconds to open the connection, and for the whole transfer (redirects included).
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 20000;
    // An answer that sends fewer than lowSpeedBytesPerSecond for lowSpeedSeconds in a row is
    // given up (a server that stalls mid-body).
    long lowSpeedBytesPerSecond = 512;
    long lowSpeedSeconds = 5;
    // The largest body taken, in bytes; a larger one fails (announced or not).
    std::size_t maxBytes = 1 << 20;
    // Redirects followed before the download fails; each must stay on http or https.
    long maxRedirects = 3;
};

// One GET of an http or https address, done on a worker thread so the frame only polls it. Any
// other scheme fails at once. The body is taken only from a 2xx answer that arrived whole; an
// error status, a connection closed mid-body, a time-out, a body over the cap or too many
// redirects give an error text instead. Nothing is decompressed. Dropping the download cancels it
// (its worker notices within about a second).
class WebDownload {
public:
    static std::unique_ptr<WebDownload> Start(const std::string& _address, const DownloadLimits& _limits = {});
    ~WebDownload();
    WebDownload(const WebDownload&) = delete;
    WebDownload& operator=(const WebDownload&) = delete;

    bool IsDone() const;
    // Once done: empty when the body is good, otherwise why there is none (one line).
    const std::string& Error() const;
    // Once done without an error: the body's bytes.
    const std::string& Body() const;
    const std::string& Address() const { return address; }

    // What the worker fills in; opaque outside the implementation.
    struct Transfer;

private:
    WebDownload(std::string _address, std::shared_ptr<Transfer> _transfer);

    std::string address;
    std::shared_ptr<Transfer> transfer;
    std::thread worker;
};

}  // namespace engine
