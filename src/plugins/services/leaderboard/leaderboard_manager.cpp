/*
 * Posts scores, fetches leaderboards and keeps the fetched rows for the rest of the run. A fetch
 * parses the reply into one list per period, sorts each, makes sure the player is in it, waits for
 * pictures when the category is FRIENDS, then fills the cache and calls back.
 * GetLeaderboardFromCache reads that cache without asking the server, so it has rows only after a
 * fetch has succeeded.
 */
#include "plugins/services/leaderboard/leaderboard_manager.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins::leaderboard {
namespace {

using Row = LeaderboardPlayerDetail;

constexpr const char* kPostLog = "VKLeaderboardmanager.PostScore()->>";
constexpr const char* kFetchLog = "VKLeaderboardmanager.GetLeaderBoardFromServer()->>";
constexpr const char* kParseLog = "VKLeaderboardmanager.ParseFriendScoreData()->>";

struct State {
    std::map<LeaderBoardCategory, Boards> leaderboardDataDict;
};

// A period enters the result only with at least one row, and SortUserDetailsByScore relies on that
// when it takes the last row.
Boards ParseFriendScoreData(const JsonValue& periods) {
    Boards boards;
    for (const LeaderBoardType period : AllValues<LeaderBoardType>()) {
        // Reply keys are the enum names in lower case, so DAILY is looked up as "daily". A period
        // that is not there is passed over silently, a null one is logged.
        const JsonValue* list = periods.Find(ToLower(NameOf(period)));
        if (list && list->IsNull()) Logs::Log("{}Unable to parse json for {}", kParseLog, period);
        if (!list || list->IsNull()) continue;
        const auto entries = JsonHelper::DeserializeObject<std::vector<FriendInfo>>(list->Dump());
        if (!entries || entries->empty()) {
            Logs::Log("{}Unable to parse list for {} or list is empty", kParseLog, period);
            continue;
        }
        Logs::Log("{}Parsing list for {}", kParseLog, period);
        for (const FriendInfo& entry : *entries) {
            // The rank is taken over from the server as text and is not renumbered by the sorting
            // that follows.
            boards[period].emplace_back(entry.id, ToText(entry.rank), ToText(entry.point),
                                        entry.userDetail.name.value_or(""), entry.userDetail.countryCode.value_or(""));
        }
    }
    return boards;
}

void SortUserDetailsByScore(Boards& boards, const Row& currentPlayerDetails) {
    for (auto& [period, rows] : boards) {
        // GetScore compares numbers, not text, so "100" goes before "9". Equal scores keep the
        // order of the reply.
        std::ranges::stable_sort(rows, std::greater(), &Row::GetScore);
        // A player not in the list takes the place of the last row, so ten rows stay ten. This
        // follows the sort, which leaves the player at the bottom whatever the score.
        if (std::ranges::count(rows, currentPlayerDetails.id, &Row::id) == 0) rows.back() = currentPlayerDetails;
    }
}

// Side by side, one for each player.
Routine DownloadFriendProfileImages(Boards boards) {
    // Each download holds a share of the counter, since it runs as a routine of its own.
    const auto reported = std::make_shared<std::size_t>(0);
    std::set<std::string> asked;
    for (const auto& [period, rows] : boards) {
        for (const Row& row : rows) {
            // An id that appears in several periods is inserted once and so downloaded once.
            if (asked.insert(row.id).second)
                VKHostManager::Run(Row::DownloadProfileImage(row, [reported] { ++*reported; }));
        }
    }
    // Waiting starts when every download has been launched, so the target no longer grows. It can
    // end because DownloadProfileImage reports for cached and failed pictures too.
    co_await Until([&] { return *reported == asked.size(); });
}

// The parameters are copies held by the routine, which goes on after GetLeaderboardFromServer has
// returned.
Routine GetLeaderBoardFromServer(ServerRequestData request, Row player, LeaderboardManager::OnBoards callback) {
    Boards boards;
    co_await NetworkUtil::WebRequest(
        ProjectManager::Current().leaderboardUrl + "getLeaderboard", JsonHelper::SerializeObject(request),
        NetworkUtil::kDefaultTimeoutInSec,
        [&](const MaybeText& reply, const auto& /*header*/) {
            // Writing to boards by reference works because the routine is suspended, with its
            // variables alive, until the request is over.
            boards = LeaderboardManager::ParseReply(reply, request.lbCategory);
        },
        HTTPMethod::POST, kFetchLog);
    SortUserDetailsByScore(boards, player);
    // Holding back the callback until here lets the receiver load friends' pictures that could be
    // downloaded.
    if (request.lbCategory == LeaderBoardCategory::FRIENDS) co_await DownloadFriendProfileImages(boards);
    // Only the periods received are replaced. After a failed request boards is empty and the
    // cached rows stay.
    for (const auto& [period, rows] : boards) PerRun<State>().leaderboardDataDict[request.lbCategory][period] = rows;
    // A failure reaches the callback as an empty map, not as none.
    CallBack(callback, std::string(kFetchLog) + "Callback is null", std::optional(boards));
}

}  // namespace

Boards LeaderboardManager::ParseReply(const MaybeText& reply, LeaderBoardCategory category) {
    const auto json = JsonHelper::DeserializeMap(reply);
    // Points into json, which has to stay alive while the periods are parsed.
    const JsonValue* periods = json ? json->Find(ToLower(NameOf(category))) : nullptr;
    if (periods && periods->IsObject()) return ParseFriendScoreData(*periods);

    // From here on the result is empty, and the branches only find the reason to log. Their order
    // matters: periods is also null when json is missing, so that case is tested first.
    if (IsEmpty(reply)) {
        Logs::Log("{} Respone is null", kFetchLog);
    } else if (!json) {
        Logs::Log("{}Unable to parse response data, data: {}", kFetchLog, *reply);
    } else if (!periods) {
        Logs::Log("{}Requested LB Category not present in server response, ServerResponse: {}", kFetchLog, *reply);
    } else {
        Logs::Log("{}Unable to parse result key data from serevr response", kFetchLog);
    }
    return {};
}

void LeaderboardManager::PostScore(const std::string& id, int score, const std::string& userName, OnPosted callback,
                                   const std::string& facebookId, const std::string& countryCode) {
    const ProjectManager& project = ProjectManager::Current();
    const ServerRequestData request{.id = id,
                                    .gameId = project.GameId(),
                                    .point = ToText(score),
                                    .facebookId = facebookId,
                                    .countryCode = countryCode,
                                    .userDetail = FriendDetailInfo{.name = userName, .pic = "", .lan = "en"}};
    // Serves both a real reply and the failed encryption below, so the callback is reached either
    // way.
    const auto onReply = [=, callback = std::move(callback)](const MaybeText& reply, const ResponseHeader& /*header*/) {
        const bool accepted = JsonHelper::IsStatusOk(reply);
        if (accepted) {
            Logs::Log("{}Submit Score to server successfully, {}: {}", kPostLog, userName, score);
        } else {
            Logs::Log("{}Error in setting score to server, {}", kPostLog, reply.value_or("null"));
        }
        CallBack(callback, std::string(kPostLog) + "callback is null", accepted);
    };
    const MaybeText body = CryptoUtil::EncryptData(JsonHelper::SerializeObject(request));
    // Nothing is sent in this case, and the handler runs before PostScore returns.
    if (!body) return onReply(std::nullopt, {});
    NetworkUtil::WebRequest_Post(project.leaderboardUrl + "submitScoreVK", *body, NetworkUtil::kDefaultTimeoutInSec,
                                 onReply, "VKFBLeaderboard.PostScore()->>");
}

void LeaderboardManager::GetLeaderboardFromServer(const std::string& userName, const std::string& userScore,
                                                  const LeaderboardRequestData& requestData, OnBoards callback) {
    // This row stands in for the player wherever the reply does not list them; its rank shows as
    // "-".
    const Row player(requestData.id.value_or(""), Row::kUnranked, userScore, userName,
                     requestData.countryCode.value_or(""));
    // Fetches the player's own picture beside the request. With an empty report, nothing waits for
    // it.
    if (requestData.lbCategory == LeaderBoardCategory::FRIENDS)
        VKHostManager::Run(Row::DownloadProfileImage(player, {}));
    // The server is always told a period: an empty lbType becomes a list with LIFETIME alone.
    const ServerRequestData request{
        .id = requestData.id,
        .gameId = ProjectManager::Current().GameId(),
        .friendList = requestData.friendList,
        .point = userScore,
        .facebookId = requestData.facebookId,
        .countryCode = requestData.countryCode,
        .count = requestData.count,
        .lbCategory = requestData.lbCategory,
        .lbType = requestData.lbType.empty() ? std::vector{LeaderBoardType::LIFETIME} : requestData.lbType,
    };
    VKHostManager::Run(GetLeaderBoardFromServer(request, player, std::move(callback)));
}

void LeaderboardManager::GetFriendsLeaderboardDataFromFacebook(const std::string& userName,
                                                               const std::string& userScore,
                                                               const LeaderboardRequestData& requestData,
                                                               const OnBoards& callback) {
    // Everything is captured by copy, so the handler does not depend on the caller's arguments.
    FBLeaderboardManager::GetFacebookFriendsData([=](const FBLeaderboardManager::FriendIds& ids) {
        if (ids) {
            LeaderboardRequestData withFriends = requestData;
            // Ids "12" and "34" are sent as "12,34". The category is passed on as the caller set
            // it and is not changed to FRIENDS here.
            withFriends.friendList = Join(*ids, ",");
            GetLeaderboardFromServer(userName, userScore, withFriends, callback);
        } else if (callback) {
            callback(std::nullopt);
        }
    });
}

Rows LeaderboardManager::GetLeaderboardFromCache(LeaderBoardCategory category, LeaderBoardType period) {
    constexpr const char* kLog = "LeaderboardManager.GetLeaderboardFromCache()->>";
    Logs::Log("{}Fetching Leaderboard for lbCategory: {}, lbType: {}", kLog, category, period);
    Rows rows;
    const auto& cache = PerRun<State>().leaderboardDataDict;
    // Uses find so that asking does not create entries. A category never fetched gives an empty
    // list without the message below, which is for a known category lacking the period.
    if (const auto boards = cache.find(category); boards != cache.end()) {
        const auto list = boards->second.find(period);
        if (list == boards->second.end()) {
            Logs::Log("{}Exception: no {} list of {} has been fetched", kLog, period, category);
        } else {
            rows = list->second;
        }
    }
    Logs::Log("{}Returning Count: {}", kLog, rows.size());
    return rows;
}

Rows LeaderboardManager::AddCurrentPlayerDetails(const std::string& userId, const std::string& userName, int score,
                                                 const std::string& countryCode, Rows list) {
    // Without an id the row is found by name, and the first match is taken.
    const auto row =
        userId.empty() ? std::ranges::find(list, userName, &Row::name) : std::ranges::find(list, userId, &Row::id);
    if (row == list.end()) {
        list.emplace_back(userId, Row::kUnranked, ToText(score), userName, countryCode);
    } else {
        // Only the score changes; rank and position stay, so a caller that wants order has to sort
        // again. The list is the function's own copy and the caller's is untouched.
        row->score = ToText(score);
    }
    return list;
}

std::string LeaderboardManager::GetImagePath(const std::string& url) {
    if (url.empty()) return "";
    // The file name is a digest of the address: the same address leads to the same file, and no
    // slash from it can get into the path.
    return VKHostManager::appPersistentPath() + "/FacebookImages/" + Util::GenerateMD5FromString(url).value_or("");
}

TexturePtr LeaderboardManager::GetProfileImage(const std::string& url) {
    return Util::LoadTextureFromFile(GetImagePath(url), true, true);
}

void FBLeaderboardManager::GetFacebookFriendsData(const std::function<void(const FriendIds&)>& callback) {
    Logs::Log("FBLeaderboardManager.GetFacebookFriendsData()->>The social network is not enabled");
    // Always reports none, so GetFriendsLeaderboardDataFromFacebook hands its caller none and
    // sends no request.
    callback(std::nullopt);
}

}  // namespace wick::plugins::leaderboard
