/*
 * Makes the rows of a leaderboard and fetches their pictures. A row's picture address is derived
 * from the player's id, and the cache path from that address, so downloading and loading meet at
 * the same file without sharing any state.
 */
#include "plugins/services/leaderboard/leaderboard_data.h"

#include "plugins/network/network_util.h"
#include "plugins/services/leaderboard/leaderboard_manager.h"

namespace wick::plugins::leaderboard {

// profileImageUrl reads this->id because the parameter has been moved from by then. That works
// only while id is declared before profileImageUrl in the class.
LeaderboardPlayerDetail::LeaderboardPlayerDetail(std::string id, std::string rank, std::string score, std::string name,
                                                 std::string countryCode)
    : id(std::move(id)),
      rank(std::move(rank)),
      score(std::move(score)),
      name(std::move(name)),
      profileImageUrl(DeviceSettings::Get("pictureHost", "https://pictures.wickmere.invalid") +
                      fmt::format("/{0}/picture?type=square", net::EscapeSegment(this->id))),
      countryCode(std::move(countryCode)) {}

std::string LeaderboardPlayerDetail::GetImagePath() const {
    return LeaderboardManager::GetImagePath(profileImageUrl);
}

TexturePtr LeaderboardPlayerDetail::GetProfileImage() const {
    return LeaderboardManager::GetProfileImage(profileImageUrl);
}

// The row is taken by value because the routine can outlive its caller's variables while it waits
// for the network.
Routine LeaderboardPlayerDetail::DownloadProfileImage(LeaderboardPlayerDetail row, std::function<void()> report) {
    if (!Util::IsFileExist(row.GetImagePath())) {
        net::Response picture;
        co_await Fetch(PictureRequest(row.profileImageUrl), picture);
        // A failure saves nothing, so the next call finds no file and tries again.
        if (picture.Failed()) {
            Logs::Log("LeaderboardManager.DownloadImages()->>Error: {}, url: {}", picture.error, row.profileImageUrl);
        } else {
            Util::SaveTextureInLocalStorage(Util::TextureFromBytes(picture.body), row.GetImagePath());
        }
    }
    if (report) report();
}

}  // namespace wick::plugins::leaderboard
