/*
 * Turns short state names and tables of choices into the states and transitions of one controller.
 * The Select methods expand a table into one link for each choice, and all links go through
 * FullName, which decides whether a name gets the prefix. Finish moves the controller out, so the
 * draft must not be used after it.
 */
#include "scenes/cast/controller_draft.h"

#include "presentation/state_machine_control.h"
#include "scenes/cast/repertoire.h"

namespace wick::game::cast {
namespace {

// Works on its own copy, so a Select can pass the same transition for each choice without the
// conditions of one piling up in the next.
anim::Transition Also(anim::Transition transition, anim::Condition condition) {
    transition.when.insert(transition.when.begin(), std::move(condition));
    return transition;
}

}  // namespace

StateNames Join(std::initializer_list<StateNames> lists) {
    StateNames all;
    for (const StateNames& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void ControllerDraft::Add(const std::string& state, const std::string& tag) {
    AddNamed(prefix_ + state, state, tag);
}

StateNames ControllerDraft::Add(const Choices& choices, const std::string& tag) {
    StateNames names;
    for (const Choice& choice : choices) {
        Add(choice.state, tag);
        names.push_back(choice.state);
    }
    return names;
}

void ControllerDraft::AddNamed(const std::string& name, const std::string& clip, const std::string& tag) {
    // The clip gets the prefix even where the state's name does not: the striker's
    // "ReadyToBatting" plays "Batsman@Idle_Tap". Each tagged state gets a StateMachineControl of
    // its own.
    controller_->AddState({.name = name,
                           .clip = clip.empty() ? nullptr : NewClip(prefix_ + clip),
                           .tag = tag,
                           .behaviour = tag.empty() ? nullptr : std::make_shared<StateMachineControl>()});
}

void ControllerDraft::Declare(std::initializer_list<const char*> parameters) {
    for (const char* parameter : parameters) controller_->AddParameter(parameter);
}

std::string ControllerDraft::FullName(const std::string& state) const {
    // A name that already exists as it stands wins; any other gets the prefix. A state made by
    // AddNamed must therefore be added before it is linked, or "Restart" would be taken for
    // "Batsman@Restart".
    return controller_->FindState(state) ? state : prefix_ + state;
}

void ControllerDraft::Link(const StateNames& from, const std::string& to, const anim::Transition& transition) {
    for (const std::string& state : from) controller_->AddTransition({FullName(state)}, FullName(to), transition);
}

void ControllerDraft::LinkFromAnywhere(const std::string& to, const anim::Transition& transition) {
    controller_->AddAnyStateTransition(FullName(to), transition);
}

void ControllerDraft::Select(const StateNames& from, const char* parameter, const Choices& to,
                             const anim::Transition& transition) {
    for (const auto& [value, state] : to) Link(from, state, Also(transition, Is(parameter, value)));
}

void ControllerDraft::SelectFromAnywhere(const char* parameter, const Choices& to, const anim::Transition& transition) {
    for (const auto& [value, state] : to) LinkFromAnywhere(state, Also(transition, Is(parameter, value)));
}

}  // namespace wick::game::cast
