// Packs the data files of resources/ as they are.

#include "bake/common/baker.h"

int main(int argc, char** argv) {
    using namespace wick::bake;
    return RunBaker(argc, argv, [](const Folders& folders) {
        const auto resources = folders.project / "resources";
        // The folder is optional; without it there is nothing to pack.
        if (!std::filesystem::exists(resources)) return;
        for (const auto& source : FilesIn(resources)) {
            const auto asset = folders.assets / source.lexically_relative(resources);
            if (IsStale(asset, {source})) WriteAsset(asset, ReadSource(source));
        }
    });
}
