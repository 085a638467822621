/*
 * Adds the interface to a draw list from back to front: the canvases below the immediate-mode
 * order, then the immediate items, then the remaining canvases. Each canvas is laid out as it is
 * drawn, and each box or item is painted within its own clip.
 */
#include "engine/ui/drawing.h"

#include "engine/ui/canvas.h"
#include "engine/ui/font/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate.h"
#include "engine/ui/painter.h"

namespace wick::ui {
namespace {

void DrawCanvas(Canvas& canvas, render::DrawList& list) {
    for (const Placed& placed : canvas.Arrange()) {
        // Only this box is skipped. Its children have entries of their own, so a child that
        // reaches outside an unclipped parent still shows.
        if (placed.tint.a <= 0 || IsEmpty(placed.Visible())) continue;
        Painter painter(list, placed.placement, placed.tint, placed.restingScale);
        list.PushClip(placed.clip);
        ForEachWidget(placed.box->node(), [&](Widget& widget) { widget.Draw(painter, placed.box->area.Size()); });
        list.PopClip();
    }
}

void DrawItem(const immediate::Item& item, render::DrawList& list) {
    Painter painter(list, {item.rect.Min()}, kWhite, 1);
    list.PushClip(item.clip);
    if (const render::TexturePtr& texture = item.picture.Texture()) {
        Rect area{0, 0, item.rect.width, item.rect.height};
        // A round button stays round in any window.
        const Vec2 shape{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        // A 64 by 64 picture on a 200 by 100 control is drawn 100 by 100 in the middle. The touch
        // area keeps the full rectangle.
        if (item.isControl && shape.x > 0) area = FitInside(shape, area);
        painter.FillRect({area, item.color, item.color, texture});
    }
    if (!item.text.empty()) painter.Write(LayOutText(item.text, item.style, item.rect.Size()), item.style, item.color);
    list.PopClip();
}

}  // namespace

void Draw(render::DrawList& list) {
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->sortOrder < kImmediateOrder) DrawCanvas(*canvas, list);
    }
    std::vector<immediate::Item> items = immediate::Items();
    // The greatest depth is drawn first and so lies lowest. Equal depths keep the order of the
    // calls.
    std::ranges::stable_sort(items, std::greater{}, &immediate::Item::depth);
    for (const immediate::Item& item : items) DrawItem(item, list);
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->sortOrder >= kImmediateOrder) DrawCanvas(*canvas, list);
    }
}

}  // namespace wick::ui
