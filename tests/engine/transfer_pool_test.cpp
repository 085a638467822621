/*
 * Runs the transfer pool against real loopback sockets, with peers that stay silent, send without
 * end or answer at once. Each test starts an engine, then a peer, then issues requests either as
 * Transfer objects that are polled or through Perform, which blocks its thread. The assertions
 * read the pool's load counters, the process's own thread and descriptor counts, and whether
 * OutsideWait still has something to await. Locals are destroyed in reverse order, so the
 * transfers go before the peer they talk to, and the peer before the engine.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/net/http.h"
#include "engine/net/transfer_pool.h"
#include "engine/platform/threads.h"
#include "support/engine/test_engine.h"

namespace wick::net {
namespace {

// A socket listening on a free loopback port, closed with it.
class ListeningSocket {
public:
    // The port is left at zero in the address, which makes bind choose a free one; getsockname
    // then writes the chosen port back into the same structure.
    explicit ListeningSocket(int backlog) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket, any, size) != 0 || listen(socket, backlog) != 0 || getsockname(socket, any, &size) != 0)
            throw std::runtime_error("No loopback port");
        port = ntohs(address.sin_port);
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ~ListeningSocket() { close(socket); }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", port, path); }

    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
};

// A loopback port whose peer never answers: connections are completed by the kernel and never accepted, so the only
// descriptors and threads that they cost are the client's.
class SilentPort {
public:
    std::string Url(int picture) const { return listening_.Url(fmt::format("pictures/{}.png", picture)); }

private:
    // Larger than the 150 requests that a test queues, so connections nobody accepts do not fill
    // the queue.
    static constexpr int kBacklog = 512;
    ListeningSocket listening_{kBacklog};
};

// Answers each connection with a body that never ends, until the client hangs up.
class EndlessPort {
public:
    EndlessPort() {
        // Serves a single client. The header has no Content-Length, so the body lasts until the
        // connection closes, and the header text repeated in later blocks counts as body.
        // MSG_NOSIGNAL makes a hang-up end the loop through a failed send instead of killing the
        // process with SIGPIPE.
        server_ = std::jthread([this](const std::stop_token& stop) {
            const int client = accept(listening_.socket, nullptr, nullptr);
            const std::string block = "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\n\r\n" + std::string(1 << 16, 'x');
            while (client >= 0 && !stop.stop_requested() &&
                   send(client, block.data(), block.size(), MSG_NOSIGNAL) > 0) {
                ++blocksSent;
            }
            if (client >= 0) close(client);
        });
    }
    EndlessPort(const EndlessPort&) = delete;
    // The shutdown wakes a thread still blocked in accept, which a stop request alone cannot do.
    // Joining here keeps the socket and the counter alive until the thread has finished with them.
    ~EndlessPort() {
        shutdown(listening_.socket, SHUT_RDWR);
        server_.request_stop();
        server_.join();
    }

    std::string Url() const { return listening_.Url("table.csv"); }

    std::atomic<int> blocksSent = 0;

private:
    ListeningSocket listening_{4};
    std::jthread server_;
};

// Answers every request at once with the same short body.
class AnsweringPort {
public:
    explicit AnsweringPort(std::string body) {
        const std::string reply =
            fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
        // The reply is captured by copy because the thread outlives the constructor. Clients are
        // served one after another, and the loop ends when the destructor's shutdown makes accept
        // fail.
        server_ = std::jthread([this, reply] {
            for (int client; (client = accept(listening_.socket, nullptr, nullptr)) >= 0; close(client)) {
                std::string asked;
                char buffer[1024];
                // A request may arrive in pieces, so the blank line is sought in all the text so
                // far. Reading it before closing matters: closing a socket with unread input can
                // reset the connection and lose the reply.
                for (ssize_t got = 1; got > 0 && asked.find("\r\n\r\n") == std::string::npos;) {
                    got = recv(client, buffer, sizeof buffer, 0);
                    if (got > 0) asked.append(buffer, static_cast<std::size_t>(got));
                }
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
        });
    }
    AnsweringPort(const AnsweringPort&) = delete;
    ~AnsweringPort() {
        shutdown(listening_.socket, SHUT_RDWR);
        server_.join();
    }

    std::string Url() const { return listening_.Url("variables"); }

private:
    ListeningSocket listening_{4};
    std::jthread server_;
};

// Listing /proc/self/fd opens a descriptor that is itself listed; each snapshot includes it, so it
// cancels out in differences.
int Entries(const char* folder) {
    const auto entries = std::filesystem::directory_iterator(folder);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// In real time, as the pool's thread keeps it.
bool Eventually(const std::function<bool()>& done) {
    // 200 tries 10 ms apart give about two seconds before giving up.
    for (int tries = 0; tries < 200; ++tries) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool Idle() {
    return pool::CurrentLoad().inFlight + pool::CurrentLoad().waiting == 0;
}

// The initialisers run at construction, so each new Counts is a fresh snapshot.
struct Counts {
    int threads = Entries("/proc/self/task");
    int descriptors = Entries("/proc/self/fd");
};

// The pool's thread, and for each transfer in flight a socket and the few a name look-up or TLS may add.
constexpr int kThreadMargin = 2;
constexpr int kDescriptorMargin = 3 * kTransfersAtOnce + 4;

TEST(TransferPool, PicturesThatNeverAnswerHoldOnlyThePoolsFewThreadsAndDescriptors) {
    test::TestEngine engine({{"reachable", "true"}});
    const SilentPort silent;
    // Taken after the engine and the port exist, so that their own threads and descriptors are not
    // charged to the pool.
    const Counts before;
    std::vector<Transfer> pictures;
    pictures.reserve(150);
    for (int i = 0; i < 150; ++i) pictures.emplace_back(Request{.url = silent.Url(i)});
    ASSERT_TRUE(engine.StepUntil([] { return pool::CurrentLoad().inFlight == kTransfersAtOnce; }, 60));
    // Further steps give the pool a chance to exceed its limit before it is measured.
    engine.Step(15);

    const Counts during;
    EXPECT_LE(during.threads - before.threads, 1 + kThreadMargin);
    EXPECT_LE(during.descriptors - before.descriptors, kDescriptorMargin);
    EXPECT_EQ(pool::CurrentLoad().waiting, 150 - kTransfersAtOnce);
    EXPECT_TRUE(std::ranges::none_of(pictures, &Transfer::IsDone));
    EXPECT_TRUE(OutsideWait::Any());

    // Destroying the transfers is what abandons them, both those in flight and those waiting.
    pictures.clear();
    ASSERT_TRUE(Eventually(Idle));
    EXPECT_LE(Counts().descriptors - before.descriptors, kDescriptorMargin);
    EXPECT_FALSE(OutsideWait::Any());

    // A transfer held across a restart must end as a failure rather than stay pending, and the
    // pool's thread must be gone.
    pictures.emplace_back(Request{.url = silent.Url(0)});
    engine.Restart();
    EXPECT_TRUE(pictures.front().IsDone());
    EXPECT_TRUE(pictures.front().Result().Failed());
    EXPECT_LE(Counts().threads, before.threads);
}

TEST(TransferPool, TheGamesOwnRequestsGoAheadOfPicturesThatNeverAnswer) {
    test::TestEngine engine({{"reachable", "true"}});
    const SilentPort silent;
    const AnsweringPort server("variables");
    std::vector<Transfer> pictures;
    pictures.reserve(150);
    for (int i = 0; i < 150; ++i) pictures.emplace_back(Request{.url = silent.Url(i), .background = true});
    ASSERT_TRUE(Eventually([] { return pool::CurrentLoad().inFlight >= kBackgroundAtOnce; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // time for more of them to take a turn, if they may

    const struct {
        const char* how;
        bool blocking;
    } asks[] = {{"polled", false}, {"blocking", true}};
    for (const auto& [how, blocking] : asks) {
        SCOPED_TRACE(how);
        Response answer;
        if (blocking) {
            std::atomic<bool> answered = false;
            // The flag is set after the answer is stored, and the thread is joined at the end of
            // this block, before the answer is read. Passing the thread's own token lets its
            // destructor free the call if the assertion below fails.
            std::jthread caller([&](const std::stop_token& stop) {
                answer = Perform({.url = server.Url()}, stop);
                answered = true;
            });
            ASSERT_TRUE(Eventually([&] { return answered.load(); }));
        } else {
            Transfer variables(Request{.url = server.Url()});
            ASSERT_TRUE(Eventually([&] { return variables.IsDone(); }));
            answer = variables.Result();
        }
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "variables");
        // Exact counts show that the request neither displaced a picture nor let another one
        // start.
        EXPECT_EQ(pool::CurrentLoad().inFlight, kBackgroundAtOnce);
        EXPECT_EQ(pool::CurrentLoad().waiting, 150 - kBackgroundAtOnce);
    }
}

// Under a virtual clock a frame waits in true time for what is awaited, so a reply that is in must not hold it, though
// the run is not settled until the reply is taken.
TEST(TransferPool, AReplyThatIsInHoldsNoFrameButIsAwaitedUntilTaken) {
    test::TestEngine engine({{"reachable", "true"}});
    const AnsweringPort server("variables");
    const Transfer variables(Request{.url = server.Url()});
    EXPECT_TRUE(OutsideWait::AwaitAnswers(std::chrono::seconds(10)));
    EXPECT_TRUE(OutsideWait::Any());

    // Asked only after the check above, since looking at the transfer is what takes the reply.
    EXPECT_TRUE(variables.IsDone());
    EXPECT_EQ(variables.Result().body, "variables");
    EXPECT_FALSE(OutsideWait::Any());
}

TEST(TransferPool, ABlockedCallerWaitsItsTurnAndIsFreedByItsStop) {
    test::TestEngine engine({{"reachable", "true"}});
    const SilentPort silent;
    std::vector<Transfer> ahead;
    // Fills every place, so the blocking call below has to queue.
    for (int i = 0; i < kTransfersAtOnce; ++i) ahead.emplace_back(Request{.url = silent.Url(i)});
    std::stop_source stop;
    Response blocked;
    std::jthread caller([&] { blocked = Perform({.url = silent.Url(99)}, stop.get_token()); });
    ASSERT_TRUE(engine.StepUntil([] { return pool::CurrentLoad().waiting == 1; }, 60));
    stop.request_stop();
    // The join must precede the read of the response, which the other thread writes.
    caller.join();
    EXPECT_TRUE(blocked.Failed());
    EXPECT_TRUE(Eventually([] { return pool::CurrentLoad().waiting == 0; }));
}

TEST(TransferPool, AnEndlessBodyIsCutAtItsBoundAsAFailure) {
    test::TestEngine engine({{"reachable", "true"}});
    const EndlessPort endless;
    // 1,048,576 bytes. A block is 65,579 bytes with its 43-byte header, so the sixteenth block
    // takes the body past the bound.
    constexpr std::size_t kBound = std::size_t{1} << 20;
    Transfer table(Request{.url = endless.Url(), .largestBody = kBound});
    ASSERT_TRUE(engine.StepUntil([&] { return table.IsDone(); }, 300));
    EXPECT_TRUE(table.Result().Failed());
    EXPECT_TRUE(table.Result().body.empty());
    // Shows that the failure came after data had flowed, not from a connection that was never
    // served.
    EXPECT_GT(endless.blocksSent, 0);
}

}  // namespace
}  // namespace wick::net
