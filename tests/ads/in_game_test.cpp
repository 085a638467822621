/*
 * Plays the whole game with sample adverts to see what a video or an interstitial does to coins,
 * screens and sound. Each test builds a profile whose device settings choose how the supply of
 * adverts behaves, then presses buttons and steps frames as a player would. The main rule is that
 * a reward comes only from a video watched to its end.
 */
#include "ads/vk_ad_support_manager.h"
#include "device/adverts/sample_advert.h"
#include "playtest/bot/bot.h"
#include "presentation/audio_manager.h"
#include "presentation/audio_manager_source.h"
#include "support/test_game.h"
#include "support/widgets.h"

namespace wick::test {
namespace {

using namespace game;

// One second longer than the sample video, so stepping this many frames sees it through.
constexpr int kVideoFrames = static_cast<int>(device::kSampleVideoSeconds + 1) * kFramesPerSecond;

Profile WithAdverts(const char* supply) {
    return {.coins = 0, .deviceSettings = {{"reachable", "true"}, {"adverts", supply}}};
}

bool IsSoundPaused() {
    return !AudioManager::Instance()->GetAudioSource(eAudioSource::MENU_MUSIC)->IsPlaying();
}

TEST(AdvertsInTheGame, OnlyAWatchedVideoPaysAndTheSoundAlwaysComesBack) {
    TestGame game(WithAdverts("fill"));
    game.Press({"FreeCoins"});
    EXPECT_TRUE(IsSoundPaused());
    EXPECT_FALSE(game.CanPress("Quick Match"));
    // Back closes just the advert: the sound returns, the exit question stays away and nothing is
    // paid.
    game.Back();
    EXPECT_FALSE(IsSoundPaused());
    EXPECT_FALSE(game.Shows("Do you want to exit"));
    EXPECT_EQ(game->GetCurrentCoins(), 0);

    game.Press({"FreeCoins"});
    VKAdSupportManager::ShowVideoRewardAd("Free_Spin");  // refused, as one is up
    EXPECT_TRUE(IsSoundPaused());
    // Time enough for two videos, so a total of 100 shows that the refused request neither waited
    // its turn nor paid.
    game.session.Step(2 * kVideoFrames);
    EXPECT_FALSE(IsSoundPaused());
    EXPECT_EQ(game->GetCurrentCoins(), 100);

    DeviceSettings::Set("adverts", "fail");
    game.Press({"FreeCoins"});
    EXPECT_FALSE(IsSoundPaused());
    EXPECT_EQ(game->GetCurrentCoins(), 100);
}

TEST(AdvertsInTheGame, AChallengeIsRetriedAfterAWatchedVideoOnly) {
    TestGame game(WithAdverts("fill"));
    game.Press({"Challenges", "PROFESSIONAL", "Play 1"});
    game.AwaitMatch();
    playtest::Bot idle(game.session, {.skill = playtest::Skill::Idle});
    ASSERT_TRUE(idle.PlayUntil([] { return CurrentScreen() == MenuState::CHALLENGE_RESULT; }));
    game.session.Step(kFramesPerSecond);

    // Closing early leaves the result screen up; it takes the second, fully watched video to start
    // a match again.
    game.Press({"WatchAd", "Close"});
    EXPECT_EQ(CurrentScreen(), MenuState::CHALLENGE_RESULT);
    game.Press({"WatchAd"});
    game.session.Step(kVideoFrames);
    game.AwaitMatch();
}

TEST(AdvertsInTheGame, AVideoClosedEarlyGivesNoSpinNoEntryAndNoStepTowardsAGround) {
    TestGame game(WithAdverts("fill"));
    game.Press({"SpinToWin", "Spin"});
    game.session.Step(9 * kFramesPerSecond);
    game.Press({"FreeSpin", "Close"});
    // A video closed early does not give the spin back, but the offer stays open for another try.
    EXPECT_FALSE(game.CanPress("Spin"));
    EXPECT_TRUE(game.CanPress("FreeSpin"));

    game.Restart();
    game.Press({"Quick Match", "Overs", "WatchAd", "Close"});
    EXPECT_EQ(CurrentScreen(), MenuState::QUICK_MATCH);

    game.Press({"WatchAd"});
    game.session.Step(kVideoFrames + kFramesPerSecond);
    game.Press({"Watch MOHALI", "Close"});
    EXPECT_TRUE(game.Shows("0/2"));
}

TEST(AdvertsInTheGame, WithNoAdvertTheScreensSaySo) {
    TestGame game(WithAdverts("none"));
    game.Press({"FreeCoins"});
    EXPECT_TRUE(game.Shows("Video Not Available"));
    game.Press({"Quick Match", "Overs", "WatchAd"});
    EXPECT_TRUE(game.Shows("Ads Not Available"));
}

TEST(AdvertsInTheGame, AnInterstitialKeepsTheGamesIntervalAndStaysAwayOnceAdvertsAreRemoved) {
    Profile profile = WithAdverts("fill");
    profile.downloads["vk_ad_mediation_config.txt"] =
        R"({"enabledAdSdk": ["IRONSOURCE"], "defaultSdkOrderForInterstitialAds": ["IRONSOURCE"]})";
    TestGame game(profile);
    const auto shows = [&](const char* placement) {
        VKAdSupportManager::ShowInterstitialAd(placement);
        const bool shown = Shows("SAMPLE ADVERT");
        // Closed at once, as an advert left up would get the next request refused and hide what
        // the interval does.
        if (shown) game.Press({"Close"});
        return shown;
    };
    shows("Exit");  // the run's first only builds the table of intervals
    EXPECT_TRUE(shows("Over_End"));
    EXPECT_FALSE(shows("Over_End"));
    // The interval is common to the placements, so the advert just shown at Over_End holds this
    // one back too.
    EXPECT_FALSE(shows("50Runs"));
    game->SetIsRemovedAds(true);
    EXPECT_FALSE(shows("Match_End"));
    EXPECT_FALSE(IsSoundPaused());
}

}  // namespace
}  // namespace wick::test
