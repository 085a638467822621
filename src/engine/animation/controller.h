#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace wick::anim {

class Animator;

/// What an animator is doing. The texts belong to its controller.
struct StateInfo {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0;  // passes of the clip so far; it goes on past 1
    float length = 0;          // seconds
    bool loop = false;

    bool IsName(std::string_view text) const { return name == text; }
    bool IsTag(std::string_view text) const { return tag == text; }
};

/// Told when an animator enters or leaves a state that carries it.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const StateInfo& state, int layerIndex) = 0;
    virtual void OnStateExit(Animator& animator, const StateInfo& state, int layerIndex) = 0;
};

struct State {
    std::string name;
    /// None makes a state that is only passed through: the clip before it stays on show.
    ClipRef clip{};
    std::string tag{};
    std::shared_ptr<StateBehaviour> behaviour{};
};

/// A bool parameter reads as 0 or 1.
struct Condition {
    std::string parameter;
    int value = 0;
    bool equals = true;
};

inline Condition Is(std::string parameter, int value) {
    return {std::move(parameter), value, true};
}
inline Condition IsNot(std::string parameter, int value) {
    return {std::move(parameter), value, false};
}

struct Transition {
    std::vector<Condition> when{};
    float exitTime = 0;  // the normalised time that must have been reached; 1 waits for the clip's end
    float fade = 0.15f;  // seconds
};

/// A state machine over clips, shared by all the animators that run it. The first state added is the default.
/// Of the transitions that are open, those from any state win, and then the one added first.
class Controller {
public:
    /// A transition with its names looked up.
    struct Link {
        struct Test {
            int parameter;
            int value;
            bool equals;
        };
        int to = 0;
        std::vector<Test> tests;
        float exitTime = 0;
        float fade = 0;
    };

    /// Parameters that a condition names need no declaring.
    int AddParameter(std::string_view name);
    void AddState(State state);
    /// Throws `std::invalid_argument` for a state not yet added. No state is linked to itself.
    void AddTransition(const std::vector<std::string>& from, std::string_view to, const Transition& transition);
    void AddAnyStateTransition(std::string_view to, const Transition& transition);

    /// The same states, parameters and clip objects, played left for right.
    std::shared_ptr<Controller> Mirrored() const;
    bool IsMirrored() const { return mirrored_; }

    /// Each clip once, in the order of the states.
    std::vector<ClipRef> Clips() const;
    const std::vector<State>& States() const { return states_; }
    const std::vector<std::string>& Parameters() const { return parameters_; }
    std::optional<int> FindParameter(std::string_view name) const;
    std::optional<int> FindState(std::string_view name) const;

    /// The transition to take, if any.
    const Link* OpenLink(int state, float normalizedTime, const std::vector<int>& values) const;
    /// The least normalised time at which a transition from `state` opens while `values` stay as they are; infinity
    /// when none will.
    float NextOpening(int state, const std::vector<int>& values) const;

private:
    int StateNamed(std::string_view name) const;
    Link Resolve(std::string_view to, const Transition& transition);
    /// Whether `link` leads away from `state` with every condition met, whatever the time.
    static bool Passes(const Link& link, int state, const std::vector<int>& values);

    std::vector<std::string> parameters_;
    std::vector<State> states_;
    std::vector<std::vector<Link>> linksByState_;
    std::vector<Link> anyStateLinks_;
    bool mirrored_ = false;
};

using ControllerRef = std::shared_ptr<const Controller>;

}  // namespace wick::anim
