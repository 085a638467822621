/*
 * Runs the reward inbox and the redeeming of codes against a test server that answers with
 * prepared, enciphered replies. Fixture constructors start the library, and helpers turn its
 * callbacks into values that a test can compare. A further Start() within a test stands for the
 * next run of the game, so whatever is still known after it must have been saved.
 */
#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/services/inbox/inbox.h"
#include "plugins/services/redeem/reedem_reward.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;
using namespace plugins::inbox;
using namespace plugins::redeem;
using Ids = std::vector<std::int64_t>;

// Start() alone lists none of the server's rewards: a test that needs them calls Refresh() first.
class InboxTest : public Library {
protected:
    InboxTest() {
        server.On("/icon", PictureReply());
        // The four entries cover the listing rules, with times in milliseconds. At server time
        // 1000000, reward 3 has expired and reward 4 has not begun. Rewards 10 and 1 arrive in the
        // opposite order to their priorities, so a list of 1, 10 proves the sorting.
        server.On("/inbox", Enciphered(ReplaceAll(R"({"status": "OK", "sortBy": "PRIORITY", "rewardVersion": "7",
            "serverTime": 1000000, "rewardResponseList": [
            {"rwd_id": 10, "priority": 2, "expire_ts": 9000000, "rwd_name": "Two[br]lines", "rwd_img_url": "ICON"},
            {"rwd_id": 1, "priority": 1, "expire_ts": 9000000},
            {"rwd_id": 3, "expire_ts": -1},
            {"rwd_id": 4, "priority": 3, "create_ts": 1600000, "expire_ts": 9000000}]})",
                                                  "ICON", server.Url("/icon"))));
        Start();
    }

    static Ids IdsOf(const Inbox::Rewards& rewards) {
        Ids ids;
        // A missing list and an empty one both give no ids here, so a test that cares about the
        // difference must check the optional itself.
        for (const auto& reward : rewards.value_or(RewardList())) ids.push_back(reward->rewardId);
        return ids;
    }
    Ids Refresh() {
        return IdsOf(Answer<Inbox::Rewards>([](auto done) { Inbox::RefreshServerInboxData(done, true, "Hindi", 0); }));
    }
    static std::int64_t Push() {
        const auto reward = std::make_shared<Reward>();
        EXPECT_TRUE(Inbox::PushLocalRewardToInbox(reward));
        // The same object is refused the second time, so each call adds exactly one reward.
        EXPECT_FALSE(Inbox::PushLocalRewardToInbox(reward));
        return reward->rewardId;
    }
};

TEST_F(InboxTest, ListsWhatIsActiveOnTheServersClockInTheServersOrder) {
    EXPECT_EQ(Refresh(), (Ids{1, 10}));
    // No reply has been saved yet, so the version sent is "0.0"; after a restart with a saved
    // reply it is that reply's "7".
    EXPECT_EQ(LastBody("/inbox"), R"({"unique_id":")" + *DeviceInfoManager::GetDeviceUniqueIdentifier() +
                                      R"(","game_id":"wickmere-android","version":")" + Application::Version() +
                                      R"(","lan":"Hindi","rewardVersion":"0.0"})");
    EXPECT_EQ(server.Requests("/inbox").at(0).contentType, "application/json");
    EXPECT_EQ(Inbox::GetReward(10)->RewardName(), "Two\nlines");
    EXPECT_TRUE(Inbox::GetReward(10)->textureReward);

    // 600 seconds take the server's clock from 1000000 to 1600000, where reward 4 begins. The
    // further 8000 below reach 9600000, past the expiry of 9000000 that the remaining rewards
    // share.
    Clock::AdvanceVirtual(600);
    EXPECT_EQ(IdsOf(Inbox::GetRewardList()), (Ids{1, 10, 4}));
    Inbox::Rewards handedOver;
    Inbox::GetRewardList([&](const Inbox::Rewards& rewards) { handedOver = rewards; });
    EXPECT_EQ(IdsOf(handedOver), (Ids{1, 10, 4}));
    Clock::AdvanceVirtual(8000);
    EXPECT_FALSE(Inbox::GetRewardList());
}

TEST_F(InboxTest, ACollectedRewardNeverComesBackAndTakesOnlyItsOwnFlagsWithIt) {
    Refresh();
    Inbox::GetReward(10)->SetIsRewardVisited(true);
    Inbox::GetReward(1)->SetIsRewardCollected(true);
    EXPECT_EQ(Inbox::GetNewRewardCount(), 1);

    Start();
    // The server still sends reward 1, so only what was saved at its collection can keep it out.
    EXPECT_EQ(Refresh(), Ids{10});
    EXPECT_EQ(JsonValue::Parse(LastBody("/inbox"))["rewardVersion"], JsonValue("7"));
    // The flag itself is gone while the reward stays away, so its absence does not hang on this
    // key.
    EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("1_isCollected"), "");
    EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("10_isVisited"), "yes");

    // This key ends like a reward's flag but does not begin with a reward's id, so clearing by the
    // ending alone would wrongly remove it.
    VKPlayerPref::SetString("Summer_isNew", "no");
    Inbox::DeleteInboxPrefData();
    EXPECT_FALSE(VKPlayerPref::HasKey("10_isNew"));
    EXPECT_TRUE(VKPlayerPref::HasKey("Summer_isNew"));
    EXPECT_EQ(Refresh(), Ids{10});
}

TEST_F(InboxTest, LocalRewardsHaveIdsOfTheirOwnAndOutliveTheRun) {
    // Braces evaluate from left to right, so first[0] is the earlier push.
    const Ids first = {Push(), Push()};
    Start();
    // Pushed before the saved rewards are asked for, this one must neither reuse their ids nor
    // replace them.
    const std::int64_t third = Push();
    EXPECT_EQ(IdsOf(Inbox::RefreshLocalInboxData(0)), (Ids{first[0], first[1], third}));
    Inbox::GetReward(first[0])->SetIsRewardCollected(true);
    Start();
    EXPECT_EQ(IdsOf(Inbox::RefreshLocalInboxData(0)), (Ids{first[1], third}));
}

TEST_F(InboxTest, APushDoesNotBringBackADeletedLocalReward) {
    Inbox::GetReward(Push())->DeleteReward();
    Start();
    const std::int64_t pushed = Push();
    EXPECT_EQ(IdsOf(Inbox::GetRewardList()), Ids{pushed});
    EXPECT_EQ(Inbox::GetNewRewardCount(), 1);
}

TEST_F(InboxTest, AFailedRefreshGivesTheLocalRewardsAndKeepsTheSavedReply) {
    Refresh();
    const std::int64_t local = Push();
    Start();
    ForEachFailure({"/inbox"}, [&] { EXPECT_EQ(Refresh(), Ids{local}); });
    // This reply carries no reward list, so rewards 1 and 10 can only come from the reply saved by
    // the first Refresh(), which the failures must have left intact.
    server.On("/inbox", Enciphered(R"({"status": "ok", "rewardVersion": "7", "serverTime": 1000000})"));
    EXPECT_EQ(Refresh(), (Ids{1, 10, local}));
}

class Redemption : public Library {
protected:
    static constexpr const char* kPath = "/vkgamesapi/redeemReward";

    // A development build has logging on; without it, finding no code in the log would prove
    // nothing.
    Redemption() { Start({{"developmentBuild", "true"}}); }
    ReedemRewardData Redeem(const std::string& code = "GIFT-42") {
        return Answer<ReedemRewardData>([&](auto done) { ReedemReward::Reedem(code, done); });
    }
};

TEST_F(Redemption, ACodePaysOnceIsAcknowledgedOnceAndStaysOutOfTheLog) {
    server.On(kPath, Enciphered(R"({"status": "OK", "developerData": "500 coins"})"));
    ReedemRewardData result = Redeem();
    EXPECT_FALSE(result.IsError());
    EXPECT_EQ(result.DeveloperData(), "500 coins");
    EXPECT_TRUE(result.DidSendAckToServer());
    // One request redeems the code and the other acknowledges it.
    ASSERT_EQ(Count(kPath), 2U);
    EXPECT_TRUE(server.Requests(kPath)[0].body.ends_with(R"("redeemId":"GIFT-42","requestType":"reedemReward"})"));
    EXPECT_TRUE(LastBody(kPath).ends_with(R"("gameId":"wickmere-android","redeemId":"GIFT-42"})"));
    EXPECT_FALSE(Journalled("log", "GIFT-42"));
    result.SetIsCollected(true);

    Start();
    const ReedemRewardData again = Redeem();
    EXPECT_EQ(again.ErrorDesc(), "Reward Already Claimed");
    EXPECT_FALSE(again.DeveloperData());
    // The count has not moved, so the second claim was refused without asking the server.
    EXPECT_EQ(Count(kPath), 2U);
}

TEST_F(Redemption, TwoRequestsForOneCodeAtOnceGrantItOnce) {
    server.On(kPath, Enciphered(R"({"status": "ok"})"));
    int granted = 0;
    const auto grant = [&](ReedemRewardData& result) {
        if (result.IsError()) return;
        ++granted;
        result.SetIsCollected(true);
    };
    // Both calls are made before Settle() runs the frames. The callback marks the code as
    // collected while granting it, and an error returns before the counter, so granted ends at 1.
    ReedemReward::Reedem("GIFT-42", grant);
    ReedemReward::Reedem("GIFT-42", grant);
    Settle();
    EXPECT_EQ(granted, 1);
}

TEST_F(Redemption, EachAttemptReportsItsOwnOutcome) {
    // A code may be text or a number, and the two are read differently: "E002" gives E002, but 2
    // gives E001. Unknown ones become E000, with the server's message if there is one and the
    // network text otherwise.
    const struct {
        const char* reply;
        Error code;
        const char* description;
    } attempts[] = {
        {R"({"status": "ERROR", "code": "E002", "message": "No such code"})", Error::E002, "No such code"},
        {R"({"status": "error", "code": 2})", Error::E001, "Invalid Request, Parameter missing"},
        {R"({"status": "error", "code": "E999", "message": "bad token"})", Error::E000, "bad token"},
        {R"({"status": "error", "code": 77})", Error::E000, "Error in Network Connection"},
        {R"({"status": "ok"})", Error{}, ""},
    };
    ForEachFailure({kPath}, [&] {
        const ReedemRewardData result = Redeem();
        EXPECT_TRUE(result.IsError());
        EXPECT_EQ(result.ErrorDesc(), "Error in Network Connection");
    });
    // Every attempt uses the same code, so an outcome left over from one would show in the next.
    for (const auto& [reply, code, description] : attempts) {
        SCOPED_TRACE(reply);
        server.On(kPath, Enciphered(reply));
        const ReedemRewardData result = Redeem();
        EXPECT_EQ(result.IsError(), code != Error{});
        EXPECT_EQ(result.ErrorCode(), code);
        EXPECT_EQ(result.ErrorDesc(), description);
    }
}

TEST_F(Redemption, ARefusedAcknowledgementIsNotConfirmed) {
    server.On(kPath, Enciphered(R"({"status": "ok"})"));
    ReedemReward::Reedem("GIFT-42", {});
    while (Count(kPath) == 0) std::this_thread::yield();  // no frames, so the acknowledgement has to wait
    // Both requests go to the same path, so the reply is swapped between them: the redemption has
    // met "ok" and the acknowledgement meets the error.
    server.On(kPath, Enciphered(R"({"status": "error", "message": "bad token"})"));
    Settle();
    EXPECT_EQ(Count(kPath), 2U);
    EXPECT_FALSE(ReedemRewardData("GIFT-42").DidSendAckToServer());
}

TEST_F(Redemption, ACodeCannotOverwriteTheLibrarysOwnKeys) {
    // The code is spelled like one of the library's own keys. Saved under its bare name, it could
    // make the next start see a changed build version.
    Redeem("plugin_build_version");
    Start();
    EXPECT_FALSE(PluginsManager::isBuildVersionChanged());
}

}  // namespace
}  // namespace wick::test
