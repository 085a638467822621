/*
 * Sends one UDP datagram from a socket made for the call and waits for a single reply. The wait is
 * cut into short polls, so that a stop or the deadline is noticed between them. Every failure
 * leaves as an exception, and the address list and socket free themselves on the way out.
 */
#include "engine/net/udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/net/network.h"
#include "engine/platform/threads.h"

namespace wick::net {
namespace {

constexpr int kStopCheckMs = 50;
constexpr std::size_t kMaxDatagram = 1500;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses ResolveIPv4(const std::string& host, std::uint16_t port) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (IsPlaceholder(host) || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error("Could not resolve host: " + host);
    }
    return {found, freeaddrinfo};
}

template <class Result>
Result Checked(Result result) {
    // std::system_error is a std::runtime_error, so callers need to catch only the latter.
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

struct Socket {
    // If this throws, the Socket never existed and its destructor does not close an invalid
    // handle.
    const int handle = Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    ~Socket() { close(handle); }
};

}  // namespace

std::string ExchangeDatagram(const std::string& host, std::uint16_t port, const std::string& datagram,
                             std::chrono::milliseconds timeout, std::stop_token stop) {
    if (!IsReachable()) throw std::runtime_error("The network is not reachable");
    const OutsideWait wait;
    const Addresses address = ResolveIPv4(host, port);
    const Socket socket;
    // Sends nothing, but fixes the peer, so the kernel passes on datagrams from that address only.
    Checked(connect(socket.handle, address->ai_addr, address->ai_addrlen));
    Checked(send(socket.handle, datagram.data(), datagram.size(), 0));

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{.fd = socket.handle, .events = POLLIN};
        // Both a timeout and an interrupted poll lead back to the checks above. A timeout of 120
        // ms thus ends after about 150.
        if (poll(&waiting, 1, kStopCheckMs) <= 0) continue;
        std::string reply(kMaxDatagram, '\0');
        reply.resize(static_cast<std::size_t>(Checked(recv(socket.handle, reply.data(), reply.size(), 0))));
        return reply;
    }
    throw std::runtime_error("No answer from " + host);
}

}  // namespace wick::net
