#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A real HTTP server on 127.0.0.1 (a free port) for the download tests, on its own thread. Each
// path answers the way it was set up: a body, a slow trickle, a body cut off halfway, a huge body,
// a redirect or an error status. Unknown paths answer 404. Requests are counted by path (the query
// is not part of the path).
class LocalHttpServer {
public:
    LocalHttpServer() {
        server.Get(".*", [this](const httplib::Request& _request, httplib::Response& _response) { Answer(_request, _response); });
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        server.stop();
        listener.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT/".
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    void Serve(const std::string& _path, std::string _body, std::string _type = "application/octet-stream") {
        Route(_path, [body = std::move(_body), type = std::move(_type)](httplib::Response& _r) { _r.set_content(body, type); });
    }
    // Announces the whole body, then sends one byte every _interval.
    void ServeSlowly(const std::string& _path, std::string _body, std::chrono::milliseconds _interval) {
        Route(_path, [this, body = std::move(_body), _interval](httplib::Response& _r) {
            _r.set_content_provider(body.size(), "application/octet-stream",
                                    [this, body, _interval](std::size_t _offset, std::size_t, httplib::DataSink& _sink) {
                                        _sink.write(body.data() + _offset, 1);
                                        std::unique_lock lock(mutex);
                                        return !wake.wait_for(lock, _interval, [this] { return stopping; });
                                    });
        });
    }
    // Announces the whole body, sends its first half and closes the connection.
    void ServeHalfThenClose(const std::string& _path, std::string _body) {
        Route(_path, [body = std::move(_body)](httplib::Response& _r) {
            _r.set_content_provider(body.size(), "application/octet-stream",
                                    [body](std::size_t _offset, std::size_t, httplib::DataSink& _sink) {
                                        if (_offset > 0) return false;
                                        _sink.write(body.data(), body.size() / 2);
                                        return true;
                                    });
        });
    }
    // _bytes of filler, sent in chunks without announcing a length when _announce is false.
    void ServeHuge(const std::string& _path, std::size_t _bytes, bool _announce) {
        Route(_path, [_bytes, _announce](httplib::Response& _r) {
            const std::string chunk(64 * 1024, 'x');
            if (_announce) {
                _r.set_content_provider(_bytes, "application/octet-stream",
                                        [chunk](std::size_t, std::size_t _length, httplib::DataSink& _sink) {
                                            _sink.write(chunk.data(), std::min(_length, chunk.size()));
                                            return true;
                                        });
            } else {
                _r.set_chunked_content_provider("application/octet-stream", [chunk, _bytes](std::size_t _offset, httplib::DataSink& _sink) {
                    if (_offset >= _bytes) {
                        _sink.done();
                        return true;
                    }
                    _sink.write(chunk.data(), chunk.size());
                    return true;
                });
            }
        });
    }
    void Redirect(const std::string& _path, std::string _to) {
        Route(_path, [to = std::move(_to)](httplib::Response& _r) { _r.set_redirect(to); });
    }
    void ServeStatus(const std::string& _path, int _status) {
        Route(_path, [_status](httplib::Response& _r) { _r.status = _status; });
    }

    int Hits(const std::string& _path) const {
        std::lock_guard lock(mutex);
        const auto found = hits.find(_path);
        return found == hits.end() ? 0 : found->second;
    }
    int TotalHits() const {
        std::lock_guard lock(mutex);
        int total = 0;
        for (const auto& [path, count] : hits) total += count;
        return total;
    }

private:
    using Handler = std::function<void(httplib::Response&)>;

    void Route(const std::string& _path, Handler _handler) {
        std::lock_guard lock(mutex);
        routes[_path] = std::move(_handler);
    }
    void Answer(const httplib::Request& _request, httplib::Response& _response) {
        Handler handler;
        {
            std::lock_guard lock(mutex);
            ++hits[_request.path];
            const auto found = routes.find(_request.path);
            if (found != routes.end()) handler = found->second;
        }
        if (handler) handler(_response);
        else _response.status = 404;
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Handler> routes;
    std::map<std::string, int> hits;
};

}  // namespace testing_support
