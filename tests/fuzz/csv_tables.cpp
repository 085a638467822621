// A table of texts, as the menus merge a downloaded one over the packed ones: a damaged table is refused whole, and
// every term and language of one that is taken can be looked up and chosen.

#include <string_view>

#include "engine/ui/localisation.h"
#include "packed_seeds.h"
#include "scratch_run.h"

// Seeds as they are, besides the hand-written ones in corpus/.
constexpr std::string_view kPackedTables[] = {"localization/LocalizationCSV.csv",
                                              "localization/LocalizationLiteCSV.csv"};

// NOLINTNEXTLINE(readability-non-const-parameter): the signature is the fuzzing engine's.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    wick::fuzz::MakeSeedsIfAsked(*argc, *argv, kPackedTables, wick::fuzz::SeedForm::kAsPacked);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace wick::ui;
    const std::string_view csv = wick::fuzz::Bytes(data, size);
    wick::fuzz::ScratchRun run;
    localisation::Merge("Key,English\nplay,PLAY\n");
    const bool taken = !localisation::Merge(csv).has_value();
    const auto rows = localisation::ParseCsv(csv);
    wick::fuzz::Expect(!taken || rows, "a table that does not parse was taken");
    if (!taken) {
        wick::fuzz::Expect(localisation::Translate("play") == "PLAY", "a refused table changed a term");
        return 0;
    }
    for (const localisation::Row& row : *rows) {
        for (const std::string& language : rows->front()) {
            localisation::SetLanguage(language);
            localisation::Translate(row.front());
        }
    }
    return 0;
}
