/*
 * Checks how a request for an advert walks through the networks of its placement and ends in a
 * single result. Begin serves a configuration, starts the library and loads the sample networks;
 * Collect gathers the results, and the tests step the engine or raise network notices by hand. The
 * later tests cover late, missing and foreign notices, the bound on a silent show, keys, damaged
 * files, children and banners.
 */
#include "ads/mediation/ad_mediation_config.h"
#include "ads/networks/ad_clients.h"
#include "ads/vk_ad_mediation_manager.h"
#include "ads/vk_ad_sdk.h"
#include "device/adverts/sample_advert.h"
#include "support/test_library.h"
#include "support/widgets.h"

namespace wick::test {
namespace {

using namespace game;
using Mediation = AdMediationManager;

constexpr AdSdk kNetworks[] = {AdSdk::IRONSOURCE, AdSdk::POKKT, AdSdk::ZAPR};

class Walk : public Library {
protected:
    // With one placement, "Spot", whose networks have had time to load.
    void Begin(const std::vector<std::string>& order, const Settings& settings = {}) {
        // Doubled braces are literal ones for fmt; the single pair takes the order. The cap of 99
        // a day keeps the repeated shows of these tests from running into it.
        ServeDataFiles({{AdMediationConfig::kFileName, fmt::format(R"({{
            "enabledAdSdk": ["IRONSOURCE", "POKKT", "ZAPR"], "sdkKeys": {{"pokktSecurityAndroidKey": "hush-hush"}},
            "placements": [{{"name": "Spot", "sdkOrder": {}, "frequencyPerDay": {{"others": 99}},
                             "sdkPlacementKeys": {{"POKKT": "Alias"}}}}]}})",
                                                                   ToJson(order).Dump())}});
        Start(settings);
        // Some tests call Begin several times, and each round must count its own results only.
        results.clear();
        VKAdMediationManager::Initialize(30);
        engine.Step(3);
        // This network knows Spot as Alias, so the video is loaded by that name; the frames that
        // follow give it time to arrive.
        Mediation::GetSdkInstance(AdSdk::POKKT)->PreloadVideoAd("Alias");
        engine.Step(2);
    }
    OnAdRequestResult Collect() {
        return [this](const AdRequestInfo& info) { results.push_back(info); };
    }
    void WatchToTheEnd() { engine.StepSeconds(device::kSampleVideoSeconds + 1); }
    static int ShownToday() { return VKAdPlacement{.name = "Spot"}.GetFrequencyValueForDays(); }

    std::vector<AdRequestInfo> results;
};

TEST_F(Walk, GoesOnUntilANetworkShowsAndCallsBackOnce) {
    // askedLast is where the walk stopped. Names that are unknown or not enabled are passed over,
    // having no advert and failing to show both lead on to the next network, and an empty order
    // ends with NONE.
    const struct {
        std::vector<std::string> order;
        Settings supply;
        AdSdk askedLast;
        bool rewarded;
    } cases[] = {
        {{"ironsource", "ZAPR"}, {}, AdSdk::IRONSOURCE, true},
        {{"NOBODY", "FYBER", "pokkt"}, {}, AdSdk::POKKT, true},
        {{"IRONSOURCE", "POKKT", "ZAPR"},
         {{"adverts.IRONSOURCE", "none"}, {"adverts.POKKT", "fail"}},
         AdSdk::ZAPR,
         true},
        {{"ZAPR", "IRONSOURCE", "POKKT"}, {{"adverts", "fail"}}, AdSdk::POKKT, false},
        {{"POKKT", "ZAPR"}, {{"adverts", "none"}}, AdSdk::ZAPR, false},
        {{}, {}, AdSdk::NONE, false},
    };
    for (const auto& [order, supply, askedLast, rewarded] : cases) {
        SCOPED_TRACE(Join(order, ","));
        Begin(order, supply);
        // The count outlives Begin, so each row looks at the difference.
        const int before = ShownToday();
        Mediation::ShowVideoAd("sPOT", Collect());
        WatchToTheEnd();
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].requestedSdk, askedLast);
        EXPECT_EQ(results[0].ShouldReleaseReward(), rewarded);
        EXPECT_EQ(results[0].IsRequestFailed(), !rewarded);
        EXPECT_EQ(ShownToday() - before, rewarded ? 1 : 0);
        EXPECT_FALSE(Mediation::IsShowInProgress() || Input::IsWithheld());
    }
}

TEST_F(Walk, OnEveryNetworkAClosedVideoFailsForGoodAndAClosedInterstitialSucceeds) {
    for (const AdSdk network : kNetworks) {
        SCOPED_TRACE(NameOf(network));
        // Where the second network differs from the first, it has an advert ready, so an empty
        // screen after the close shows that the walk did not go on to it.
        Begin({NameOf(network), "IRONSOURCE"});
        Mediation::ShowVideoAd("Spot", Collect());
        engine.StepSeconds(2);
        Press(engine, "Close");
        engine.Step(4);
        EXPECT_FALSE(Shows("SAMPLE ADVERT"));

        Mediation::ShowInterstitialAd("Spot", Collect());
        // Unlike a video, the sample interstitial does not end by itself; it is still up after a
        // video's length and needs the back key.
        WatchToTheEnd();
        EXPECT_TRUE(Shows("SAMPLE ADVERT"));
        engine.Back();
        engine.Step(4);
        ASSERT_EQ(results.size(), 2U);
        EXPECT_TRUE(results[0].IsRequestFailed() && !results[0].ShouldReleaseReward());
        EXPECT_TRUE(results[1].IsRequestSuccessfull() && !results[1].ShouldReleaseReward());
        EXPECT_EQ(results[1].requestedSdk, network);
    }
}

TEST_F(Walk, ARewardCountsUpToTheFrameAfterTheClose) {
    using enum IronSourceNotice::Kind;
    for (const auto& [framesLate, counts] : {std::pair{0, true}, {1, true}, {2, false}}) {
        Begin({"IRONSOURCE"});
        // Posted notices arrive when the engine next steps, so framesLate sets the gap between the
        // close and the reward: 0 puts both in one frame, 1 in neighbouring frames, and 2 leaves a
        // frame between them.
        const auto raiseInNextFrame = [](IronSourceNotice::Kind kind) {
            Threads::Post([kind] { PerRun<AdClients>().ironSource->notices({kind}); });
        };
        Mediation::ShowVideoAd("Spot", Collect());
        raiseInNextFrame(VideoClosed);
        engine.Step(framesLate);
        raiseInNextFrame(VideoRewarded);
        // The sample goes on playing after the raised close, and whatever it reports must not add
        // a second result.
        WatchToTheEnd();
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].ShouldReleaseReward(), counts) << framesLate;
    }
}

TEST_F(Walk, NothingButItsOwnNetworkSettlesAShow) {
    Begin({"IRONSOURCE"});
    Mediation::ShowVideoAd("Spot", Collect());
    // While a show is on, another is refused at once, and so is a preload without a placement;
    // these make the first two results.
    Mediation::ShowInterstitialAd("Spot", Collect());
    Mediation::PreloadVideoAd("", Collect());
    AdClients& clients = PerRun<AdClients>();
    // None of these may end the running video: the first comes from its own network but is about
    // an interstitial, the rest come from networks that are not in the order.
    clients.ironSource->notices({IronSourceNotice::Kind::InterstitialClosed});
    clients.zapr->notices({ZaprNotice::Kind::VideoError});
    clients.zapr->notices({ZaprNotice::Kind::VideoFinished});
    clients.pokkt->notices({PokktNotice::Kind::Gratified, "Alias"});
    ASSERT_EQ(results.size(), 2U);
    EXPECT_TRUE(results[0].IsRequestFailed() && results[1].IsRequestFailed());

    WatchToTheEnd();
    ASSERT_EQ(results.size(), 3U);
    EXPECT_TRUE(results[2].ShouldReleaseReward());
}

TEST_F(Walk, AShowWhoseNetworkFallsSilentFailsInTimeAndWhatItSaysAfterwardsPaysNothing) {
    using enum IronSourceNotice::Kind;
    const struct {
        AdType type;
        IronSourceNotice late;
        bool rewarded;
    } cases[] = {
        {AdType::AD_REWARD_VIDEO, {VideoRewarded, "Coins", 100}, true},
        {AdType::AD_INTERSTITIAL, {InterstitialClosed}, false},
    };
    for (const auto& [type, late, rewarded] : cases) {
        SCOPED_TRACE(NameOf(type));
        Begin({"IRONSOURCE"});
        const auto show = [&] {
            type == AdType::AD_REWARD_VIDEO ? Mediation::ShowVideoAd("Spot", Collect())
                                            : Mediation::ShowInterstitialAd("Spot", Collect());
            WatchToTheEnd();
            if (Shows("SAMPLE ADVERT")) engine.Back();
            engine.Step(4);
        };
        IronSourceClient& network = *PerRun<AdClients>().ironSource;
        const auto listeners = std::exchange(network.notices, {});  // what the network says is lost
        show();
        // The advert has come and gone, but with no notice heard the show still counts as running.
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(Mediation::IsShowInProgress());

        engine.StepSeconds(kShowReportSeconds);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_TRUE(results[0].IsRequestFailed() && !results[0].ShouldReleaseReward());
        EXPECT_FALSE(Mediation::IsShowInProgress());

        network.notices = listeners;
        // The late notice finds no show to settle. It must not leak into the next one either,
        // which ends with its own result.
        network.notices(late);
        engine.Step(4);
        EXPECT_EQ(results.size(), 1U);

        show();
        ASSERT_EQ(results.size(), 2U);
        EXPECT_TRUE(results[1].IsRequestSuccessfull());
        EXPECT_EQ(results[1].ShouldReleaseReward(), rewarded);
    }
}

// The network has reported by putting its advert up; the player may leave it there as long as he likes.
TEST_F(Walk, AnInterstitialLeftOnScreenPastTheBoundWaitsForItsClose) {
    for (const char* network : {"IRONSOURCE", "ZAPR"}) {
        SCOPED_TRACE(network);
        Begin({network});
        Mediation::ShowInterstitialAd("Spot", Collect());
        engine.Step(4);
        ASSERT_TRUE(Shows("SAMPLE ADVERT"));

        // The bound is for networks that say nothing; once the advert is up, it takes the close to
        // settle the show.
        engine.StepSeconds(kShowReportSeconds + 10);
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(Mediation::IsShowInProgress());

        engine.Back();
        engine.Step(4);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_TRUE(results[0].IsRequestSuccessfull());
        EXPECT_FALSE(Mediation::IsShowInProgress());
    }
}

TEST_F(Walk, AShowWithoutACallbackStillCountsAndEnds) {
    Begin({"ZAPR"});
    Mediation::ShowVideoAd("Spot", {});
    WatchToTheEnd();
    EXPECT_EQ(ShownToday(), 1);
    EXPECT_FALSE(Mediation::IsShowInProgress());
}

TEST_F(Walk, AnAdvertIsReportedReadyUnderTheNameThatItIsShownBy) {
    Begin({"pokkt"});
    // The network holds the video as Alias, so the question has to be put to it under its own name
    // for Spot.
    EXPECT_TRUE(Mediation::IsVideoAdAvailable("SPOT"));
}

TEST_F(Walk, NoKeyReachesTheLogOrTheJournal) {
    Begin({"POKKT"}, {{"developmentBuild", "true"}});
    EXPECT_EQ(Mediation::GetSDKKey("pokktSecurityAndroidKey"), "hush-hush");
    EXPECT_EQ(Mediation::GetSDKKey("ZaprRVideoAndroidKey"), "sample-video-unit");
    const std::string journal = JsonValue(Journal::Take()).Dump();
    // Makes sure that the configuration did reach the journal; without that the next check would
    // prove nothing.
    EXPECT_TRUE(Contains(journal, "sdkKeys"));
    EXPECT_FALSE(Contains(journal, "hush-hush"));
}

TEST_F(Walk, ADownloadedFileThatDoesNotParseSwitchesAdvertsOff) {
    Start();
    VKAdMediationManager::Initialize(30);
    engine.Step(3);
    EXPECT_TRUE(Mediation::IsVideoAdAvailable("Free_Coins"));
    ServeDataFiles({{AdMediationConfig::kFileName, "{ damaged"}});
    plugins::GameBalancingPlugin::Initialize("English", false, {}, false);
    Settle();
    // The damaged download puts an end to the working configuration rather than leaving it in
    // force, and a request still gets an answer: a failure.
    EXPECT_FALSE(Mediation::IsVideoAdAvailable("Free_Coins"));
    EXPECT_TRUE(Answer<AdRequestInfo>([](auto done) { Mediation::ShowVideoAd("Free_Coins", done); }).IsRequestFailed());
}

TEST_F(Walk, AChildsRunNeverStartsANetworkBarredForChildren) {
    // The network that stays open to children has no advert, which would send the walk on to the
    // others if they were allowed.
    Start({{"adverts.IRONSOURCE", "none"}});
    VKAdMediationManager::Initialize(12.7f);
    engine.Step(3);
    EXPECT_FALSE(Mediation::IsVideoAdAvailable("Free_Coins"));
    Mediation::ShowVideoAd("Free_Coins", {});
    engine.Step(3);
    std::set<std::string> heardFrom;
    for (const JsonValue& entry : Journal::Take()) {
        if (entry["kind"].AsString() == "advert") heardFrom.insert(entry["network"].AsString());
    }
    EXPECT_EQ(heardFrom, std::set<std::string>{"IRONSOURCE"});
}

TEST_F(Walk, ThereIsNeverMoreThanOneBannerAndNoneBeforeTheStart) {
    const auto banners = [] {
        return std::ranges::count(ui::VisibleWidgets(), "BannerNote", &ui::VisibleWidget::name);
    };
    Start();
    VKIronSourceManager::DestroyBannerAd();
    VKIronSourceManager::LoadBannerAd("Banner_Store", BannerAnchor::BOTTOM);
    EXPECT_EQ(banners(), 0);
    VKAdMediationManager::Initialize(30);
    engine.Step();
    VKIronSourceManager::LoadBannerAd("Banner_Store", BannerAnchor::BOTTOM);
    VKIronSourceManager::LoadBannerAd("Banner_Settings", BannerAnchor::BOTTOM);
    // Two loads in a row leave one banner, not two.
    EXPECT_EQ(banners(), 1);
    VKIronSourceManager::DestroyBannerAd();
    EXPECT_EQ(banners(), 0);
}

}  // namespace
}  // namespace wick::test
