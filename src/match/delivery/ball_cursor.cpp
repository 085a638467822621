/*
 * Moves the pitching cursor with the pointer and plays its sprite sheet. BallCursorUpdate reads
 * the pointer on each tick: a press stores the cursor's position and its gap to the pointer, and
 * while the press lasts the cursor is placed from those stored values. A release ends the hold.
 * After its first frame the animation advances only in the SET_BALL_CURSOR state.
 */
#include "match/delivery/ball_cursor.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"

namespace wick::game {

void BallCursor::BallCursorUpdate() {
    if (render::Camera::Main()) HandleTouchEvent();
}

// A press always takes a new hold: the release of the last drag may have come after the length was confirmed.
void BallCursor::HandleTouchEvent() {
    if (Input::PointerDown()) {
        mousecount = 0;
        OnTouchBegan(Input::PointerPosition());
    } else if (!Input::PointerHeld()) {
        mousecount = -1;
        OnTouchReleased();
    } else if (mousecount == 0) {
        OnTouchMoved(Input::PointerPosition());
    }
}

Routine BallCursor::CheckForDoubleTap(float sec) {
    co_await Seconds(sec);
    StopAllRoutines();
}

Vec3 BallCursor::WorldPoint(Vec2 pointer) const {
    return render::Camera::Main()->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z});
}

void BallCursor::OnTouchBegan(Vec2 pointer) {
    Temp = node().Position();
    screenPoint = render::Camera::Main()->WorldToScreenPoint(Temp);
    offset = Temp - WorldPoint(pointer);
}

void BallCursor::OnTouchMoved(Vec2 pointer) {
    const Vec3 held = WorldPoint(pointer) + offset;
    // Height on the screen becomes length: with Temp.z at 6, dragging until held.y is 1.5 gives z
    // 7.5, if yLimit allows it.
    node().SetPosition({Clamp(held.x, -xLimit, kMostX), kHeight, Clamp(held.y + Temp.z, kLeastZ, yLimit)});
}

void Ball_Cursor_Animate::OnUpdate() {
    if (TheMatch().currentState == INGAME_STATES::SET_BALL_CURSOR) ShowCell();
}

void Ball_Cursor_Animate::ShowCell() {
    // At 5 frames a second, 2.7 seconds gives cell 13: column 3, row 2. Rows count from the top
    // but texture offsets from the bottom, so the offset is 0.6, 0.4.
    const int cell = static_cast<int>(Time::Now() * fps) % totalCells;
    const int column = cell % colCount + colNumber;
    const int row = cell / colCount + rowNumber;
    const Vec2 size{1.0f / static_cast<float>(colCount), 1.0f / static_cast<float>(rowCount)};

    render::Material& material = node().Get<render::MeshRenderer>()->OwnMaterial();
    material.mainTextureScale = size;
    material.mainTextureOffset = {static_cast<float>(column) * size.x, 1 - static_cast<float>(row + 1) * size.y};
}

}  // namespace wick::game
