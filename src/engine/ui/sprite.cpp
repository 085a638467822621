#include "engine/ui/sprite.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/render/texture.h"

namespace wick::ui {
namespace {

// The interface's pictures are few and come back often, so they are kept for the run.
struct PackedPictures {
    std::map<std::string, render::TexturePtr> byPath;
};

}  // namespace

const render::TexturePtr& Sprite::Texture() const {
    if (texture_ || path_.empty()) return texture_;

    const auto [entry, isNew] = PerRun<PackedPictures>().byPath.try_emplace(path_);
    if (isNew) {
        entry->second = render::Texture::Load(path_);
        if (!entry->second) Log::Error("The picture {} is missing", path_);
    }
    return texture_ = entry->second;
}

}  // namespace wick::ui
