#pragma once

#include <memory>
#include <string>
#include <utility>

namespace wick::render {
class Texture;
}

namespace wick::ui {

/// A picture for a widget: a packed one named by its asset path, which is looked up when first drawn, or a texture.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string path) : path_(std::move(path)) {}
    Sprite(std::shared_ptr<render::Texture> texture) : texture_(std::move(texture)) {}

    explicit operator bool() const { return !path_.empty() || texture_; }
    bool operator==(const Sprite& other) const {
        return path_ == other.path_ && (!path_.empty() || texture_ == other.texture_);
    }

    const std::string& Path() const { return path_; }
    /// None when the picture is missing, which is logged once.
    const std::shared_ptr<render::Texture>& Texture() const;

private:
    std::string path_;
    mutable std::shared_ptr<render::Texture> texture_;
};

}  // namespace wick::ui
