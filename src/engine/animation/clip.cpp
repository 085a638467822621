/*
 * Builds clips out of curves, events and skeleton motion, and answers what a player asks of them
 * at a given time. Each curve becomes a track whose function samples it and writes to a node, and
 * Apply runs the tracks in the order they were added. Events are kept in two vectors that must
 * stay in step, one of them holding just the times. Recipes registered by path are built anew at
 * each load.
 */
#include "engine/animation/clip.h"

#include <map>
#include <utility>

#include "engine/animation/motion.h"
#include "engine/base/per_run.h"

namespace wick::anim {
namespace {

struct ClipRecipes {
    std::map<std::string, std::function<ClipRef()>, std::less<>> byPath;
};

}  // namespace

ClipRef Clip::Make(std::string name, float length, bool loops) {
    auto clip = std::make_shared<Clip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loops = loops;
    return clip;
}

ClipRef Clip::FromMotion(std::string name, std::shared_ptr<const Motion> motion) {
    ClipRef clip = Make(std::move(name), motion->Length(), motion->loops);
    clip->motion = std::move(motion);
    return clip;
}

void Clip::Register(std::string path, std::function<ClipRef()> build) {
    // Registering a path again replaces its recipe; clips already loaded from it are unaffected.
    PerRun<ClipRecipes>().byPath[std::move(path)] = std::move(build);
}

ClipRef Clip::Load(std::string_view path) {
    const auto& recipes = PerRun<ClipRecipes>().byPath;
    const auto found = recipes.find(path);
    return found == recipes.end() ? nullptr : found->second();
}

void Clip::AddEvent(ClipEvent event) {
    // The upper bound puts an event after others of the same time, so they fire in the order
    // added. The time is copied before the event is moved from, and both vectors are given the
    // same index.
    const auto after = std::ranges::upper_bound(eventTimes_, event.time);
    const float time = event.time;
    events_.insert(events_.begin() + (after - eventTimes_.begin()), std::move(event));
    eventTimes_.insert(after, time);
}

Clip& Clip::Move(std::string path, const Curve<Vec3>& position) {
    const auto apply = [position](Node& node, float seconds, float share) {
        node.SetLocalPosition(Lerp(node.LocalPosition(), position.At(seconds), share));
    };
    return AddTrack({std::move(path), apply}, position.Length());
}

Clip& Clip::Turn(std::string path, const Curve<Vec3>& angles) {
    const auto apply = [angles](Node& node, float seconds, float share) {
        // The angles become a quaternion before blending, so `share` mixes rotations and not raw
        // degrees.
        node.SetLocalRotation(Lerp(node.LocalRotation(), Quat::Euler(angles.At(seconds)), share));
    };
    return AddTrack({std::move(path), apply}, angles.Length());
}

Clip& Clip::Scale(std::string path, const Curve<Vec3>& scale) {
    const auto apply = [scale](Node& node, float seconds, float share) {
        node.SetLocalScale(Lerp(node.LocalScale(), scale.At(seconds), share));
    };
    return AddTrack({std::move(path), apply}, scale.Length());
}

Clip& Clip::Drive(std::string path, const Curve<float>& value, const std::function<void(Node&, float)>& set) {
    // The share is ignored: the value is set in full even during a fade, as a switch cannot be
    // partly on.
    const auto apply = [value, set](Node& node, float seconds, float) { set(node, value.At(seconds)); };
    return AddTrack({std::move(path), apply}, value.Length());
}

Clip& Clip::AddTrack(Track track, float trackLength) {
    tracks_.push_back(std::move(track));
    // Only ever lengthens: a 2 second curve leaves a 3 second clip at 3, and a 5 second one makes
    // it 5.
    length = std::max(length, trackLength);
    return *this;
}

void Clip::Apply(Node& owner, float seconds, float share) const {
    for (const Track& track : tracks_) {
        // Looked up at each call, so a child added later is found, and a track whose node is
        // absent is skipped.
        Node* target = track.path.empty() ? &owner : owner.FindChild(track.path).Get();
        if (target) track.apply(*target, seconds, share);
    }
}

float Clip::TimeAfter(float elapsed) const {
    return loops && length > 0 ? Repeat(elapsed, length) : std::min(elapsed, length);
}

std::vector<ClipEvent> Clip::EventsBetween(float from, float to) const {
    // The division can round up to a whole pass while the event's due time, found by multiplying,
    // is still ahead.
    const auto passOf = [&](float time) { return loops && length > 0 ? static_cast<int>(time / length) : 0; };
    std::vector<ClipEvent> passed;
    // From a pass early, for an event at the very end of one.
    for (int pass = std::max(passOf(from) - 1, 0); pass <= passOf(to); ++pass) {
        for (std::size_t i = 0; i < eventTimes_.size(); ++i) {
            const float due = static_cast<float>(pass) * length + Clamp(eventTimes_[i], 0.0f, length);
            // Open at `from` and closed at `to`, so adjoining frames neither repeat nor miss an
            // event. In a 2 second loop, a frame from 1.9 to 2.1 passes an event at 2 in pass 0,
            // then one at 0 in pass 1, both due at 2.
            if (due > from && due <= to) passed.push_back(events_[i]);
        }
    }
    return passed;
}

}  // namespace wick::anim
