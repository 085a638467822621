/*
 * Carries out requests, either blocking in Perform or polled through a Transfer. Both first try
 * AnswerAtOnce, which settles local files and refusals on the calling thread. What remains gets
 * its address escaped and goes to the transfer pool as a shared job. Refusals and stops are
 * reported in the `error` of the Response.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/net/network.h"
#include "engine/net/transfer_pool.h"
#include "engine/platform/threads.h"
#include "engine/storage/files.h"

namespace wick::net {
namespace {

constexpr std::string_view kFileScheme = "file:///";

template <class Keep>
std::string Escape(std::string_view text, Keep keep) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The byte is unsigned so that values from 0x80 up format as two hex digits: 0xE9 becomes
        // "%E9".
        escaped += keep(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

// Callers join their queries unescaped, so only what can never stand in an address is encoded.
std::string EscapeIllegal(std::string_view url) {
    // The percent sign is not listed, so a "%20" that the caller already encoded is not encoded
    // twice.
    constexpr std::string_view kIllegal = "\"<>\\^`{|}";
    return Escape(url, [&](unsigned char c) {
        return c > ' ' && c < 0x7F && kIllegal.find(static_cast<char>(c)) == std::string_view::npos;
    });
}

Response ReadLocalFile(const std::string& path, std::size_t largest) {
    auto bytes = ReadFile(path, largest);
    if (!bytes) return {.error = fmt::format("Couldn't open file {}, or it is larger than {} bytes", path, largest)};
    return {.status = 200, .body = *std::move(bytes)};
}

// The answer to a request that needs no peer. It costs no thread, which keeps an offline run repeatable.
std::optional<Response> AnswerAtOnce(const Request& request) {
    // Comes before the network tests, so local files can be read offline.
    if (request.allowLocalFile && request.url.starts_with(kFileScheme)) {
        return ReadLocalFile(request.url.substr(kFileScheme.size()), request.largestBody);
    }
    if (request.url.find("://") == std::string::npos) return Response{.error = "Malformed address"};
    if (!IsReachable()) return Response{.error = "The network is not reachable"};
    if (IsPlaceholder(request.url)) return Response{.error = "Cannot resolve destination host"};
    // A line break inside a value would end that header and begin another line of the request.
    const auto breaksLine = [](const auto& header) { return header.second.find_first_of("\r\n") != std::string::npos; };
    if (std::ranges::any_of(request.headers, breaksLine)) return Response{.error = "Illegal header value"};
    return std::nullopt;
}

std::shared_ptr<pool::Job> Ask(Request request) {
    request.url = EscapeIllegal(request.url);
    return pool::Submit(std::move(request));
}

}  // namespace

Response Perform(const Request& request, std::stop_token stop) {
    if (auto answer = AnswerAtOnce(request)) return *std::move(answer);
    const OutsideWait wait;
    const std::shared_ptr<pool::Job> job = Ask(request);
    if (!pool::Wait(job, stop)) return {.error = "Stopped before the answer"};
    return std::move(job->response);
}

// Holds one of two answers: with `job` set, the answer is the job's response; with `job` null, it
// is `answeredAtOnce`.
struct Transfer::State {
    Response answeredAtOnce;
    std::shared_ptr<pool::Job> job;
    std::optional<UntakenAnswer> open;

    // Also runs when another Transfer is moved onto this one, so the replaced request is abandoned
    // too.
    ~State() {
        if (job) pool::Abandon(job);
    }
};

Transfer::Transfer(Request request) : state_(std::make_unique<State>()) {
    if (auto answer = AnswerAtOnce(request)) {
        state_->answeredAtOnce = *std::move(answer);
        return;
    }
    state_->open.emplace();
    state_->job = Ask(std::move(request));
}

// Defaulted here, where State is complete, because the unique_ptr must be able to destroy it. A
// moved-from Transfer has no state and may only be assigned to or destroyed.
Transfer::Transfer(Transfer&&) noexcept = default;
Transfer& Transfer::operator=(Transfer&&) noexcept = default;
Transfer::~Transfer() = default;

bool Transfer::IsDone() const {
    // The acquire load keeps later reads of the response from moving ahead of the test, so callers
    // must see true here before they touch the result.
    if (state_->job && !state_->job->done.load(std::memory_order_acquire)) return false;
    state_->open.reset();
    return true;
}

const Response& Transfer::Result() const {
    return state_->job ? state_->job->response : state_->answeredAtOnce;
}

Response Transfer::TakeResult() {
    // Moves the answer out, so neither a second call nor a later Result() can count on its
    // contents.
    return std::move(state_->job ? state_->job->response : state_->answeredAtOnce);
}

std::string EscapeSegment(const std::string& text) {
    const bool onlyDots = text.find_first_not_of('.') == std::string::npos;  // "." and ".." would move in the path
    return Escape(text, [=](unsigned char c) {
        // A slash becomes "%2F". "a.b" keeps its dot, while ".." becomes "%2E%2E".
        return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '~' || (c == '.' && !onlyDots);
    });
}

}  // namespace wick::net
