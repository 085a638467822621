#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace wick::render {

/// Draws frames through the OpenGL ES 3 context that is current, and must be destroyed before that context is.
/// Drawing changes no game state: a run is the same whether or not it is drawn.
class Renderer {
public:
    enum class Output {
        Window,     // the context's own surface, which needs neither depth nor multisampling
        Offscreen,  // a buffer of the renderer's, for `ReadPixels`
    };

    explicit Renderer(Output output);
    ~Renderer();

    /// The cameras of the loaded scenes, then `overlay` above them, at the size of the screen.
    void DrawFrame(const DrawList& overlay);
    /// The frame just drawn. With a window, call it before the buffers are swapped.
    Image ReadPixels();
    /// Waits until the frame is really drawn: for timing.
    void Finish();

    std::string DeviceName() const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace wick::render
