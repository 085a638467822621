// Solves the key poses of art/clips into motions, frame by frame, and writes the clip tables that go with them.

#include "bake/clips/clip_tables.h"
#include "bake/common/baker.h"

namespace wick::bake {
namespace {

void BakeAll(const Folders& folders) {
    const BodyPlan plan(folders.Art() / "cast/skeleton.txt");
    const auto files = FilesIn(folders.Art() / "clips", ".poses");
    std::vector<std::vector<BakedClip>> byFile(files.size());
    InParallel(files.size(), [&](std::size_t i) { byFile[i] = BakeClips(files[i], plan); });

    std::vector<BakedClip> clips;
    for (auto& ofFile : byFile) std::ranges::move(ofFile, std::back_inserter(clips));
    anim::MotionLibrary library{.skeleton = plan.skeleton};
    for (const BakedClip& clip : clips) library.motions[clip.name] = std::make_shared<const anim::Motion>(clip.motion);

    WriteAsset(folders.assets / "Cast/people.motions", anim::EncodeMotions(library));
    WriteClipTables(clips, folders.assets);
}

}  // namespace
}  // namespace wick::bake

int main(int argc, char** argv) {
    return wick::bake::RunBaker(argc, argv, wick::bake::BakeAll);
}
