/*
 * Lets SDL pull sound from the engine's mixer through a callback, which SDL runs on a thread of
 * its own, and pauses the device along with the application.
 */
#include "device/window/speakers.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace wick::device {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms, which is less than a frame

void Fill(void* mixer, Uint8* bytes, int count) {
    // SDL counts bytes: 1024 frames of 2 channels at 4 bytes are 8192, which makes 2048 floats.
    static_cast<audio::Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

}  // namespace

Speakers::Speakers() {
    audio::Mixer& mixer = audio::Mixer::Current();
    const SDL_AudioSpec format{.freq = audio::Mixer::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = Fill,
                               .userdata = &mixer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // Covers a failure of either step, since `device` then stays 0.
    if (device == 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    mixer.SetAudible(true);
    // SDL opens a device paused, so the callback starts only here.
    SDL_PauseAudioDevice(device, 0);
    Application::PauseChanged().Add(this, [this](bool paused) { SDL_PauseAudioDevice(device, paused); });
}

Speakers::~Speakers() {
    // Removed first, so that no pause reaches a closed device.
    Application::PauseChanged().Remove(this);
    if (device != 0) SDL_CloseAudioDevice(device);
}

}  // namespace wick::device
