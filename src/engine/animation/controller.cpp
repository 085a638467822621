/*
 * Holds the states and transitions of a state machine and picks the transition to take for a given
 * state, time and set of values. Names are turned into indices when a transition is added, so its
 * states must be added before it, and running it compares only numbers. Nothing about a particular
 * run is stored here; each animator passes in its own.
 */
#include "engine/animation/controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace wick::anim {

int Controller::AddParameter(std::string_view name) {
    // Indices stay valid because parameters are only appended; a known name gives back its first
    // index.
    if (const auto known = FindParameter(name)) return *known;
    parameters_.emplace_back(name);
    return static_cast<int>(parameters_.size()) - 1;
}

void Controller::AddState(State state) {
    states_.push_back(std::move(state));
    // Keeps linksByState_ as long as states_, since both are indexed by state.
    linksByState_.emplace_back();
}

void Controller::AddTransition(const std::vector<std::string>& from, std::string_view to,
                               const Transition& transition) {
    const Link link = Resolve(to, transition);
    for (const std::string& name : from) linksByState_[StateNamed(name)].push_back(link);
}

void Controller::AddAnyStateTransition(std::string_view to, const Transition& transition) {
    anyStateLinks_.push_back(Resolve(to, transition));
}

std::shared_ptr<Controller> Controller::Mirrored() const {
    // The copy shares clips and behaviours and has the same indices, but later additions to one do
    // not reach the other. Mirroring twice gives an unmirrored controller.
    auto twin = std::make_shared<Controller>(*this);
    twin->mirrored_ = !mirrored_;
    return twin;
}

std::vector<ClipRef> Controller::Clips() const {
    std::vector<ClipRef> clips;
    for (const State& state : states_) {
        if (state.clip && std::ranges::find(clips, state.clip) == clips.end()) clips.push_back(state.clip);
    }
    return clips;
}

std::optional<int> Controller::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name);
    if (found == parameters_.end()) return std::nullopt;
    return static_cast<int>(found - parameters_.begin());
}

std::optional<int> Controller::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) return std::nullopt;
    return static_cast<int>(found - states_.begin());
}

const Controller::Link* Controller::OpenLink(int state, float normalizedTime, const std::vector<int>& values) const {
    // The order of the two lists gives any-state links their precedence.
    for (const auto* links : {&anyStateLinks_, &linksByState_[state]}) {
        for (const Link& link : *links) {
            // The time is not wrapped, so in a loop an exit time of 0.5 still counts as reached at
            // 2.3.
            if (normalizedTime >= link.exitTime && Passes(link, state, values)) return &link;
        }
    }
    return nullptr;
}

float Controller::NextOpening(int state, const std::vector<int>& values) const {
    float earliest = std::numeric_limits<float>::infinity();
    for (const auto* links : {&anyStateLinks_, &linksByState_[state]}) {
        for (const Link& link : *links) {
            if (Passes(link, state, values)) earliest = std::min(earliest, link.exitTime);
        }
    }
    return earliest;
}

bool Controller::Passes(const Link& link, int state, const std::vector<int>& values) {
    // With equals false and a test value of 2, a 2 gives true == false and fails, while a 3 gives
    // false == false and passes.
    const auto passes = [&](const Link::Test& test) { return (values[test.parameter] == test.value) == test.equals; };
    // Refusing the current state stops an any-state link from restarting its own target every
    // frame. A link with no tests passes, leaving only its exit time to wait for.
    return link.to != state && std::ranges::all_of(link.tests, passes);
}

int Controller::StateNamed(std::string_view name) const {
    if (const auto state = FindState(name)) return *state;
    throw std::invalid_argument(fmt::format("The controller has no state \"{}\"", name));
}

Controller::Link Controller::Resolve(std::string_view to, const Transition& transition) {
    // The target is looked up first, so an unknown state throws before any parameter is added.
    Link link{.to = StateNamed(to), .tests = {}, .exitTime = transition.exitTime, .fade = transition.fade};
    for (const auto& [parameter, value, equals] : transition.when) {
        link.tests.push_back({AddParameter(parameter), value, equals});
    }
    return link;
}

}  // namespace wick::anim
