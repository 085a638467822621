#pragma once

#include "engine/ui/inspection.h"
#include "menus/theme/view.h"
#include "support/engine/test_engine.h"

namespace wick::test {

/// An empty canvas in a 1280 by 720 window, touched by widget name.
class Stage : public testing::Test {
protected:
    Stage() { canvas.node().Add<ui::Canvas>(); }

    static Rect RectOf(std::string_view name) {
        for (const ui::VisibleWidget& widget : ui::VisibleWidgets()) {
            if (widget.name == name) return widget.rect;
        }
        return {};
    }
    /// As a touch counts it, from the bottom left.
    static Vec2 Middle(std::string_view name) { return Screen::FlipY(RectOf(name).Centre()); }
    void Tap(std::string_view name) { engine.Tap(Middle(name)); }

    TestEngine engine;
    game::theme::View canvas{Node::Create("Canvas")};
};

}  // namespace wick::test
