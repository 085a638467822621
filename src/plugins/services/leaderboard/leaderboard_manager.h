#pragma once

#include <functional>

#include "plugins/services/leaderboard/leaderboard_data.h"

namespace wick::plugins::leaderboard {

/// The library's own server leaderboards. Every request calls back once, on the main thread.
class LeaderboardManager {
public:
    using OnPosted = std::function<void(bool accepted)>;
    /// Each period from the highest score down. Empty when the fetch failed, and none when it could not be made.
    using OnBoards = std::function<void(const std::optional<Boards>&)>;

    static void PostScore(const std::string& id, int score, const std::string& userName, OnPosted callback,
                          const std::string& facebookId = "", const std::string& countryCode = "");

    /// A player who is not in a list takes its last row. For friends, the pictures are fetched before the call back.
    static void GetLeaderboardFromServer(const std::string& userName, const std::string& userScore,
                                         const LeaderboardRequestData& requestData, OnBoards callback);
    /// The same, for the friends that the social network names. Without its list this calls back with none.
    static void GetFriendsLeaderboardDataFromFacebook(const std::string& userName, const std::string& userScore,
                                                      const LeaderboardRequestData& requestData,
                                                      const OnBoards& callback);
    /// The last list that was fetched in this run, or an empty one.
    static Rows GetLeaderboardFromCache(LeaderBoardCategory category, LeaderBoardType period);
    /// The server's answer to a fetch. Empty when it cannot be read or lacks the category.
    static Boards ParseReply(const MaybeText& reply, LeaderBoardCategory category);

    /// Sets the player's score in the list, or adds an unranked row.
    static Rows AddCurrentPlayerDetails(const std::string& userId, const std::string& userName, int score,
                                        const std::string& countryCode, Rows list);

    /// The cache of profile pictures, by address. An empty address gives "" and none.
    static std::string GetImagePath(const std::string& url);
    static TexturePtr GetProfileImage(const std::string& url);
};

/// The player's friends on the social network, which this library does not reach.
class FBLeaderboardManager {
public:
    using FriendIds = std::optional<std::vector<std::string>>;

    static void GetFacebookFriendsData(const std::function<void(const FriendIds&)>& callback);
};

}  // namespace wick::plugins::leaderboard
