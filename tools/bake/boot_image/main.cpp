// Packs the boot backdrop, which the pictures' baker has drawn, as the JPEG that the device shows at start-up.

#include "bake/common/baker.h"
#include "engine/render/image.h"

int main(int argc, char** argv) {
    using namespace wick;
    return bake::RunBaker(argc, argv, [](const bake::Folders& folders) {
        const auto backdrop = render::DecodeImage(bake::ReadSource(folders.assets / "ui/backdrops/boot.png"));
        bake::WriteAsset(folders.assets / "VarnockGamesPlugins/native_bg_image.jpg",
                         render::EncodeJpeg(backdrop.value()));
    });
}
