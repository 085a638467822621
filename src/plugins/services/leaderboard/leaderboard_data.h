#pragma once

#include <map>
#include <vector>

#include "plugins/util/util.h"

namespace wick::plugins::leaderboard {

NAMED_ENUM(LeaderBoardCategory, GLOBAL, FRIENDS, COUNTRY);
NAMED_ENUM(LeaderBoardType, DAILY, WEEKLY, LIFETIME);

/// What a caller asks for. No periods means the lifetime list.
struct LeaderboardRequestData {
    MaybeText id, facebookId, countryCode;
    int count = 0;
    MaybeText friendList;  // ids, with commas between
    LeaderBoardCategory lbCategory = LeaderBoardCategory::GLOBAL;
    std::vector<LeaderBoardType> lbType;

    RECORD_FIELDS(id, facebookId, countryCode, count, friendList, lbCategory, lbType)
};

struct FriendDetailInfo {
    MaybeText fbId, name, pic, lan, countryCode;

    RECORD_FIELDS(fbId, name, pic, lan, countryCode)
};

/// The body of both requests.
struct ServerRequestData {
    MaybeText id, gameId, friendList, point, facebookId, countryCode;
    int count = 0;
    LeaderBoardCategory lbCategory = LeaderBoardCategory::GLOBAL;
    std::optional<std::vector<LeaderBoardType>> lbType;
    std::optional<FriendDetailInfo> userDetail;

    RECORD_FIELDS(id, gameId, friendList, point, facebookId, countryCode, count, lbCategory, lbType, userDetail)
};

/// One entry of a reply.
struct FriendInfo {
    std::string id, gameid, countryCode;
    int rank = 0;
    std::int64_t point = 0;
    FriendDetailInfo userDetail;

    RECORD_FIELDS(id, gameid, countryCode, rank, point, userDetail)
};

/// One row to display.
struct LeaderboardPlayerDetail {
    static constexpr const char* kUnranked = "-";

    /// The picture's address is at the host in the device setting `pictureHost`.
    LeaderboardPlayerDetail(std::string id, std::string rank, std::string score, std::string name,
                            std::string countryCode);

    /// Both are 0 for a text that is no number.
    std::int64_t GetScore() const { return ParseLong(score).value_or(0); }
    int GetRank() const { return ParseInt(rank).value_or(0); }

    std::string GetImagePath() const;
    /// None until it has been downloaded.
    TexturePtr GetProfileImage() const;
    /// Unless it is cached. `report` is called whatever happens.
    static Routine DownloadProfileImage(LeaderboardPlayerDetail row, std::function<void()> report);

    std::string id, rank, score, name, profileImageUrl, countryCode;

    RECORD_FIELDS(id, rank, score, name, profileImageUrl, countryCode)
};

using Rows = std::vector<LeaderboardPlayerDetail>;
using Boards = std::map<LeaderBoardType, Rows>;

}  // namespace wick::plugins::leaderboard
