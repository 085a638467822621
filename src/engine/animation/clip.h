#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/maths.h"
#include "engine/scene/node.h"

namespace wick::anim {

struct Motion;

/// A moment of a clip that its player announces.
struct ClipEvent {
    float time = 0;  // seconds; one at or past the clip's length fires as the clip ends
    std::string functionName{};
    std::string stringParameter{};
    int intParameter = 0;
    Ref<Node> objectReference{};
};

class Clip;
/// Clips are shared: an event added for one character fires for all who play the clip.
using ClipRef = std::shared_ptr<Clip>;

/// Anything that plays over time: a skeleton's motion, curves that drive nodes and components, and events.
class Clip {
public:
    static ClipRef Make(std::string name, float length = 0, bool loops = false);
    static ClipRef FromMotion(std::string name, std::shared_ptr<const Motion> motion);

    /// Makes `Load(path)` answer with a clip from `build` for the rest of the run.
    static void Register(std::string path, std::function<ClipRef()> build);
    /// A new clip; none when nothing is registered at `path`.
    static ClipRef Load(std::string_view path);

    void AddEvent(ClipEvent event);
    void ClearEvents() {
        events_.clear();
        eventTimes_.clear();
    }
    /// In time order.
    const std::vector<ClipEvent>& Events() const { return events_; }

    // Each curve lengthens the clip to its last key. `path` names a descendant of the player's node, as "Arm/Camera",
    // or is empty for that node itself.

    /// The local position.
    Clip& Move(std::string path, const Curve<Vec3>& position);
    /// The local rotation, as Euler angles in degrees.
    Clip& Turn(std::string path, const Curve<Vec3>& angles);
    Clip& Scale(std::string path, const Curve<Vec3>& scale);
    /// Any other value: a field of view, an image's alpha, or with `Easing::Step` whether a component is enabled.
    Clip& Drive(std::string path, const Curve<float>& value, const std::function<void(Node&, float)>& set);

    /// Sets all that the curves drive. Poses go `share` of the way from where they are.
    void Apply(Node& owner, float seconds, float share = 1) const;
    bool HasTracks() const { return !tracks_.empty(); }
    /// The place in the clip after playing for `elapsed` seconds: a loop wraps, and any other clip stops at its end.
    float TimeAfter(float elapsed) const;
    /// The events passed while the time played grew from `from` to `to`, in order. Those at 0 count when `from` < 0.
    std::vector<ClipEvent> EventsBetween(float from, float to) const;

    std::string name;
    float length = 0;  // seconds
    bool loops = false;
    std::shared_ptr<const Motion> motion;

private:
    struct Track {
        std::string path;
        std::function<void(Node& node, float seconds, float share)> apply;
    };

    Clip& AddTrack(Track track, float trackLength);

    std::vector<ClipEvent> events_;
    // The times of events_, side by side, for the search that every player makes every frame.
    std::vector<float> eventTimes_;
    std::vector<Track> tracks_;
};

}  // namespace wick::anim
