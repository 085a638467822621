#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/player.h"

namespace wick::anim {

/// A parameter named once, for a caller that sets it every step: its place among the controller's parameters is
/// looked up by name only while the animator's controller is not the one that it was last found in. A controller
/// only ever adds parameters, so a place once found stays right for it.
class Parameter {
public:
    explicit Parameter(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    friend class Animator;

    std::string name_;
    // Held weakly, so that it neither keeps the controller nor can take another one made at the same address for it.
    std::weak_ptr<const Controller> foundIn_;
    int index_ = 0;
};

/// Runs a controller: at most one transition a frame, after which the new state is the current one although the old
/// clip is still fading out. Only the current state's clip fires events and gives root motion.
/// Switching the animator or its node off returns it to the default state with every parameter 0.
class Animator : public Player {
public:
    explicit Animator(ControllerRef controller = nullptr);

    /// Keeps the parameters, and the state if the new controller has one of that name.
    void SetController(ControllerRef controller);
    const ControllerRef& CurrentController() const { return controller_; }
    std::vector<ClipRef> Clips() const;

    /// A name that the controller does not know is ignored, and reads as 0.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    /// The same, for a parameter looked up once.
    void SetInteger(Parameter& parameter, int value);
    int GetInteger(Parameter& parameter) const;

    StateInfo CurrentState() const;
    /// None in a state that is only passed through.
    ClipRef CurrentClip() const;

    /// While set, `rootMoved` reports each frame's travel and turn. The animator never moves its own node by them.
    bool applyRootMotion = false;
    Event<Vec3 /*world movement*/, Quat /*turn*/> rootMoved;

protected:
    void Advance(float seconds) override;
    void OnSwitchedOff() override;

private:
    const State& Current() const { return controller_->States()[state_]; }
    /// Starts the animator, or takes a transition that has opened; false when that has assigned another controller.
    bool StartOrMoveOn(const Controller& controller);
    /// Whether closedUntil_ shows that no transition can open from the current state this frame. It reads nothing of
    /// the controller.
    bool IsClosedNow() const;
    void Enter(int state, float fadeSeconds);
    void ReportRootMotion(const Clip& clip, float from, float to);
    /// The controller's open transition from the current state, if any.
    const Controller::Link* LinkToTake(const Controller& controller);
    void ParametersChanged() { closedUntil_.controller = nullptr; }
    /// Where `parameter` is among the values, if the controller has it.
    std::optional<int> Place(Parameter& parameter) const;
    void Write(int place, int value);

    // What a frame's advance reads comes first, and then what the callers that set parameters every step read.
    bool started_ = false;
    int state_ = 0;
    // No transition opens from `state` of `controller` before normalised time `time`, so long as no parameter
    // changes: looking again every frame would only find the same closed links. Kept by LinkToTake, and dropped by
    // ParametersChanged whenever a parameter is written or the controller changes; so its controller, when it has
    // one, is controller_.
    struct {
        const Controller* controller = nullptr;
        int state = 0;
        float time = 0;
    } closedUntil_;
    ControllerRef controller_;
    std::vector<int> values_;
};

}  // namespace wick::anim
