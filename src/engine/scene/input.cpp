/*
 * Turns queued device events into touches that hold still for a whole frame. Push only queues;
 * BeginFrame ages the touches of the last frame, then applies events until one must wait for a
 * later frame. Each touch has an owner, starting as the world unless it belongs to a burst of
 * taps, and GUI code may claim it in its first frame. The pointer and touch queries show the game
 * what the world owns, and nothing while input is withheld.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <deque>

#include "engine/base/per_run.h"
#include "engine/scene/multi_touch.h"
#include "engine/scene/tap_burst.h"
#include "engine/scene/time.h"

namespace wick {
namespace {

using Kind = InputEvent::Kind;

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// `touches` holds every finger and `worldTouches` is a filtered copy, so any change of owner must
// be followed by FindWorldTouches. `queued` outlives a frame, whereas `events` lists what was
// applied in this one.
struct InputState {
    std::deque<InputEvent> queued;
    std::vector<InputEvent> events;
    std::vector<Touch> touches, worldTouches;
    Vec2 pointerPosition;
    int pointerFinger = 0;
    TapBurst burst;
    bool backKey = false, withheld = false, multiTouch = true;

    Touch* Find(int finger) {
        const auto touch = std::ranges::find(touches, finger, &Touch::finger);
        return touch == touches.end() ? nullptr : &*touch;
    }

    /// A phase must be seen for a frame before the next replaces it, however quick the tap.
    bool MustWait(const InputEvent& event) {
        // If Down and Up arrive together, frame 1 shows Began and leaves Up queued, frame 2 shows
        // Ended, and frame 3 removes the touch. A second press of the back key waits in the same
        // way.
        if (event.kind == Kind::BackKey) return backKey;
        const Touch* touch = Find(event.finger);
        return touch && (touch->phase == TouchPhase::Began || HasLifted(*touch));
    }

    void Apply(const InputEvent& event) {
        if (event.kind == Kind::BackKey) {
            backKey = true;
        } else if (Touch* touch = Find(event.finger)) {
            if (event.kind == Kind::Down) return;
            // Summed, since several moves may fall in one frame: from x 10 to 14 to 20 gives a
            // delta of 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = event.kind == Kind::Move ? TouchPhase::Moved
                           : event.kind == Kind::Up ? TouchPhase::Ended
                                                    : TouchPhase::Canceled;
            // A touch that the device cut off, as when the game goes to the background, was ended by a change and
            // not by the player: it makes no gesture of anyone's.
            if (event.kind == Kind::Cancel) touch->owner = TouchOwner::Nobody;
            if (event.kind != Kind::Move) burst.Lift(event.finger, Time::RealNow());
        } else {
            // A move or lift of an unknown finger is ignored, such as the rest of a touch whose
            // Down was refused below.
            if (event.kind != Kind::Down) return;
            // With multi-touch off, a new finger is taken only once the others have lifted; those
            // may still be listed for this frame.
            if (!multiTouch && !std::ranges::all_of(touches, HasLifted)) return;
            // The first finger on an empty screen is the pointer. If it lifts while a second stays
            // down, the second does not take over.
            if (touches.empty()) pointerFinger = event.finger;
            const bool inBurst = burst.Takes(event.finger, event.position, Time::RealNow());
            const TouchOwner owner = inBurst ? TouchOwner::Nobody : TouchOwner::World;
            touches.push_back({event.finger, TouchPhase::Began, event.position, {}, event.tapCount, owner});
        }
        // Follows the pointer finger whoever owns the touch, so PointerPosition also moves over
        // controls.
        if (event.kind != Kind::BackKey && event.finger == pointerFinger) pointerPosition = event.position;
        Note(event);
    }

    void DisownAll() {
        // Owners last until the touch is removed, so a held finger stays disowned while later
        // touches start afresh.
        for (Touch& touch : touches) touch.owner = TouchOwner::Nobody;
        FindWorldTouches();
    }

    void FindWorldTouches() {
        worldTouches.clear();
        std::ranges::copy_if(touches, std::back_inserter(worldTouches),
                             [](const Touch& touch) { return touch.owner == TouchOwner::World; });
    }

    /// A fast mouse must not tick the game faster than a finger: one move a frame is enough.
    void Note(const InputEvent& event) {
        const bool continuesMove = event.kind == Kind::Move && !events.empty() && events.back().kind == Kind::Move &&
                                   events.back().finger == event.finger;
        // The later move carries the newest position, and Apply has already added both to the
        // delta. Moves of two fingers in turn are all kept.
        if (continuesMove) events.pop_back();
        events.push_back(event);
    }
};

struct ScreenSize {
    int width = 1280, height = 720;
};

InputState& State() {
    return PerRun<InputState>();
}

// Null while input is withheld or when something other than the world owns the touch, so the
// pointer queries built on it are false together.
const Touch* Pointer() {
    const Touch* pointer = State().withheld ? nullptr : State().Find(State().pointerFinger);
    return pointer && pointer->owner == TouchOwner::World ? pointer : nullptr;
}

}  // namespace

void SetMultiTouchEnabled(bool enabled) {
    // Fingers already down stay; the setting is read when the next one lands.
    State().multiTouch = enabled;
}

const std::vector<Touch>& Input::Touches() {
    static const std::vector<Touch> none;
    return State().withheld ? none : State().worldTouches;
}

bool Input::PointerDown() {
    return Pointer() && Pointer()->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return Pointer() && !HasLifted(*Pointer());
}

bool Input::PointerUp() {
    return Pointer() && Pointer()->phase == TouchPhase::Ended;
}

bool Input::PointerUpOnAnything() {
    // Looks past the owner, unlike Pointer, so a lift from a control counts too; a cancelled touch
    // does not.
    const Touch* pointer = State().withheld ? nullptr : State().Find(State().pointerFinger);
    return pointer && pointer->phase == TouchPhase::Ended;
}

Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

bool Input::BackKeyDown() {
    return State().backKey && !State().withheld;
}

void Input::SetWithheld(bool withheld) {
    // What is shown over the game, or taken away from over it, is a change of screen, though not one that a tap made.
    if (std::exchange(State().withheld, withheld) != withheld) State().DisownAll();
}

bool Input::IsWithheld() {
    return State().withheld;
}

const std::vector<InputEvent>& Input::Events() {
    return State().events;
}

TouchOwner Input::OwnerOf(int finger) {
    const Touch* touch = State().Find(finger);
    return touch ? touch->owner : TouchOwner::Nobody;
}

void Input::Claim(int finger, TouchOwner owner) {
    Touch* touch = State().Find(finger);
    // The first claim wins, and only in the frame in which the touch began; after that its owner
    // can change only to nobody.
    if (!touch || touch->phase != TouchPhase::Began || touch->owner != TouchOwner::World) return;
    touch->owner = owner;
    State().FindWorldTouches();
}

void Input::Disown() {
    InputState& state = State();
    for (const Touch& touch : state.touches) {
        const bool tappedControl = touch.owner == TouchOwner::Canvas || touch.owner == TouchOwner::Immediate;
        // Must come before DisownAll, which wipes the owners that tell a tap on a control from
        // others.
        if (touch.phase == TouchPhase::Ended && tappedControl) state.burst.Begin(touch.position, Time::RealNow());
    }
    state.DisownAll();
}

void Input::Push(const InputEvent& event) {
    State().queued.push_back(event);
}

void Input::BeginFrame() {
    InputState& state = State();
    state.events.clear();
    state.backKey = false;
    // Touches that lifted in the last frame go now, having been seen for one frame. This precedes
    // the queue, so the same finger can land again at once.
    std::erase_if(state.touches, HasLifted);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Stops at the first event that must wait instead of passing over it, so events keep their
    // order, even those of other fingers behind it.
    for (; !state.queued.empty() && !state.MustWait(state.queued.front()); state.queued.pop_front()) {
        state.Apply(state.queued.front());
    }
    state.FindWorldTouches();
}

void Input::CancelTouches() {
    // Pending events are dropped so that the cancellations come first. One for a touch that has
    // already lifted finds no touch in the next BeginFrame and does nothing.
    State().queued.clear();
    for (const Touch& touch : State().touches) Push({Kind::Cancel, touch.finger, touch.position});
}

GuiEvent& GuiEvent::Current() {
    return PerRun<GuiEvent>();
}

int Screen::Width() {
    return PerRun<ScreenSize>().width;
}

int Screen::Height() {
    return PerRun<ScreenSize>().height;
}

void Screen::SetSize(int width, int height) {
    // At least one pixel each way, so no one who divides by the width or height meets a zero.
    PerRun<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace wick
