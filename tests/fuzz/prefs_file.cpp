// The player's stored settings, prefs.json, as the engine opens it at every start. A damaged file is set aside and the
// game goes on; whatever is read is written back so that the next start reads the same.

#include "scratch_run.h"

namespace {

using namespace wick;

// Asks for every stored key in each kind, as screens do with keys that may hold another kind.
void ReadEveryKey(const JsonValue& stored) {
    for (const auto& [section, values] : stored.AsObject()) {
        for (const auto& [key, value] : values.AsObject()) {
            Prefs::GetInt(key, -1);
            Prefs::GetFloat(key, -1);
            Prefs::GetString(key, "none");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ScratchRun run({{"prefs.json", std::string(fuzz::Bytes(data, size))}});
    const JsonValue loaded = Prefs::ToJson();
    ReadEveryKey(loaded);
    Prefs::SetInt("fuzz.touched", 1);  // a change, so that the file is written again
    Prefs::DeleteKey("fuzz.touched");
    run.Restart();
    fuzz::Expect(Prefs::ToJson() == loaded, "the settings changed between two starts");
    return 0;
}
