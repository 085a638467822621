/*
 * Checks playback through SoundPlayer and Mixer with made-up WAV sounds. The steady signal makes
 * loudness a plain number: tests either step the engine and ask whether the player is playing, or
 * call LevelAfter, which pulls samples from the mixer and returns the last one. Each call to
 * LevelAfter continues where the one before stopped, so the order and lengths of the calls matter.
 */
#include "engine/audio/sound_player.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/engine/test_engine.h"

namespace wick::audio {
namespace {

using namespace std::string_literals;

/// Mono at 8000 Hz, holding three quarters of full scale.
std::string SteadyWav(float seconds) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. The header is
    // the same for every length, so the duration must come from the samples that follow.
    std::string bytes = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\xff\xff\xff\x7f"s;
    for (int i = 0; i < RoundToInt(seconds * 8000); ++i) bytes += "\0\x60"s;
    return bytes;
}

class Audio : public testing::Test {
protected:
    Audio() { Mixer::Current().SetAudible(true); }

    /// The level after that much more has been heard.
    static float LevelAfter(float seconds) {
        // Two floats for each moment, one for each channel.
        std::vector<float> output(2 * RoundToInt(seconds * Mixer::kRate));
        Mixer::Current().Mix(output);
        EXPECT_LT(std::ranges::max(output), 1.0f);
        return output.back();
    }

    test::TestEngine engine;
    SoundRef second = Sound::FromBytes("second", SteadyWav(1));
    Ref<SoundPlayer> player = Node::Create("speaker").Add<SoundPlayer>();
};

TEST_F(Audio, APlayerKeepsTimeThroughDelayPitchPauseAndAStoppedClock) {
    Time::SetScale(0);
    player->SetClip(second);
    player->SetPitch(2);
    player->Play(1);
    // One second of delay and 0.3 of playing at double speed leave 0.2 of the sound's half second,
    // which is why it still plays 0.1 after Resume but not 0.3 after.
    engine.StepSeconds(1.3f);
    player->Pause();
    engine.StepSeconds(5);
    EXPECT_FALSE(player->IsPlaying());

    player->Resume();
    engine.StepSeconds(0.1f);
    EXPECT_TRUE(player->IsPlaying());
    engine.StepSeconds(0.2f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Audio, ALoopFollowsItsSnapshotAndDiesWithItsNode) {
    Mixer::Current().DefineSnapshot("Quiet", {{"Crowd", 0.5f}});
    player->SetClip(second);
    player->SetLoop(true);
    player->SetMixerGroup("Crowd");
    player->Play(0.5f);
    EXPECT_EQ(LevelAfter(0.4f), 0);
    // The sound lasts one second and has been running for 2.9, so only looping keeps it heard.
    EXPECT_FLOAT_EQ(LevelAfter(3), 0.75f);

    Mixer::Current().TransitionTo("Quiet", 0);
    EXPECT_FLOAT_EQ(LevelAfter(0.1f), 0.375f);

    player->node().Destroy();
    engine.Step();
    EXPECT_EQ(LevelAfter(0.1f), 0);
}

TEST_F(Audio, OverlappingOneShotsAreLimitedRatherThanClipped) {
    for (int i = 0; i < 6; ++i) player->PlayOneShot(second);
    // Six sounds at 0.75 add up to 4.5; the limiter must keep them below 1 yet loud.
    EXPECT_GT(LevelAfter(0.5f), 0.9f);
    EXPECT_EQ(LevelAfter(0.6f), 0);
}

TEST_F(Audio, ADamagedSoundIsNamedInTheLogAndPlaysNothing) {
    // The cut at 30 bytes falls inside the header, and the last sound has a whole header but no
    // samples.
    for (const std::string& bytes : {""s, "OggS and nothing like it"s, SteadyWav(1).substr(0, 30), SteadyWav(0)}) {
        player->PlayOneShot(Sound::FromBytes("broken", bytes));
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_TRUE(test::Journalled("log", "'broken' is missing or damaged"));
    }
}

TEST_F(Audio, APackedWavIsHeardWholeWhereverItsSamplesBegin) {
    const std::string wav = SteadyWav(2);
    // Puts a chunk of 6000 bytes before the samples, so a reader that expects them at a fixed
    // place would play the notes.
    const std::string noted = wav.substr(0, 36) + "LIST\x70\x17\0\0"s + std::string(6000, 'n') + wav.substr(36);
    ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / "pack/plain.wav", wav));
    ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / "pack/noted.wav", noted));
    Assets::SetRoot(engine.DataFolder() / "pack");
    for (const char* name : {"plain", "noted"}) {
        SCOPED_TRACE(name);
        const SoundRef sound = Sound::Load(name);
        ASSERT_TRUE(sound);
        EXPECT_FLOAT_EQ(sound->Seconds(), 2);
        player->PlayOneShot(sound);
        EXPECT_FLOAT_EQ(LevelAfter(1.9f), 0.75f);
        EXPECT_EQ(LevelAfter(0.2f), 0);
    }
}

}  // namespace
}  // namespace wick::audio
