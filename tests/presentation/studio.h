#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "support/engine/test_engine.h"

namespace wick::test {

/// An empty scene with a camera at the origin, whose frames can be looked at.
struct Studio {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    explicit Studio(std::map<std::string, std::string> deviceSettings = {}) : engine(std::move(deviceSettings)) {}

    /// A flat, unlit square that faces the camera.
    Node& AddCard(Vec3 position, float size, Color color) {
        Node& card = Node::Create("Card").SetPosition(position).SetLocalScale(kOne * size);
        card.Add<render::MeshRenderer>(render::Mesh::Quad(),
                                       render::Material::Unlit(nullptr, color, render::Blend::Opaque));
        return card;
    }

    /// Runs a frame and draws it.
    render::Image Shoot(const render::DrawList& overlay = {}) {
        Screen::SetSize(kWidth, kHeight);
        engine.Step();
        renderer.DrawFrame(overlay);
        return renderer.ReadPixels();
    }

    Color Seen(const render::Image& picture, Vec3 world) const {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return picture.At(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    TestEngine engine;
    render::OffscreenContext context;
    render::Renderer renderer{render::Renderer::Output::Offscreen};
    render::Camera& camera = Node::Create("Camera").Add<render::Camera>();
};

}  // namespace wick::test
