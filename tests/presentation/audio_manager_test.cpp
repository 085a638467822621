/*
 * Plays sounds through an AudioManager on a node of a test engine and checks which source plays
 * which clip. Sounds go out through the speaker node, one source for each eAudioSource value used,
 * and the match sounds need their group loaded first. Time passes only when a test steps the
 * engine, so fades and loops can be checked at exact moments.
 */
#include <gtest/gtest.h>

#include "presentation/audio_manager.h"
#include "support/engine/test_engine.h"

namespace wick::test {
namespace {

using namespace game;

using enum eAudioSource;

struct Sounds : testing::Test {
    // Declared first, and so built first: the nodes below are created in it.
    TestEngine engine;
    AudioManager& audio = Node::Create("Audio").Add<AudioManager>();
    Node& speaker = Node::Create("Speaker");

    bool IsPlaying(eAudioSource source) const {
        // A source may be null, which counts as not playing.
        return audio.GetAudioSource(source) && audio.GetAudioSource(source)->IsPlaying();
    }
};

TEST_F(Sounds, TheMatchSetComesAndGoesWhileTheInterfaceStays) {
    audio.PlayAudio(speaker, UI, eSoundName::Select_sfx);
    EXPECT_FALSE(IsPlaying(UI));
    engine.Step();

    audio.LoadAudioGroups("Audio_Ingame");
    audio.PlayAudio(speaker, SFX, eSoundName::WK_GLOVE);
    EXPECT_TRUE(IsPlaying(SFX));
    // Stopped, so that a leftover of this play cannot be taken for one made after the unload.
    audio.StopAudio(SFX);

    audio.UnloadAudioGroups();
    audio.PlayAudio(speaker, SFX, eSoundName::WK_GLOVE);
    EXPECT_FALSE(IsPlaying(SFX));
    audio.PlayAudio(speaker, UI, eSoundName::Select_sfx);
    EXPECT_TRUE(IsPlaying(UI));
}

TEST_F(Sounds, ALoopIsNotRestartedAndAFadeEndsIt) {
    engine.Step();
    audio.PlayAudio(speaker, MENU_MUSIC, eSoundName::MAIN_MENU_MUSIC, true);
    engine.StepSeconds(1);
    audio.PlayAudio(speaker, MENU_MUSIC, eSoundName::MAIN_MENU_MUSIC, true);
    // A restart would have put the clip back near zero; after one second it must be past 0.9.
    EXPECT_GT(speaker.Get<audio::SoundPlayer>()->ClipSeconds(), 0.9f);

    audio.FadeAudio(MENU_MUSIC, 1);
    engine.StepSeconds(0.5f);
    EXPECT_TRUE(IsPlaying(MENU_MUSIC));
    // 0.5 and 0.7 seconds make 1.2, past the end of the one-second fade.
    engine.StepSeconds(0.7f);
    EXPECT_FALSE(IsPlaying(MENU_MUSIC));
}

TEST_F(Sounds, AGroupTakesItsClipsInTurnOrAlternatesWhenItHasTwo) {
    const struct {
        int clips;
        bool randomize;
        std::vector<int> picks;
    } cases[] = {
        {1, false, {-1, -1, -1}},
        {3, false, {0, 1, 2, 0, 1}},
        {2, true, {0, 1, 0, 1, 0, 1}},
    };
    for (const auto& [clips, randomize, picks] : cases) {
        SCOPED_TRACE(testing::Message() << clips << " clips, randomize " << randomize);
        AudioGroup group{.clips = std::vector<std::string>(clips, "clip"), .randomize = randomize};
        // Starting from 1 makes 0 the first pick of the alternation. A group with a single clip
        // leaves the index at -1.
        if (randomize) group.prevPlayedClipIndex = 1;
        for (const int expected : picks) {
            group.GetClip();
            EXPECT_EQ(group.prevPlayedClipIndex, expected);
        }
    }
}

// A clip loaded from the packed resources takes the first place of its group and is the one heard, whichever of the
// group's clips would have come next.
TEST_F(Sounds, AClipLoadedForAGroupIsTheOneItPlays) {
    engine.Step();
    audio.LoadAudioGroups("Audio_Ingame");
    const audio::SoundRef loaded = audio::Sound::Load("Sounds/WK_GLOVE_1");
    ASSERT_TRUE(loaded);
    for (int play = 0; play < 4; ++play) {
        SCOPED_TRACE(play);
        audio.PlayResourcesAudio(speaker, SFX, eSoundName::BALL_HIT_STUMPS_RANDOM, "Sounds/WK_GLOVE_1");
        EXPECT_EQ(audio.GetPlayingClip(SFX), loaded);
    }
}

TEST_F(Sounds, CommentaryNeverRepeatsALineOrCutsInUnforced) {
    audio.LoadAudioGroups("Audio_Ingame");
    audio::SoundRef last;
    for (int line = 0; line < 20; ++line) {
        audio.PlayAudio(speaker, VOICE_COMM1, eSoundName::COMMENTARY_FOUR_RANDOM);
        // std::exchange stores the clip now playing in `last` and returns the one before, so each
        // line is compared with its predecessor. The first pass compares with null, which shows
        // that something plays at all.
        EXPECT_NE(std::exchange(last, audio.GetPlayingClip(VOICE_COMM1)), audio.GetPlayingClip(VOICE_COMM1));
    }
    // No frame has passed since the last line began, so it is still playing and must be kept.
    audio.PlayVO(speaker, VOICE_COMM1, eSoundName::COMMENTARY_SIX_RANDOM, false, false);
    EXPECT_EQ(audio.GetPlayingClip(VOICE_COMM1), last);
}

}  // namespace
}  // namespace wick::test
