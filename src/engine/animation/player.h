#pragma once

#include "engine/animation/clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace wick::anim {

class Rig;
struct PlayerList;

/// What the animator and the simple clip player share: one current clip, whose curves drive the node, whose motion
/// drives the node's `Rig` if it has one, and whose events fire once a pass whether or not anything is drawn.
/// All players advance together, between the frame's updates and its late updates, save those that are not live or
/// that say they are resting.
class Player : public Component {
public:
    ~Player() override;

    Event<const ClipEvent&> eventFired;
    bool useUnscaledTime = false;

protected:
    virtual void Advance(float seconds) = 0;
    /// When the player or its node is switched off, or about to be destroyed.
    virtual void OnSwitchedOff() {}
    /// Resting, Advance would do nothing, and is not called, until the player says otherwise: set it whenever what
    /// Advance reads may have woken the player.
    void SetResting(bool resting);

    /// Makes `clip`, which may be none, the current one, from its start.
    void Begin(ClipRef clip, float fadeSeconds);
    /// Plays the current clip on. The listeners of its events may begin another.
    void PlayOn(float seconds);

    const ClipRef& Playing() const { return clip_; }
    float Elapsed() const { return elapsed_; }
    /// Passes of the current clip so far; 1 without a clip.
    float Progress() const;
    bool IsFading() const { return fadeLeft_ > 0; }
    Rig* OwnRig();

private:
    friend struct PlayerList;

    void OnCreate() override;
    void OnEnable() final;
    void OnDisable() final;

    // What a frame's advance reads comes first, beside `useUnscaledTime`, so that it touches few lines.
    bool atStart_ = false;
    float elapsed_ = 0;
    float fadeLeft_ = 0;
    ClipRef clip_;
    Ref<Rig> rig_;
    PlayerList* list_ = nullptr;  // the one that advances this player, while both are there
    std::size_t place_ = 0;       // in list_
};

}  // namespace wick::anim
