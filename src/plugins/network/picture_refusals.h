#pragma once

#include <string>

#include "engine/net/http.h"

namespace wick::plugins {

/// The addresses whose picture was refused in this run: larger than a picture may be, not a picture that is shown (as
/// its header tells), or none there by the server's own word (404 or 410). Asking again would bring the same, so they
/// are not asked for again until the next run, however often a screen asks for them. Main thread.
class PictureRefusals {
public:
    static bool IsRefused(const std::string& url);
    /// Whether the answer to a request for the picture refuses it, which is then noted for the run. An answer that
    /// failed in passing (no connection, a time-out, a server's error) refuses nothing.
    static bool Refuses(const std::string& url, const net::Response& response);
};

}  // namespace wick::plugins
