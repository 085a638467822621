#pragma once

#include <memory>

namespace wick::render {

/// What the graphics back end keeps for a texture or a mesh. It dies with its owner.
struct DeviceCopy {
    virtual ~DeviceCopy() = default;
};

/// Filled on first drawing, which is no change to the owner: hence the mutable member.
struct DeviceCopySlot {
    mutable std::unique_ptr<DeviceCopy> copy;
};

}  // namespace wick::render
