// Makes the people and the props of art/cast: their meshes, and the textures of their clothes and skins.

#include "bake/cast/assembly.h"
#include "bake/cast/wardrobe.h"

namespace wick::bake {
namespace {

void BakeMeshes(const Folders& folders) {
    const BodyPlan plan(folders.Art() / "cast/skeleton.txt");
    const ShapeFile shapes(folders.Art() / "cast/models.shapes", plan);

    std::vector<PartLevels> surfaces(shapes.parts.size());
    InParallel(surfaces.size(), [&](std::size_t i) { surfaces[i] = MeshPart(shapes.parts[i]); });
    InParallel(shapes.models.size(), [&](std::size_t i) {
        const Model& model = shapes.models[i];
        WriteAsset(folders.assets / "Cast" / (model.name + ".mesh"),
                   render::EncodeMesh(Assemble(model, shapes, surfaces, plan.skeleton)));
    });
}

}  // namespace
}  // namespace wick::bake

int main(int argc, char** argv) {
    using namespace wick::bake;
    return RunBaker(argc, argv, [](const Folders& folders) {
        BakeMeshes(folders);
        BakeWardrobe(folders);
    });
}
