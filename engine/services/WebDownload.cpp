#include "engine/services/WebDownload.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "engine/core/AppName.h"
#include "engine/core/Assert.h"
#include "engine/services/WebAddress.h"

namespace engine {

struct WebDownload::Transfer {
    DownloadLimits limits;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    bool overCap = false;
    std::string body;
    std::string error;

    void Finish(std::string _error) {
        error = std::move(_error);
        if (!error.empty()) body.clear();
        done.store(true, std::memory_order_release);
    }
};

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t Receive(char* _data, std::size_t _size, std::size_t _count, void* _transfer) {
    auto& transfer = *static_cast<WebDownload::Transfer*>(_transfer);
    const std::size_t bytes = _size * _count;
    if (transfer.body.size() + bytes > transfer.limits.maxBytes) {
        transfer.overCap = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.body.append(_data, bytes);
    return bytes;
}

int Progress(void* _transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebDownload::Transfer*>(_transfer)->cancelled.load(std::memory_order_relaxed) ? 1 : 0;
}

void Run(const std::string& _address, WebDownload::Transfer& _transfer) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        _transfer.Finish("the download could not be set up");
        return;
    }
    const DownloadLimits& limits = _transfer.limits;
    char detail[CURL_ERROR_SIZE] = {};
    const std::string agent = (AppName::Get().empty() ? std::string("engine") : AppName::Get()) + " downloader";
    curl_easy_setopt(curl, CURLOPT_URL, _address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_transfer);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK && status >= 200 && status < 300) {
        _transfer.Finish({});
    } else if (_transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        _transfer.Finish("the answer is larger than " + std::to_string(limits.maxBytes) + " bytes");
    } else if (code == CURLE_OK) {
        _transfer.Finish("the server answered with status " + std::to_string(status));
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        _transfer.Finish("cancelled");
    } else {
        _transfer.Finish(std::string(curl_easy_strerror(code)) + (detail[0] ? std::string(": ") + detail : std::string()));
    }
}

}  // namespace

std::unique_ptr<WebDownload> WebDownload::Start(const std::string& _address, const DownloadLimits& _limits) {
    InitialiseCurlOnce();
    auto transfer = std::make_shared<Transfer>();
    transfer->limits = _limits;
    const std::string scheme = WebAddress::Scheme(_address);
    if (scheme != "http" && scheme != "https") {
        transfer->Finish(scheme.empty() ? "'" + _address + "' is not an address"
                                        : "only http and https addresses are fetched, not " + scheme);
        return std::unique_ptr<WebDownload>(new WebDownload(_address, std::move(transfer)));
    }
    auto download = std::unique_ptr<WebDownload>(new WebDownload(_address, transfer));
    download->worker = std::thread([transfer, address = _address] { Run(address, *transfer); });
    return download;
}

WebDownload::WebDownload(std::string _address, std::shared_ptr<Transfer> _transfer)
    : address(std::move(_address)), transfer(std::move(_transfer)) {}

WebDownload::~WebDownload() {
    transfer->cancelled.store(true, std::memory_order_relaxed);
    if (worker.joinable()) worker.join();
}

bool WebDownload::IsDone() const { return transfer->done.load(std::memory_order_acquire); }

const std::string& WebDownload::Error() const {
    SK_ASSERT(IsDone(), "WebDownload::Error read before the download finished");
    return transfer->error;
}

const std::string& WebDownload::Body() const {
    SK_ASSERT(IsDone(), "WebDownload::Body read before the download finished");
    return transfer->body;
}

}  // namespace engine
