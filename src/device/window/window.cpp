/*
 * Opens the game's window with an OpenGL ES 3 context and turns SDL's events into the engine's
 * input. A Library must exist before a Window and outlast it, because it starts and quits SDL.
 * PumpEvents sets the screen size, handles the waiting events and returns the window's state, and
 * Present shows the finished picture. Mouse and fingers both end in PushTouch as fractions of the
 * window, so neither depends on the screen's density.
 */
#include "device/window/window.h"

#include <SDL.h>

#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/scene/input.h"

namespace wick::device {
namespace {

using Kind = InputEvent::Kind;

// Real fingers are numbered from 1, so the mouse never shares a number with one.
constexpr int kMouseFinger = 0;

/// `x` and `y` run from 0 to 1, from the top left.
void PushTouch(Kind kind, int finger, float x, float y) {
    // On a screen of 800 by 600, the fractions 0.25 and 0.5 become 200 and 300 before the flip.
    Input::Push({kind, finger, Screen::FlipY(Vec2{x, y} * Screen::Size())});
}

}  // namespace

Window::Library::Library() {
    // Mouse and fingers are read apart, so neither may be echoed as the other.
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Wickmere");

    // With no display SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        // The destructor does not run when a constructor throws, so SDL has to be shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(int width, int height, bool fullscreen)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow("Wickmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window there is no context either, so one check covers both failures.
    if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));

    // The minimum never exceeds the size asked for: a width of 1280 gives 480, a width of 400
    // gives 400.
    SDL_SetWindowMinimumSize(window.get(), std::min(width, 480), std::min(height, 270));
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::State Window::PumpEvents() {
    int width = 0, height = 0;
    // Taken in pixels and before the events, because PushTouch scales by the screen size.
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    Screen::SetSize(width, height);
    // Closed is final: no event is handled after it, so a restore still in the queue cannot undo
    // it.
    for (SDL_Event event; state != State::Closed && SDL_PollEvent(&event);) Handle(event);
    Application::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    return state;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: state = State::Closed; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) state = State::Minimised;
            // A minimised window can come back maximised, so both events count as shown.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                state = State::Shown;
            }
            break;
        case SDL_KEYDOWN:
            // Repeats are skipped, so a key held down goes back once.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                Input::Push({Kind::BackKey});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    // A motion event carries all the buttons held, a button event only the one that changed.
    // Movement without the left button is dropped, so the game sees drags but no hovering.
    if (moved ? !(event.motion.state & SDL_BUTTON_LMASK) : event.button.button != SDL_BUTTON_LEFT) return;

    // The mouse reports in window units, which on a dense screen are not pixels.
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    const auto x = static_cast<float>(moved ? event.motion.x : event.button.x);
    const auto y = static_cast<float>(moved ? event.motion.y : event.button.y);
    const Kind kind = moved ? Kind::Move : event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up;
    // In a window 800 units wide, x = 400 gives 0.5, which is pixel 800 if the screen has 1600.
    PushTouch(kind, kMouseFinger, x / static_cast<float>(width), y / static_cast<float>(height));
}

void Window::HandleFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad

    constexpr int64_t kFree = INT64_MIN;
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    // SDL's finger ids can be any number, so each finger gets a slot and the game sees the slot
    // plus 1. If the first of two fingers lifts, the next to land is finger 1 again. The list
    // grows only when no slot is free, so a finger going down does find one.
    if (kind == Kind::Down && std::ranges::count(fingers, kFree) == 0) fingers.push_back(kFree);
    const auto slot = std::ranges::find(fingers, kind == Kind::Down ? kFree : event.tfinger.fingerId);
    // A finger whose touch down was never seen has no slot, and its moves and its lift are
    // dropped.
    if (slot == fingers.end()) return;
    *slot = kind == Kind::Up ? kFree : event.tfinger.fingerId;
    PushTouch(kind, static_cast<int>(slot - fingers.begin()) + 1, event.tfinger.x, event.tfinger.y);
}

}  // namespace wick::device
