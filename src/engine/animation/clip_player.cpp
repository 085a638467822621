/*
 * Plays single clips by name, with a queue behind the current one. Play, CrossFade and PlayQueued
 * find a clip and hand it to Start, while Advance carries it on and starts the next in the queue
 * when it ends. An idle player rests until Start or being switched off wakes it.
 */
#include "engine/animation/clip_player.h"

namespace wick::anim {

ClipPlayer::ClipPlayer(std::vector<ClipRef> clips) : clips_(std::move(clips)) {
    if (!clips_.empty()) clip = clips_.front();
}

void ClipPlayer::AddClip(ClipRef added) {
    if (!added) return;
    // Replacing changes the list only; the default clip, the queue and the clip now playing keep
    // their own references.
    const auto same = std::ranges::find(clips_, added->name, &Clip::name);
    if (same == clips_.end())
        clips_.push_back(std::move(added));
    else
        *same = std::move(added);
}

ClipRef ClipPlayer::GetClip(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    if (found != clips_.end()) return *found;
    return clip && clip->name == name ? clip : nullptr;
}

bool ClipPlayer::Play() {
    if (clip) queue_.clear();
    return Start(clip, 0);
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeSeconds) {
    const ClipRef next = GetClip(name);
    if (next) queue_.clear();
    return Start(next, fadeSeconds);
}

bool ClipPlayer::PlayQueued(std::string_view name) {
    const ClipRef next = GetClip(name);
    if (!next || !playing_) return Start(next, 0);
    queue_.push_back(next);
    return true;
}

void ClipPlayer::Stop() {
    queue_.clear();
    playing_ = false;
    // Also cancels an automatic start that has not yet happened.
    justSwitchedOn_ = false;
}

bool ClipPlayer::Start(ClipRef next, float fadeSeconds) {
    if (!next) return false;
    Begin(next, fadeSeconds);
    SetResting(false);
    // At once, so that a camera switched on in the same frame is not drawn where its last clip left it.
    if (fadeSeconds <= 0) next->Apply(node(), 0);
    playing_ = true;
    justSwitchedOn_ = false;
    return true;
}

void ClipPlayer::OnSwitchedOff() {
    Stop();
    // Must follow Stop, which clears the flag. Waking the player lets the next Advance see it.
    justSwitchedOn_ = true;
    SetResting(false);
}

void ClipPlayer::Advance(float seconds) {
    if (std::exchange(justSwitchedOn_, false) && playAutomatically) Play();
    // Only Start and being switched off wake it again.
    if (!playing_) return SetResting(true);

    PlayOn(seconds);
    // Playing is checked again because an event fired by PlayOn may have called Stop. A clip that
    // ends during its fade is carried on until the fade is done, and a looping one never gives way
    // to the queue.
    if (!playing_ || Playing()->loops || Progress() < 1 || IsFading()) return;
    playing_ = false;
    if (queue_.empty()) return;
    const ClipRef next = queue_.front();
    queue_.pop_front();
    Start(next, 0);
}

}  // namespace wick::anim
