#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/net/network.h"
#include "engine/platform/device_settings.h"
#include "engine/platform/threads.h"
#include "engine/storage/files.h"

namespace wick::net {
namespace {

constexpr std::string_view kFileScheme = "file:///";
constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;
constexpr long kMaxRedirects = 8;
constexpr int kPollMs = 1000;
constexpr int kFirstErrorStatus = 400;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

template <class Keep>
std::string Escape(std::string_view text, Keep keep) {
    std::string escaped;
    for (const unsigned char c : text) {
        escaped += keep(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

// Callers join their queries unescaped, so only what can never stand in an address is encoded.
std::string EscapeIllegal(std::string_view url) {
    constexpr std::string_view kIllegal = "\"<>\\^`{|}";
    return Escape(url, [&](unsigned char c) {
        return c > ' ' && c < 0x7F && kIllegal.find(static_cast<char>(c)) == std::string_view::npos;
    });
}

Response ReadLocalFile(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) return {.error = "Couldn't open file " + path};
    return {.status = 200, .body = *std::move(bytes)};
}

// The answer to a request that needs no peer. It costs no thread, which keeps an offline run repeatable.
std::optional<Response> AnswerAtOnce(const Request& request) {
    if (request.allowLocalFile && request.url.starts_with(kFileScheme)) {
        return ReadLocalFile(request.url.substr(kFileScheme.size()));
    }
    if (request.url.find("://") == std::string::npos) return Response{.error = "Malformed address"};
    if (!IsReachable()) return Response{.error = "The network is not reachable"};
    if (IsPlaceholder(request.url)) return Response{.error = "Cannot resolve destination host"};
    const auto breaksLine = [](const auto& header) { return header.second.find_first_of("\r\n") != std::string::npos; };
    if (std::ranges::any_of(request.headers, breaksLine)) return Response{.error = "Illegal header value"};
    return std::nullopt;
}

std::size_t OnBody(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    std::string& body = static_cast<Response*>(target)->body;
    if (body.size() + size > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

std::size_t OnHeader(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    Headers& headers = static_cast<Response*>(target)->headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // those of a redirect
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(0, line.find_last_not_of(" \t\r\n") + 1).substr(colon + 1);
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        headers[std::string(line.substr(0, colon))] = value;
    }
    return size;
}

long TimeoutMillis(const Request& request) {
    const long asked = (request.timeout.count() > 0 ? request.timeout : kDefaultTimeout).count();
    const long longest = DeviceSettings::GetInt("longestRequestMs", 0);
    return longest > 0 ? std::min(asked, longest) : asked;
}

void Configure(CURL* curl, const Request& request) {
    const std::string caFile = DeviceSettings::Get("caFile");
    curl_easy_setopt(curl, CURLOPT_URL, EscapeIllegal(request.url).c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);  // HTTP/2 lower-cases header names
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TimeoutMillis(request));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // quitting must not wait for a stuck name look-up
    if (HostOf(request.url) == "127.0.0.1" || HostOf(request.url) == "localhost") {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    if (request.method == Method::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (request.method == Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

// Through the multi interface, because only that can be woken from another thread.
CURLcode RunUntilDone(CURL* curl, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

Response AskPeer(const Request& request, const std::stop_token& stop) {
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    Owned<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers)
        curl_slist_append(headers.get(), fmt::format("{}: {}", name, value).c_str());
    const Owned<CURL, curl_easy_cleanup> curl(kStarted == CURLE_OK ? curl_easy_init() : nullptr);
    if (!curl) return {.error = "The HTTP client could not be started"};

    Response response;
    Configure(curl.get(), request);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &response);
    const CURLcode result = RunUntilDone(curl.get(), stop);

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
        response.error = fmt::format("HTTP/1.1 {}", status);
    }
    return response;
}

}  // namespace

Response Perform(const Request& request, std::stop_token stop) {
    if (auto answer = AnswerAtOnce(request)) return *std::move(answer);
    const OutsideWait wait;
    return AskPeer(request, stop);
}

struct Transfer::State {
    Response response;
    std::atomic<bool> done = false;
    std::optional<OutsideWait> open;
    std::jthread worker;  // last, so that it is joined before what it writes goes away
};

Transfer::Transfer(Request request) : state_(std::make_unique<State>()) {
    if (auto answer = AnswerAtOnce(request)) {
        state_->response = *std::move(answer);
        state_->done = true;
        return;
    }
    state_->open.emplace();
    state_->worker = std::jthread([&state = *state_, request = std::move(request)](const std::stop_token& stop) {
        state.response = AskPeer(request, stop);
        state.done = true;
    });
}

Transfer::Transfer(Transfer&&) noexcept = default;
Transfer& Transfer::operator=(Transfer&&) noexcept = default;
Transfer::~Transfer() = default;

bool Transfer::IsDone() const {
    if (!state_->done) return false;
    state_->open.reset();
    return true;
}

const Response& Transfer::Result() const {
    return state_->response;
}

std::string EscapeSegment(const std::string& text) {
    const bool onlyDots = text.find_first_not_of('.') == std::string::npos;  // "." and ".." would move in the path
    return Escape(text, [=](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '~' || (c == '.' && !onlyDots);
    });
}

}  // namespace wick::net
