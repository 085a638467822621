// Bakes the grounds: the textures that they share, and for each plan in art/grounds its meshes and its card.

#include <fmt/format.h>

#include "bake/common/baker.h"
#include "builders.h"
#include "card.h"
#include "engine/base/text.h"
#include "paintings.h"

namespace wick::bake {
namespace {

namespace fs = std::filesystem;

fs::path PictureFile(const Folders& folders, std::string_view asset) {
    return folders.assets / (std::string(asset) + ".png");
}

// The picture's folder is made first, because the converter is only given a path to write to.
void Rasterise(const fs::path& drawing, const fs::path& picture) {
    fs::create_directories(picture.parent_path());
    RunTool({"rsvg-convert", "--output", picture.string(), drawing.string()});
}

// The jobs write different files, so they can run in any order. They hold references to the locals
// of this function, so InParallel has to finish them all before it returns.
void BakeSharedTextures(const Folders& folders) {
    const auto write = [&](std::string_view asset, const render::Image& image) {
        WriteAsset(PictureFile(folders, asset), render::EncodePng(image));
    };
    const std::function<void()> jobs[] = {
        [&] {
            const CrowdSheet crowd = PaintCrowd();
            write(ground::TexturePath(ground::kCrowd), crowd.picture);
            write(ground::kCrowdMask, crowd.mask);
        },
        [&] { write("Grounds/lens_dirt", PaintLensDirt()); },
        [&] { write("Grounds/colour_grade", PaintColourGrade()); },
        [&] { write(ground::kClouds, PaintClouds()); },
        [&] { write(ground::TexturePath(ground::kPitch), PaintPitch()); },
        [&] { write(ground::TexturePath(ground::kGrass), PaintGrass()); },
        [&] { write(ground::TexturePath(ground::kTrees), PaintTrees()); },
        [&] { write(ground::TexturePath(ground::kGlow), PaintGlow()); },
        [&] { write(ground::TexturePath(ground::kWindows), PaintLitWindows()); },
        [&] {
            for (const unsigned surface : {ground::kLogo, ground::kBoards, ground::kGlazing, ground::kFacade}) {
                const fs::path picture = PictureFile(folders, ground::TexturePath(surface));
                // A drawing shares its picture's file name, apart from the extension, so renaming
                // a texture means renaming its SVG too.
                Rasterise(folders.Art() / "grounds" / picture.filename().replace_extension(".svg"), picture);
            }
        },
    };
    InParallel(std::size(jobs), [&](std::size_t job) { jobs[job](); });
}

/// The scoreboard carries the ground's name.
void BakeFittings(const Folders& folders, const std::string& name) {
    const fs::path picture = PictureFile(folders, ground::TexturePath(ground::kFittings, name));
    // The filled-in drawing lies beside the picture under the same name until it has been
    // converted. Grounds are baked in parallel, so that name has to differ from ground to ground.
    const fs::path drawing = fs::path(picture).replace_extension(".svg");
    WriteAsset(drawing, ReplaceAll(ReadSource(folders.Art() / "grounds/fittings.svg"), "{name}", name));
    Rasterise(drawing, picture);
    fs::remove(drawing);
}

// The steps add to one shared model. Towers and stands both send their flares through AddGlow to
// `ground.night`, so the two end up in the same mesh.
GroundModel Build(const GroundPlan& plan) {
    GroundModel ground;
    BuildField(plan, ground.field);
    BuildBoundary(plan, ground);
    BuildStands(plan, ground);
    BuildTowers(plan.towers, ground);
    for (const LandmarkPlan& landmark : plan.landmarks) BuildLandmark(landmark, ground);
    BuildSurroundings(plan, ground);
    return ground;
}

void WriteMeshes(const Folders& folders, const std::string& name, const GroundModel& ground) {
    const auto write = [&](const std::string& part, const Model& model) {
        WriteAsset(folders.assets / (ground::AssetPath(name, part) + ".mesh"), render::EncodeMesh({{model.ToMesh()}}));
    };
    write("field", ground.field);
    write("land", ground.land);
    write("night", ground.night);
    // Stands and crowd are split by wedge into meshes of their own, "stands0", "crowd0" and so on.
    // Whatever loads them has to build the same names.
    for (int wedge = 0; wedge < ground::kWedgeCount; ++wedge) {
        write(fmt::format("stands{}", wedge), ground.stands[wedge]);
        write(fmt::format("crowd{}", wedge), ground.crowd[wedge]);
    }
}

CardTextures ReadTextures(const Folders& folders, const std::string& name) {
    const auto read = [&](std::string_view asset) {
        // A surface without a texture has an empty path and gets a blank image, which keeps
        // `surfaces` indexed by surface number.
        return asset.empty() ? render::Image() : render::DecodeImage(ReadSource(PictureFile(folders, asset))).value();
    };
    CardTextures textures{.crowdMask = read(ground::kCrowdMask), .clouds = read(ground::kClouds)};
    for (unsigned surface = 0; surface < ground::kSurfaceCount; ++surface)
        textures.surfaces[surface] = read(ground::TexturePath(surface, name));
    return textures;
}

// The plan's file name without its extension becomes the ground's name, so "oval.json" gives files
// named for "oval" and fittings that read "oval".
void BakeGround(const Folders& folders, const fs::path& planFile) {
    const std::string name = planFile.stem().string();
    const auto plan = FromJsonText<GroundPlan>(ReadSource(planFile));
    const GroundModel ground = Build(plan);
    // This has to come before the card, since ReadTextures loads the finished fittings from disk.
    BakeFittings(folders, name);
    WriteMeshes(folders, name, ground);
    WriteAsset(PictureFile(folders, ground::CardPath(name)),
               render::EncodePng(PaintCard(plan, ground, ReadTextures(folders, name))));
}

void BakeGrounds(const Folders& folders) {
    // The shared textures have to be on disk before any ground starts, because each card reads the
    // crowd mask, the clouds and the surfaces back from their files.
    BakeSharedTextures(folders);
    const std::vector<fs::path> plans = FilesIn(folders.Art() / "grounds", ".json");
    InParallel(plans.size(), [&](std::size_t i) { BakeGround(folders, plans[i]); });
}

}  // namespace
}  // namespace wick::bake

int main(int argc, char** argv) {
    return wick::bake::RunBaker(argc, argv, wick::bake::BakeGrounds);
}
