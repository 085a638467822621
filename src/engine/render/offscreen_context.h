#pragma once

#include <memory>

namespace wick::render {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when the machine has no driver for it.
    OffscreenContext();
    ~OffscreenContext();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace wick::render
