/*
 * Remembers refused picture addresses in a set kept for the run: IsRefused looks an address up
 * before a request, and Refuses judges the answer and adds to the set.
 */
#include "plugins/network/picture_refusals.h"

#include <unordered_set>

#include "engine/base/per_run.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr std::int64_t kNotFound = 404, kGone = 410;

using Refused = std::unordered_set<std::string>;

bool IsRefusal(const std::string& url, const net::Response& response) {
    if (response.tooLarge || response.status == kNotFound || response.status == kGone) return true;
    // Failed() is tested first, since a body cut short would fail the bounds check and bar a good
    // picture for the whole run.
    return !response.Failed() && !Util::IsPictureWithinBounds(response.body, url);
}

}  // namespace

bool PictureRefusals::IsRefused(const std::string& url) {
    return PerRun<Refused>().contains(url);
}

bool PictureRefusals::Refuses(const std::string& url, const net::Response& response) {
    if (!IsRefusal(url, response)) return false;
    if (PerRun<Refused>().insert(url).second) Logs::Log("The picture at {} is refused, and not asked for again", url);
    return true;
}

}  // namespace wick::plugins
