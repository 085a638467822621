// Packs each JSON file of art/secrets in the plug-in library's envelope, under the default key pair.

#include "bake/common/baker.h"
#include "engine/base/json.h"
#include "plugins/cipher/codecs.h"
#include "plugins/cipher/key_pairs.h"

int main(int argc, char** argv) {
    using namespace wick::bake;
    using namespace wick::plugins;
    return RunBaker(argc, argv, [](const Folders& folders) {
        const KeyPair pair{std::string(kLibraryKey.defaultValue), std::string(kLibraryIv.defaultValue)};
        const auto secrets = folders.Art() / "secrets";
        for (const auto& source : FilesIn(secrets, ".json")) {
            const std::string json = wick::JsonValue::Parse(ReadSource(source)).Dump();
            WriteAsset(folders.assets / source.lexically_relative(secrets).replace_extension(".txt"),
                       codec::ToBase64(codec::EncryptAesCbc(json, pair)));
        }
    });
}
