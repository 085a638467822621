/*
 * Runs an HTTP or HTTPS server and a UDP time server within the test's own process. A request ends
 * up in State::Answer, which records it and then looks up the reply that On stored for its path;
 * one mutex guards the replies, the record and the stop flag. The time server is a single thread
 * that polls, stamps and sends back. Both destructors shut down what still answers before the
 * state it uses is destroyed.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "playtest/loopback_listener.h"

namespace wick::test {
namespace {

constexpr const char* kHost = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer(const std::filesystem::path& certificateFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    constexpr long kHour = 3600;
    // Valid from an hour ago until an hour from now, so a clock that is slightly behind still
    // accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // The issuer is the subject itself, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes after the names, dates and key are set, since the signature covers them all.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // Closed as the function returns, so the whole certificate is in the file before Start begins
    // to listen.
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::optional<playtest::LoopbackListener> listener;

    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Reply> replies;
    std::vector<ReceivedRequest> received;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the delay, so that Requests shows a request that is still waiting for
        // its answer.
        received.push_back(
            {request.method, request.path, request.target, request.get_header_value("Content-Type"), request.body});
        // Copied, because the wait below gives up the lock, and On may replace the stored reply
        // meanwhile.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply::Error(404);
        // Lets go of the mutex while it waits, so other requests, On and Requests are not held up.
        // A delay of zero passes straight through, and an hour of silence ends as soon as
        // `stopped` is set.
        stopping.wait_for(lock, reply.delay, [this] { return stopped; });
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    state_->server = std::make_unique<httplib::Server>();
    state_->origin = "http://";
    Start();
}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificateFile) : state_(std::make_unique<State>()) {
    state_->server = MakeSelfSignedServer(certificateFile);
    state_->origin = "https://";
    Start();
}

void LoopbackServer::Start() {
    // May hold `this`, since a class with a unique_ptr member and a destructor of its own is
    // neither copied nor moved.
    const auto answer = [this](const auto& request, auto& response) { state_->Answer(request, response); };
    state_->listener.emplace(*state_->server, answer);
    // Until here the origin is only the scheme; the address is known once the listener exists.
    state_->origin += state_->listener->Address();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        // Set under the mutex, or a handler that had just found it false could miss the
        // notification and sleep out its whole delay.
        state_->stopped = true;
    }
    state_->stopping.notify_all();
    // Members are destroyed last to first, so without this the mutex, the replies and the record
    // would go before the listener whose handlers use them.
    state_->listener.reset();
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return state_->origin + path;
}

std::vector<ReceivedRequest> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    std::vector<ReceivedRequest> matching = state_->received;
    std::erase_if(matching, [&](const ReceivedRequest& request) { return request.path != path; });
    return matching;
}

struct LoopbackTimeServer::State {
    int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread worker;
};

LoopbackTimeServer::LoopbackTimeServer(std::uint32_t secondsSince1900, std::uint32_t fraction)
    : state_(std::make_unique<State>()) {
    socklen_t size = sizeof state_->address;
    auto* address = reinterpret_cast<sockaddr*>(&state_->address);
    // The port is left at 0, which has the system pick a free one; getsockname then writes it into
    // the same address, where Port reads it.
    if (bind(state_->socket, address, size) != 0 || getsockname(state_->socket, address, &size) != 0) {
        throw std::runtime_error("No loopback port for the time server");
    }
    state_->worker = std::jthread([=, socket = state_->socket](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = socket, .events = POLLIN};
            // Wakes every 20 ms even without a datagram, so that a request to stop is soon
            // noticed.
            if (poll(&waiting, 1, 20) <= 0) continue;
            std::array<std::uint32_t, 12> packet{};
            sockaddr client{};
            socklen_t clientSize = sizeof client;
            recvfrom(socket, packet.data(), sizeof packet, 0, &client, &clientSize);
            // The 12 words are the 48 bytes of a plain NTP packet, and the last two are its
            // transmit time in network byte order. The other words go back as they came.
            packet[10] = htonl(secondsSince1900);
            packet[11] = htonl(fraction);
            sendto(socket, packet.data(), sizeof packet, 0, &client, clientSize);
        }
    });
}

LoopbackTimeServer::~LoopbackTimeServer() {
    // Assigning an empty jthread stops and joins the old one, so the socket is closed only when
    // nothing polls it any more.
    state_->worker = {};
    close(state_->socket);
}

int LoopbackTimeServer::Port() const {
    return ntohs(state_->address.sin_port);
}

}  // namespace wick::test
