/*
 * Keeps timed world lines in one list per run and turns them into flat quads for the draw list, as
 * the main camera sees them. Lines that are over are skipped when drawing, but leave the list only
 * when another is added.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace wick::render {
namespace {

constexpr float kHalfWidthPixels = 1;
constexpr float kNearestDepth = 0.05f;  // metres; a line is cut off before it passes behind the camera

struct DebugLine {
    Vec3 start, end;
    Color color;
    double until = 0;

    // Strictly later, so a line added for 0 seconds still shows while the time is unchanged.
    bool IsOver() const { return Time::Now() > until; }
};

// Takes the line by value, because cutting moves one of its ends.
void Draw(DrawList& list, const Camera& camera, DebugLine line) {
    const auto depthOf = [&](Vec3 point) {
        return Dot(point - camera.node().Position(), camera.node().Forward()) - kNearestDepth;
    };
    const float startDepth = depthOf(line.start);
    const float endDepth = depthOf(line.end);
    if (startDepth < 0 && endDepth < 0) return;
    if (startDepth < 0 || endDepth < 0) {
        // Depth changes evenly along the line, so the share to keep is a ratio of depths: 3 at the
        // start and -1 at the end cut it at 3/4 of the way. Both ends then lie ahead of the
        // camera, as the projection to pixels needs.
        const Vec3 cut = line.start + (line.end - line.start) * (startDepth / (startDepth - endDepth));
        (startDepth < 0 ? line.start : line.end) = cut;
    }

    const auto pixelOf = [&](Vec3 point) {
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        // Camera points count from the bottom left, draw list vertices from the top left.
        return Screen::FlipY({onScreen.x, onScreen.y});
    };
    const Vec2 from = pixelOf(line.start);
    const Vec2 to = pixelOf(line.end);
    // The line's direction turned by a right angle; one pixel to each side makes the line two
    // wide.
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x}.Normalized() * kHalfWidthPixels;
    const auto corner = [&](Vec2 position) { return Vertex2D{position, {}, line.color}; };
    list.AddQuad(nullptr, corner(from + side), corner(to + side), corner(to - side), corner(from - side));
}

}  // namespace

void AddDebugLine(Vec3 start, Vec3 end, Color color, float seconds) {
    auto& lines = PerRun<std::vector<DebugLine>>();
    std::erase_if(lines, std::mem_fn(&DebugLine::IsOver));
    lines.push_back({start, end, color, Time::Now() + seconds});
}

void DrawDebugLines(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    for (const DebugLine& line : PerRun<std::vector<DebugLine>>()) {
        if (camera && !line.IsOver()) Draw(list, *camera, line);
    }
}

}  // namespace wick::render
