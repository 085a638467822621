#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace wick::device {

/// The game's window, with a current OpenGL ES 3 context. The mouse is a finger, and Escape the back key.
class Window {
public:
    enum class State { Shown, Minimised, Closed };

    /// Throws std::runtime_error when there is no display or no OpenGL ES 3.
    Window(int width, int height, bool fullscreen);

    /// Hands the player's input and the window's size to the engine. SIGINT and SIGTERM close it too.
    State PumpEvents();
    void Present();

private:
    struct Library {
        Library();
        ~Library();
    };

    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    State state = State::Shown;
    std::vector<int64_t> fingers;  // the system's ids; a finger's place here, plus one, is its number in the game
};

}  // namespace wick::device
