#pragma once

#include <functional>

#include "engine/net/http.h"
#include "plugins/network/download_limits.h"
#include "plugins/util/util.h"

namespace wick::plugins {

/// Sends the request and waits for its end, a frame at the least. Await it: `response` is the caller's own variable.
Routine Fetch(net::Request request, net::Response& response);
/// For the library's own files only, never for an address that a server gave.
net::Request LocalFileRequest(const std::filesystem::path& file);
net::Request JsonPostRequest(const std::string& url, const std::string& body);
/// None after any failure, so that an error page is never taken for an answer.
MaybeText BodyOf(const net::Response& response);

enum class HTTPMethod { POST, GET };

struct ResponseHeader {
    std::optional<net::Headers> headers;
    std::int64_t StatusCode = 0;

    bool IsSuccess() const { return StatusCode == 200; }
    std::string Date() const;
};

/// The library's HTTP operations. A routine calls back exactly once, with none when anything failed.
class NetworkUtil {
public:
    static constexpr const char* CONTENT_JSON = "application/json";
    static constexpr const char* CONTENT_X_FORM = "application/x-www-form-urlencoded";
    static constexpr const char* CONTENT_PLAIN_TEXT = "text/plain";
    static constexpr int kDefaultTimeoutInSec = 20;

    using OnResponse = std::function<void(const MaybeText& body, const ResponseHeader& header)>;
    using OnHeaders = std::function<void(const std::optional<net::Headers>&)>;
    using OnFile = std::function<void(const MaybeText& text, const MaybeText& etag, bool success)>;
    using OnImage = std::function<void(const TexturePtr& texture, const MaybeText& etag)>;

    /// A GET appends `dataToSend` to the address as it is. A time-out of 0 or less is the default.
    static Routine WebRequest(std::string url, std::string dataToSend, int timeoutInSec, OnResponse callback,
                              HTTPMethod method, std::string logPrefix, std::string contentType = CONTENT_JSON);
    /// Starts that POST on the host.
    static void WebRequest_Post(const std::string& url, const std::string& dataToSend, int timeoutInSec,
                                const OnResponse& callback, const std::string& logPrefix,
                                const std::string& contentType = CONTENT_JSON);
    static Routine HeadRequest(std::string url, OnHeaders callback, std::string logMsg);
    /// True unless the server's entity tag is known to equal the digest.
    static Routine IsFileChangeOnServer(std::string url, std::string localMD5, std::function<void(bool)> callback);
    static Routine DownloadFile(std::string url, OnFile callback, std::string logPrefix);
    static Routine DownloadImage(std::string url, OnImage callback, std::string logPrefix);

    /// Despite its name, true when the tag matches.
    static bool IsFileChangedOnServer(const net::Response& request, const std::string& localMD5);
    /// The "ETag" header's letters and digits.
    static std::string GetServerETag(const net::Response& download);

    // These block the calling thread.
    static MaybeText WebClientMethod(const std::string& url, const std::string& dataToSend, HTTPMethod method,
                                     int timeoutInSec, const std::string& contentType, const std::string& acceptType);
    static MaybeText WebClientMethod(const std::string& url, const std::string& dataToSend, HTTPMethod method,
                                     std::optional<net::Headers>& respHeader, int timeoutInSec);
    static bool DownloadFileByWebClient(const std::string& url, const std::string& localPath, int timeOutInSeconds);
};

/// Waits for one download at a time, and gives up waiting without cancelling it. It must outlive its routines.
class VKWWWRequester {
public:
    using OnWWWRequestComplete = std::function<void(const MaybeText& response)>;

    /// The time-out is in seconds of game time.
    Routine wwwRequestWithTimeout(net::Request www, float timeout, OnWWWRequestComplete callback);

    MaybeText response;
    bool isWWWRequestCompleted = false;

private:
    Routine WWWRequest(net::Request www);
};

}  // namespace wick::plugins
