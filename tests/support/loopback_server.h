#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wick::test {

struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    std::chrono::milliseconds delay{0};

    static Reply Ok(std::string body) { return {.body = std::move(body)}; }
    static Reply Error(int status, std::string body = "<html>It went wrong</html>") {
        return {status, std::move(body)};
    }
    static Reply Junk() { return Ok("\x01\xFF<not what was asked for>"); }
    static Reply Silence() { return {.delay = std::chrono::hours(1)}; }  // until the server stops or hangs up
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string target;  // the path and the query, as sent
    std::string contentType;
    std::string body;
};

// A real HTTP server on a free loopback port. A path without a reply answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    // Serves HTTPS with a fresh self-signed certificate, which it writes to the file for clients that should trust it.
    explicit LoopbackServer(const std::filesystem::path& certificateFile);
    ~LoopbackServer();

    void On(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    std::vector<ReceivedRequest> Requests(const std::string& path) const;

private:
    struct State;
    void Start();

    std::unique_ptr<State> state_;
};

// Answers every datagram on a free loopback port as a time server whose clock stands still.
class LoopbackTimeServer {
public:
    explicit LoopbackTimeServer(std::uint32_t secondsSince1900, std::uint32_t fraction = 0);
    ~LoopbackTimeServer();

    int Port() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace wick::test
