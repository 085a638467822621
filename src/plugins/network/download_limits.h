#pragma once

#include <cstddef>

#include "engine/net/http.h"
#include "engine/net/transfer_limits.h"

/// Bounds of what a server may hand the library, and of what is read back of it from the data folder. Each is far
/// above what the game packs, so that only a damaged or hostile reply meets one; it then fails as a whole, logged, and
/// the packed copy or no picture stands in.
namespace wick::plugins {

/// A data file or localisation table, as served and as read back: the largest packed one is ModesData.txt at 30 KB,
/// so this is seventy times that. A table that parses into many short texts costs some ten times its size in memory.
inline constexpr std::size_t kLargestDataFileBytes = std::size_t{2} << 20;

/// The game-variable answer, the news-feed reply and the other services' answers, as served under the default bound of
/// a transfer, and the copies of them that are kept in the data folder: a copy past this was planted or damaged, and
/// is not read.
inline constexpr std::size_t kLargestAnswerBytes = net::kDefaultLargestBody;

/// A picture as served: the largest packed one is a backdrop of 0.7 MB, so this is eleven times that.
inline constexpr std::size_t kLargestPictureBytes = std::size_t{8} << 20;
/// In pixels, read from the picture's header before anything decodes it. The largest packed picture is 1600 by 900,
/// and a picture of 4096 by 4096 decodes into 64 MB.
inline constexpr int kLargestPictureSide = 4096;

/// A GET of a picture, bounded as above. Pictures come in bulk (news, other games, the image cache), so they wait
/// behind the game's own requests.
inline net::Request PictureRequest(const std::string& url) {
    return {.url = url, .largestBody = kLargestPictureBytes, .background = true};
}

/// A GET of a data file, bounded as above. Served compressed, its inflated size is bounded where it is inflated.
inline net::Request DataFileRequest(const std::string& url) {
    return {.url = url, .largestBody = kLargestDataFileBytes};
}

}  // namespace wick::plugins
