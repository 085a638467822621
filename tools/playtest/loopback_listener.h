#pragma once

#include <functional>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace wick::playtest {

// Serves HTTP on a free port of 127.0.0.1 from a thread of its own, giving every GET and POST to one handler and
// taking one request a connection. Its end stops the server and waits for the handlers still running, so whatever
// they wait for is to be woken before.
class LoopbackListener {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // The server outlives the listener. Returns once it listens, since a stop before that would be lost.
    LoopbackListener(httplib::Server& server, const Handler& answer);
    LoopbackListener(const LoopbackListener&) = delete;
    ~LoopbackListener();

    // The host and the port, for a scheme to go before.
    std::string Address() const;

private:
    httplib::Server& server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace wick::playtest
