#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/box.h"

namespace wick::ui {

enum class Ease { Linear, In, Out, InOut, OutBack };

float Eased(Ease ease, float t);

/// Moves, scales, turns and fades its node's box from one motion to another. It does nothing until started, and
/// starting one stops the others on its node.
class Tween : public Component {
public:
    enum class Loop { Once, Repeat, BackAndForth };

    void Restart();
    /// Restarts the tweens of this node that have the id.
    void RestartById(std::string_view wanted);
    /// Restarts every tween that has the id, on any active node.
    static void RestartAllById(std::string_view wanted);

    /// Shows `from`, and waits there.
    void Rewind();
    void Play() { playing_ = true; }
    /// Jumps to `to`.
    void Complete();
    bool IsPlaying() const { return playing_; }

    std::string id;
    Motion from, to;
    float duration = 0.3f, delay = 0;  // seconds
    Ease ease = Ease::Out;
    Loop loop = Loop::Once;
    bool unscaledTime = true;
    bool restartsWhenEnabled = false;
    Event<> onComplete;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show(float progress);

    float elapsed_ = 0;
    bool playing_ = false;
};

using TweenList = std::vector<Ref<Tween>>;

/// `RestartById` on each.
void RestartById(const TweenList& tweens, std::string_view id);

}  // namespace wick::ui
