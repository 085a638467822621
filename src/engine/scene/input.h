#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

namespace wick {

// Positions here are in pixels from the bottom left of the screen.

/// One thing that the player did, in the order it happened.
struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, BackKey };

    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position;
    int tapCount = 1;
};

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// What a touch belongs to: what its press landed on, from the top down, until it ends.
/// - `World`: nothing of the interface, so the scene below it, which reads the touches of `Input`.
/// - `Canvas`: a box of a canvas that takes touches or blocks them.
/// - `Immediate`: a control of the immediate-mode layer, as it was last drawn.
/// - `Nobody`: the touch was down when a screen or pop-up came or went, or is a later tap of a burst whose first
///   changed the screen, so nothing after that change takes it; or the device cancelled it, so that it ends as no
///   tap or swipe of anyone's.
NAMED_ENUM(TouchOwner, World, Canvas, Immediate, Nobody);

/// A finger in this frame. Every touch is seen as Began in one frame and as Ended or Canceled in a later one; a
/// cancelled one belongs to nobody, so the world sees it go without an end.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position, deltaPosition;
    int tapCount = 1;
    TouchOwner owner = TouchOwner::World;
};

/// The touches, the pointer and the back key as the scene below the interface sees them: only the touches that
/// belong to the world. Every answer holds for the whole frame, unless a touch changes hands in it. The pointer is
/// the first finger down.
struct Input {
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    /// The pointer's release, whatever its press landed on: for a hint that waits for a tap on a control.
    static bool PointerUpOnAnything();
    /// Where it is, or last was.
    static Vec2 PointerPosition();
    static bool BackKeyDown();

    /// While withheld, as behind an advert, all of the above say that nothing is happening.
    static void SetWithheld(bool withheld);
    static bool IsWithheld();
    /// This frame's events, even while withheld, whoever their touches belong to.
    static const std::vector<InputEvent>& Events();

    /// Whoever it belongs to; `Nobody` for a finger that is not down.
    static TouchOwner OwnerOf(int finger);
    /// For the touch router: the press of this finger, begun in this frame, landed on `owner`.
    static void Claim(int finger, TouchOwner owner);
    /// For whatever changes the screen or opens or closes a pop-up: every touch down now belongs to nobody until it
    /// ends, so that its release reaches nothing that came after it. When a tap on a control has just ended, so do
    /// the quick taps that follow it there, however many, as one burst with it (`TapBurst`).
    static void Disown();

    /// For the window and playtest: the event is seen in the next frame.
    static void Push(const InputEvent& event);
    /// For the Engine.
    static void BeginFrame();
    static void CancelTouches();
};

/// Why Component::OnGui is being called. A frame has one Layout event, then one for each input event, then one Paint,
/// whether or not anything is drawn.
struct GuiEvent {
    enum class Type { Layout, Input, Paint };

    Type type = Type::Layout;
    InputEvent input;   // for Type::Input
    bool used = false;  // a control has taken the input

    static GuiEvent& Current();
};

struct Screen {
    /// In pixels; they follow the window.
    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static void SetSize(int width, int height);
    /// Between pixels from the top left and from the bottom left, either way.
    static Vec2 FlipY(Vec2 position) { return {position.x, Size().y - position.y}; }
};

}  // namespace wick
