#pragma once

#include <filesystem>

#include "bake/cast/solid.h"

namespace wick::bake {

/// One mesh to write.
struct Model {
    struct Piece {
        int part;
        bool mirrored;  // the part's reflection, on the bones of the other side
    };

    std::string name;
    bool skinned = true;
    std::vector<Piece> pieces;
};

struct ShapeFile {
    /// The words of such a file are explained in docs/authoring.md.
    ShapeFile(const std::filesystem::path& file, const BodyPlan& plan);

    std::vector<Part> parts;
    std::vector<Model> models;
};

}  // namespace wick::bake
