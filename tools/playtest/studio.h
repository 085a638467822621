#pragma once

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "scenes/cast.h"

namespace wick::playtest {

/// An empty, sunlit field with no game running, in which figures are posed and photographed side by side.
class Studio {
public:
    /// How a panel's camera stands to its figure.
    struct View {
        float bearing;  // degrees round from straight in front of him, to his right
        Vec3 target;
        float height;  // metres seen, bottom to top
    };

    Studio(int width, int height);

    /// The character who plays the clip, dressed for `side`, and frozen at
    /// a moment of it. Each one stands out of sight of the others.
    Node& Pose(const std::string& clip, float seconds, const std::string& side, const std::string& skin);
    /// `panel` is in shares of the picture, from its bottom left.
    void Frame(const Node& figure, const View& view, Rect panel);
    void Caption(const std::string& text, Rect panel);
    /// Takes the picture, and clears the field for the next.
    void Shoot(const std::filesystem::path& file);

private:
    void Reset();

    TemporaryFolder dataFolder_;
    render::OffscreenContext context_;
    render::Renderer renderer_{render::Renderer::Output::Offscreen};
    Engine engine_;
    Ref<Node> set_, captions_;
    int figures_ = 0;
};

}  // namespace wick::playtest
