#pragma once

#include "engine/scene/node.h"
#include "match/delivery/finger_latch.h"

namespace wick::game {

// Lets the player drag the pitching cursor: across the screen for line, up and down for length.
class BallCursor : public Component, public FingerLatch {
public:
    static constexpr float kHeight = 0.05f;
    static constexpr float kMostX = 0.6f;
    static constexpr float kLeastZ = 5;

    static Ref<BallCursor> SharedInstance() { return FindShared<BallCursor>(); }

    // For every tick on which the player is placing the cursor.
    void BallCursorUpdate();
    void Disable() { node().SetActive(false); }
    Routine CheckForDoubleTap(float sec);

    float xLimit = 0;  // how far the cursor goes toward negative x
    float yLimit = 0;  // and toward the batsman

private:
    void HandleTouchEvent();
    void OnTouchBegan(Vec2 pointer);
    void OnTouchMoved(Vec2 pointer);
    Vec3 WorldPoint(Vec2 pointer) const;

    int mousecount = -1;  // 0 while the pointer is down

    // Taken when a drag begins.
    Vec3 Temp;         // the cursor's position
    Vec3 screenPoint;  // the same on the screen
    Vec3 offset;       // from the pointer to the cursor
};

// Plays the cursor's sprite sheet while it is being placed.
class Ball_Cursor_Animate : public Component {
public:
    int colCount = 5;
    int rowCount = 5;
    int rowNumber = 0;  // of the first cell
    int colNumber = 0;
    int totalCells = 25;
    int fps = 5;

private:
    void OnFirstFrame() override { ShowCell(); }
    void OnUpdate() override;
    void ShowCell();
};

}  // namespace wick::game
