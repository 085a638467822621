/*
 * Records where its node is drawn in each late update, newest point first, and drops points older
 * than `time`.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/interpolated.h"
#include "engine/render/live_list.h"
#include "engine/scene/time.h"

namespace wick::render {
namespace {

constexpr float kFastestMotion = 120;  // units a second: anything faster was put there, and leaves no trail

}  // namespace

void TrailRenderer::OnEnable() {
    LiveList<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() {
    LiveList<TrailRenderer>::Remove(this);
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    if (Time::Delta() <= 0) return;
    for (Point& point : points_) point.age += Time::Delta();
    while (!points_.empty() && points_.back().age > time) points_.pop_back();

    const Vec3 position = DrawnPose(node()).position;
    if (!points_.empty()) {
        // A resting node adds no points, so its trail runs out as the old ones age.
        if (position == points_.front().position) return;
        // The limit scales with the frame: at 0.02 seconds, a jump of over 2.4 units starts a new
        // trail.
        if ((position - points_.front().position).Length() > kFastestMotion * Time::Delta()) Clear();
    }
    points_.push_front({position, 0});
}

}  // namespace wick::render
