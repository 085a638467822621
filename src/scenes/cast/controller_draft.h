#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/controller.h"

namespace wick::game::cast {

using anim::Is;
using anim::IsNot;
using StateNames = std::vector<std::string>;

inline constexpr float kClipEnd = 1;  // as an exit time
// Fades, in seconds.
inline constexpr float kCut = 0;
inline constexpr float kSnappy = 0.08f;
inline constexpr float kBrisk = 0.15f;
inline constexpr float kEasy = 0.3f;

/// A state, and the value of a parameter that asks for it.
struct Choice {
    int value;
    std::string state;
};
using Choices = std::vector<Choice>;

StateNames Join(std::initializer_list<StateNames> lists);

/// A controller in the making, whose states are named after their clips: "Pull" is "Batsman@Pull", with that clip.
/// A state with a tag carries `StateMachineControl`.
class ControllerDraft {
public:
    explicit ControllerDraft(std::string prefix) : prefix_(std::move(prefix)) {}

    void Add(const std::string& state, const std::string& tag = {});
    StateNames Add(const Choices& choices, const std::string& tag = {});
    /// A state whose name the match reads, used as it stands. With no clip it is only passed through.
    void AddNamed(const std::string& name, const std::string& clip, const std::string& tag = {});
    /// For parameters that no transition reads, but the match does.
    void Declare(std::initializer_list<const char*> parameters);

    void Link(const StateNames& from, const std::string& to, const anim::Transition& transition);
    void LinkFromAnywhere(const std::string& to, const anim::Transition& transition);
    /// To each of the choices, when `parameter` has its value and the transition's own conditions hold.
    void Select(const StateNames& from, const char* parameter, const Choices& to, const anim::Transition& transition);
    void SelectFromAnywhere(const char* parameter, const Choices& to, const anim::Transition& transition);

    anim::ControllerRef Finish() { return std::move(controller_); }

private:
    std::string FullName(const std::string& state) const;

    std::string prefix_;
    std::shared_ptr<anim::Controller> controller_ = std::make_shared<anim::Controller>();
};

}  // namespace wick::game::cast
