/*
 * Sends the library's requests in two ways. The routines wait in Fetch frame by frame and hand
 * their result to a callback, while WebClientMethod and DownloadFileByWebClient hold up the
 * calling thread until net::Perform returns. Failure shows as a body of none, which BodyOf keeps
 * apart from an empty answer. VKWWWRequester adds a time limit of its own by polling a second
 * routine.
 */
#include "plugins/network/network_util.h"

#include "plugins/root/vk_host_manager.h"

namespace wick::plugins {
namespace {

// A GET carries `data` at the end of its URL, so "?id=7" must bring its own question mark, and
// `postHeaders` is dropped. Any other method is sent as a POST with `data` as the body.
net::Request Build(const std::string& url, const std::string& data, HTTPMethod method, int timeoutInSec,
                   net::Headers postHeaders) {
    const std::chrono::seconds timeout(timeoutInSec);
    if (method == HTTPMethod::GET) return {.url = url + data, .timeout = timeout};
    return {net::Method::Post, url, data, std::move(postHeaders), timeout};
}

// Status 0 stands for no answer at all. An answer with an error status keeps its headers.
std::optional<net::Headers> HeadersOf(const net::Response& response) {
    return response.status == 0 ? std::nullopt : std::optional(response.headers);
}

// Logs one reason for a refusal; being offline goes before an empty URL.
bool CanAsk(const std::string& url, const std::string& logPrefix) {
    const bool online = Util::IsNetworkAvailable();
    if (!online || url.empty()) Logs::Log("{}{}", logPrefix, online ? "Url is null" : "Network is Not Available");
    return online && !url.empty();
}

void LogFailure(const net::Response& response, const std::string& logPrefix) {
    if (response.Failed()) Logs::Log("{}Error in network connection, Error: {}", logPrefix, response.error);
}

// The arguments are taken by value because the routine goes on after its caller has returned, when
// references could dangle.
Routine Download(net::Request request, std::string announcement, std::string logPrefix, NetworkUtil::OnFile callback) {
    const Stopwatch stopwatch;
    // This error stays in place when CanAsk refuses, so the code below still has a response to
    // work on, and the callback still runs.
    net::Response response{.error = "Not asked"};
    if (CanAsk(request.url, logPrefix)) {
        // Must come before the request is moved into Fetch, which takes the URL along.
        Logs::Log("{}{}{}", logPrefix, announcement, request.url);
        co_await Fetch(std::move(request), response);
        LogFailure(response, logPrefix);
    }
    Logs::Log("{}Time Consumed In Network Call: {}", logPrefix, stopwatch.ElapsedSeconds());
    // A successful answer without the header gives "" here, not none.
    const MaybeText etag = response.Failed() ? std::nullopt : MaybeText(NetworkUtil::GetServerETag(response));
    if (callback) callback(BodyOf(response), etag, !response.Failed());
}

// Reports a failure to the library's log, which drops it while debug logging is off, and to the
// engine's log as well.
net::Response PerformAndReport(const net::Request& request) {
    net::Response response = net::Perform(request);
    if (response.Failed()) {
        Logs::Log("NetworkUtil.WebClientMethod()->>Error in Downloading data {}", response.error);
        Log::Error(response.error);
    }
    return response;
}

}  // namespace

// `response` is a reference into the caller's frame, so the caller has to await this routine and
// keep the response alive until it ends. At least one frame passes even if the transfer is done at
// once.
Routine Fetch(net::Request request, net::Response& response) {
    net::Transfer transfer(std::move(request));
    do {
        co_await NextFrame();
    } while (!transfer.IsDone());
    response = transfer.TakeResult();
}

// Local files need this flag; the other requests built here leave it at its default.
net::Request LocalFileRequest(const std::filesystem::path& file) {
    return {.url = "file:///" + file.string(), .allowLocalFile = true};
}

net::Request JsonPostRequest(const std::string& url, const std::string& body) {
    return Build(url, body, HTTPMethod::POST, NetworkUtil::kDefaultTimeoutInSec,
                 {{"Content-Type", NetworkUtil::CONTENT_JSON}});
}

MaybeText BodyOf(const net::Response& response) {
    return response.Failed() ? std::nullopt : MaybeText(response.body);
}

// Tries the spellings in this order and takes the first one present. Gives "" when there are no
// headers or none of the three is found.
std::string ResponseHeader::Date() const {
    for (const char* name : {"DATE", "date", "Date"}) {
        if (headers && headers->contains(name)) return headers->at(name);
    }
    return "";
}

// The callback runs even when nothing was sent. After a failure its body is none, but the headers
// and status of an answer that did arrive are still passed on.
Routine NetworkUtil::WebRequest(std::string url, std::string dataToSend, int timeoutInSec, OnResponse callback,
                                HTTPMethod method, std::string logPrefix, std::string contentType) {
    if (timeoutInSec <= 0) timeoutInSec = kDefaultTimeoutInSec;
    const Stopwatch stopwatch;
    net::Response response{.error = "Not asked"};
    if (CanAsk(url, logPrefix)) {
        Logs::Log("{}Url: {}, dataToSend: {}", logPrefix, url, dataToSend);
        co_await Fetch(Build(url, dataToSend, method, timeoutInSec, {{"Content-Type", contentType}}), response);
        LogFailure(response, logPrefix);
    }
    Logs::Log("{}Time Consumed In Network Call (Seconds): {}", logPrefix, stopwatch.ElapsedSeconds());
    if (callback) callback(BodyOf(response), {HeadersOf(response), response.status});
}

void NetworkUtil::WebRequest_Post(const std::string& url, const std::string& dataToSend, int timeoutInSec,
                                  const OnResponse& callback, const std::string& logPrefix,
                                  const std::string& contentType) {
    const bool started = VKHostManager::Run(
        WebRequest(url, dataToSend, timeoutInSec, callback, HTTPMethod::POST, logPrefix, contentType));
    // A routine that was not started will never call back, so the callback is answered here, with
    // an empty header.
    if (!started && callback) callback(std::nullopt, {});
}

// Goes ahead without the network check of CanAsk. An empty URL sends nothing, but the callback
// still runs.
Routine NetworkUtil::HeadRequest(std::string url, OnHeaders callback, std::string logMsg) {
    net::Response response;
    if (!url.empty()) {
        Logs::Log("{}Hitting Url: {}", logMsg, url);
        co_await Fetch({net::Method::Head, url}, response);
        Logs::Log("{}Error Msg : {}", logMsg, response.error);
    }
    if (callback) callback(HeadersOf(response));
}

Routine NetworkUtil::IsFileChangeOnServer(std::string url, std::string localMD5, std::function<void(bool)> callback) {
    bool changed = false;
    if (!url.empty()) {
        net::Response response;
        co_await Fetch({net::Method::Head, url}, response);
        // IsFileChangedOnServer is true for a match, hence the negation. A failed request or an
        // empty `localMD5` therefore counts as changed, while an empty URL leaves the result
        // false.
        changed = !IsFileChangedOnServer(response, localMD5);
    }
    Logs::Log("NetworkUtil.IsFileChangeOnServer()->>Is File Updated on Server, Url: {}, Result: {}", url,
              ToText(changed));
    if (callback) callback(changed);
}

// Not a coroutine itself: it passes its arguments on to Download, which brings the size limit of
// data files with it through the request.
Routine NetworkUtil::DownloadFile(std::string url, OnFile callback, std::string logPrefix) {
    return Download(DataFileRequest(url), "DownloadingFile From Url: ", std::move(logPrefix), std::move(callback));
}

Routine NetworkUtil::DownloadImage(std::string url, OnImage callback, std::string logPrefix) {
    // The wrapper owns the caller's callback, as it runs long after this function has returned.
    // Without bytes it passes a null picture, and the success flag is dropped.
    return Download(PictureRequest(url), "DownloadingImage From Url: ", std::move(logPrefix),
                    [callback = std::move(callback)](const MaybeText& bytes, const MaybeText& etag, bool /*success*/) {
                        if (callback) callback(bytes ? Util::TextureFromBytes(*bytes) : nullptr, etag);
                    });
}

// True when the server's tag equals `localMD5`, which means that the local copy is current. A
// missing tag is "" and cannot match, since an empty `localMD5` is ruled out first.
bool NetworkUtil::IsFileChangedOnServer(const net::Response& request, const std::string& localMD5) {
    return !request.Failed() && !localMD5.empty() && GetServerETag(request) == localMD5;
}

// Keeps letters and digits only, so that the quotes around a tag do not spoil the comparison:
// "9f-3a" in quotes becomes 9f3a. Letter case is kept, so a hash must be in the server's case to
// match.
std::string NetworkUtil::GetServerETag(const net::Response& download) {
    std::string tag = download.headers.contains("ETag") ? download.headers.at("ETag") : "";
    std::erase_if(tag, [](unsigned char c) { return std::isalnum(c) == 0; });
    return tag;
}

// Unlike WebRequest, this neither checks the network nor replaces a timeout of zero or less.
MaybeText NetworkUtil::WebClientMethod(const std::string& url, const std::string& dataToSend, HTTPMethod method,
                                       int timeoutInSec, const std::string& contentType,
                                       const std::string& acceptType) {
    Logs::Log("WebClientMethod()->>TimeOut: {}, Url: {}", timeoutInSec, url);
    return BodyOf(PerformAndReport(
        Build(url, dataToSend, method, timeoutInSec, {{"Accept", acceptType}, {"Content-Type", contentType}})));
}

MaybeText NetworkUtil::WebClientMethod(const std::string& url, const std::string& dataToSend, HTTPMethod method,
                                       std::optional<net::Headers>& respHeader, int timeoutInSec) {
    const net::Response response = PerformAndReport(
        Build(url, dataToSend, method, timeoutInSec, {{"Accept", CONTENT_PLAIN_TEXT}, {"Content-Type", CONTENT_JSON}}));
    // Overwritten by each call. Here a failure clears the headers even if the server answered,
    // which differs from WebRequest.
    respHeader = response.Failed() ? std::nullopt : HeadersOf(response);
    return BodyOf(response);
}

// Being offline leaves an existing file at `localPath` alone, but a failed or empty download
// deletes it. The file is written only after the whole body has arrived in memory.
bool NetworkUtil::DownloadFileByWebClient(const std::string& url, const std::string& localPath, int timeOutInSeconds) {
    if (!Util::IsNetworkAvailable()) {
        Logs::Log("Internet Is Not Available, So not Downloading File");
        return false;
    }
    Logs::Log("Downloading file {}", localPath);
    const net::Response response = PerformAndReport(Build(url, "", HTTPMethod::GET, timeOutInSeconds, {}));
    if (response.Failed()) {
        if (Util::DeleteFile(localPath)) Logs::Log("Delete File {}, Because error in reading file", localPath);
        return false;
    }
    if (response.body.empty()) {
        Logs::Log("Deleting file {}, because size is 0", localPath);
        Util::DeleteFile(localPath);
        return false;
    }
    return Util::WriteFile_Bytes(localPath, response.body);
}

// Shares `response` and `isWWWRequestCompleted` with WWWRequest, so an object serves one request
// at a time and must outlive both routines. Running out of time does not cancel the request; the
// callback then gets none.
Routine VKWWWRequester::wwwRequestWithTimeout(net::Request www, float timeout, OnWWWRequestComplete callback) {
    constexpr float kPollSeconds = 0.5f;
    // Both are reset before the second routine starts, or a result left from an earlier request
    // would end the wait at once.
    response.reset();
    isWWWRequestCompleted = false;
    VKHostManager::Run(WWWRequest(std::move(www)));
    // Counts waits, not clock time, and the limit itself still allows one more: a timeout of 1
    // waits at 0, 0.5 and 1, so up to 1.5 seconds.
    for (float elapsed = 0; elapsed <= timeout && !isWWWRequestCompleted; elapsed += kPollSeconds) {
        co_await Seconds(kPollSeconds);
    }
    if (callback) callback(response);
}

Routine VKWWWRequester::WWWRequest(net::Request www) {
    net::Response download;
    co_await Fetch(std::move(www), download);
    if (download.Failed()) Log::Error("VKPlugins: {}", download.error);
    response = BodyOf(download);
    // Set last, because the waiting routine reads `response` once it sees this. It is set after a
    // failure too, which ends the wait early.
    isWWWRequestCompleted = true;
}

}  // namespace wick::plugins
