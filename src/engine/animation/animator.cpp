/*
 * Drives a controller's states over the clip playback inherited from Player. A frame enters
 * Advance, which starts the state machine or takes an open transition through StartOrMoveOn,
 * LinkToTake and Enter, then reports root motion and plays the clip on. Parameter writes go
 * through Write, which drops the remembered closed time, so that the next frame looks for a
 * transition again. Behaviours run in the middle of this and may assign another controller, hence
 * the repeated checks of controller_.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"

namespace wick::anim {
namespace {

constexpr int kLayer = 0;

/// How far the root has got after `elapsed` seconds, counting every pass of a loop.
RootPose RootAfter(const Clip& clip, float elapsed) {
    const float time = clip.TimeAfter(elapsed);
    RootPose root = clip.motion->RootAt(time);
    if (clip.loops && clip.length > 0) {
        // For a loop of 2 seconds after 5, time is 1 and passes is (5 - 1) / 2 = 2, so two whole
        // first-to-last travels are added. Rounding absorbs float error that would otherwise give
        // a fraction of a pass.
        const float passes = std::round((elapsed - time) / clip.length);
        root.position += (clip.motion->root.back().position - clip.motion->root.front().position) * passes;
        root.yaw += (clip.motion->root.back().yaw - clip.motion->root.front().yaw) * passes;
    }
    return root;
}

}  // namespace

Animator::Animator(ControllerRef controller) : controller_(std::move(controller)) {
    if (controller_) values_.resize(controller_->Parameters().size());
}

void Animator::SetController(ControllerRef controller) {
    if (controller == controller_) return;
    const ControllerRef before = std::exchange(controller_, std::move(controller));
    const std::vector<int> valuesBefore = std::exchange(values_, {});
    ParametersChanged();
    if (!controller_) return OnSwitchedOff();

    values_.resize(controller_->Parameters().size());
    // Values move across by name, and those that the new controller lacks are dropped. With no
    // controller before, valuesBefore is empty, so `before` is not dereferenced.
    for (std::size_t i = 0; i < valuesBefore.size(); ++i) SetInteger(before->Parameters()[i], valuesBefore[i]);

    const auto kept = before ? controller_->FindState(before->States()[state_].name) : std::nullopt;
    state_ = kept.value_or(0);
    // Without a state of the same name the animator counts as not started, and the next Advance
    // enters state 0 and tells its behaviour. A kept state plays on without a second OnStateEnter.
    started_ = started_ && kept;
    // A mirrored twin shares its clip objects, so swapping to it does not restart the clip.
    if (started_ && Current().clip != Playing()) Begin(Current().clip, 0);
    if (Rig* rig = OwnRig()) rig->SetMirrored(controller_->IsMirrored());
}

std::vector<ClipRef> Animator::Clips() const {
    return controller_ ? controller_->Clips() : std::vector<ClipRef>{};
}

void Animator::SetInteger(std::string_view name, int value) {
    if (!controller_) return;
    if (const auto place = controller_->FindParameter(name)) Write(*place, value);
}

int Animator::GetInteger(std::string_view name) const {
    const auto parameter = controller_ ? controller_->FindParameter(name) : std::nullopt;
    return parameter ? values_[*parameter] : 0;
}

void Animator::SetInteger(Parameter& parameter, int value) {
    if (const auto place = Place(parameter)) Write(*place, value);
}

int Animator::GetInteger(Parameter& parameter) const {
    const auto place = Place(parameter);
    return place ? values_[*place] : 0;
}

std::optional<int> Animator::Place(Parameter& parameter) const {
    if (!controller_) return std::nullopt;
    // The same controller when both share its ownership, which a weak pointer to one that has gone never does.
    const auto& found = parameter.foundIn_;
    if (!found.owner_before(controller_) && !controller_.owner_before(found)) return parameter.index_;
    const auto place = controller_->FindParameter(parameter.name_);
    // Only a hit is remembered. A name that the controller lacks is searched for again at each
    // call.
    if (place) {
        parameter.foundIn_ = controller_;
        parameter.index_ = *place;
    }
    return place;
}

void Animator::Write(int place, int value) {
    // Writing the same value keeps closedUntil_, so a caller that sets a parameter every step does
    // not force a new search for transitions.
    if (values_[place] == value) return;
    values_[place] = value;
    ParametersChanged();
}

StateInfo Animator::CurrentState() const {
    if (!controller_) return {};
    const State& state = Current();
    return {.name = state.name,
            .tag = state.tag,
            .normalizedTime = started_ ? Progress() : 0,
            .length = state.clip ? state.clip->length : 0,
            .loop = state.clip && state.clip->loops};
}

ClipRef Animator::CurrentClip() const {
    return controller_ ? Current().clip : nullptr;
}

void Animator::OnSwitchedOff() {
    // Zeroed rather than emptied, since values_ must keep one entry for each parameter of the
    // controller. This bypasses Write, so the closed time has to be dropped by hand.
    std::ranges::fill(values_, 0);
    ParametersChanged();
    state_ = 0;
    started_ = false;
}

void Animator::Advance(float seconds) {
    // Most frames neither start the animator nor can open a transition, and only the clip plays on.
    if (!started_ || !IsClosedNow()) {
        if (!controller_) return;
        // Held, because a behaviour or a listener may assign another.
        const ControllerRef controller = controller_;
        if (!StartOrMoveOn(*controller)) return;
    }

    const Clip* clip = Playing().get();
    // Read before PlayOn, so that the root motion reported starts where this frame starts.
    const float from = Elapsed();
    if (applyRootMotion && clip && clip->motion) ReportRootMotion(*clip, from, from + seconds);
    PlayOn(seconds);
}

bool Animator::StartOrMoveOn(const Controller& controller) {
    const bool fresh = !started_;
    if (fresh) {
        if (Rig* rig = OwnRig()) rig->SetMirrored(controller.IsMirrored());
        Enter(state_, 0);
    }
    // The behaviour just entered may have assigned another controller, and then state_ no longer
    // indexes this one. The frame ends there, and the new controller has its turn in the next.
    if (controller_.get() != &controller) return false;
    if (const auto* link = LinkToTake(controller)) {
        if (const auto& behaviour = Current().behaviour) behaviour->OnStateExit(*this, CurrentState(), kLayer);
        // A transition taken in the starting frame has no fade, because the default state was
        // never on show. The link points into the controller, which Advance keeps alive.
        if (controller_.get() == &controller) Enter(link->to, fresh ? 0 : link->fade);
    }
    return true;
}

void Animator::Enter(int state, float fadeSeconds) {
    state_ = state;
    started_ = true;
    Begin(Current().clip, fadeSeconds);
    // The behaviour is copied, not referenced, so it outlives a change of controller that it makes
    // itself. State and clip are set first, so that CurrentState describes the new state.
    if (const auto behaviour = Current().behaviour) behaviour->OnStateEnter(*this, CurrentState(), kLayer);
}

bool Animator::IsClosedNow() const {
    const bool known = closedUntil_.controller && closedUntil_.state == state_;
    return known && Progress() < closedUntil_.time;
}

const Controller::Link* Animator::LinkToTake(const Controller& controller) {
    const float progress = Progress();
    const bool known = closedUntil_.controller == &controller && closedUntil_.state == state_;
    if (known && progress < closedUntil_.time) return nullptr;

    const Controller::Link* link = controller.OpenLink(state_, progress, values_);
    // When no link is open, each one whose conditions hold has its exit time still ahead. At
    // progress 0.4 with such links at 0.6 and 0.9, the search rests until 0.6; with none it rests
    // until a parameter changes.
    if (link)
        ParametersChanged();
    else
        closedUntil_ = {.controller = &controller, .state = state_, .time = controller.NextOpening(state_, values_)};
    return link;
}

void Animator::ReportRootMotion(const Clip& clip, float from, float to) {
    const RootPose start = RootAfter(clip, from);
    const RootPose end = RootAfter(clip, to);
    const float side = controller_ && controller_->IsMirrored() ? -1 : 1;
    // Undoing the clip's yaw at the start gives the step relative to the character's facing, which
    // the node's rotation then carries into the world. Mirroring flips x and the turn: from yaw 90
    // to 100, the turn is 10, or -10 when mirrored.
    const Vec3 step = Quat::AngleAxis(-start.yaw, kUp) * (end.position - start.position) * Vec3{side, 1, 1};
    rootMoved(node().Rotation() * step, Quat::AngleAxis((end.yaw - start.yaw) * side, kUp));
}

}  // namespace wick::anim
