/*
 * Binds on the caller's thread, so that a failure throws there, then listens on a second thread
 * until the destructor stops the server and joins it.
 */
#include "playtest/loopback_listener.h"

#include <httplib.h>

#include <stdexcept>

namespace wick::playtest {
namespace {

constexpr const char* kHost = "127.0.0.1";

}  // namespace

LoopbackListener::LoopbackListener(httplib::Server& server, const Handler& answer) : server_(server) {
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    port_ = server.bind_to_any_port(kHost);
    // The bind answers -1 when it fails.
    if (port_ <= 0) throw std::runtime_error("no free loopback port to serve on");
    thread_ = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() {
    server_.stop();
    // A thread still joinable when destroyed would end the program.
    thread_.join();
}

std::string LoopbackListener::Address() const {
    return std::string(kHost) + ":" + std::to_string(port_);
}

}  // namespace wick::playtest
