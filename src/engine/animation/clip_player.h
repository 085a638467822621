#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/animation/player.h"

namespace wick::anim {

/// Plays clips by name, one at a time, with no state machine: cameras, stumps, the toss, a bowler's run-up.
/// A clip that does not loop stops at its end and leaves its last pose. Switching the player off stops it.
class ClipPlayer : public Player {
public:
    static constexpr float kDefaultFade = 0.3f;  // seconds

    ClipPlayer() = default;
    /// The first clip becomes the default.
    explicit ClipPlayer(std::vector<ClipRef> clips);

    /// Replaces a clip of the same name.
    void AddClip(ClipRef added);
    ClipRef GetClip(std::string_view name) const;
    const std::vector<ClipRef>& Clips() const { return clips_; }
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    /// From the start, dropping the queue. False, with nothing changed, when there is no such clip.
    bool Play();
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float fadeSeconds = kDefaultFade);
    /// After all that is playing or queued; at once when nothing is.
    bool PlayQueued(std::string_view name);
    void Stop();

    /// True as well when the default clip is about to start by itself.
    bool IsPlaying() const { return playing_ || (justSwitchedOn_ && playAutomatically && clip && IsLive()); }
    bool IsPlaying(std::string_view name) const { return playing_ && Playing()->name == name; }
    /// Of the clip now playing; 0 when none is.
    float NormalizedTime() const { return playing_ ? Progress() : 0; }

    ClipRef clip;                    // the default; it need not have been added
    bool playAutomatically = false;  // plays the default whenever the player is switched on

protected:
    void Advance(float seconds) override;
    void OnSwitchedOff() override;

private:
    bool Start(ClipRef next, float fadeSeconds);

    // Read every frame, and so beside `playAutomatically`.
    bool playing_ = false;
    bool justSwitchedOn_ = true;
    std::vector<ClipRef> clips_;
    std::deque<ClipRef> queue_;
};

}  // namespace wick::anim
