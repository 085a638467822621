#include "menus/damage_notice.h"

#include "core/navigation.h"
#include "engine/engine.h"

namespace wick::game {
namespace {

const char* Words(Loss loss) {
    switch (loss) {
        case Loss::Progress:
            return "Sorry Captain! Your saved progress was damaged and could not be read, so your career starts "
                   "afresh.";
        case Loss::Settings: return "Your settings file could not be read, so the usual settings are used.";
        case Loss::Records: return "Some of the game's saved data was damaged and has been reset.";
    }
    return "";
}

}  // namespace

void TellOfDamagedFiles() {
    const std::vector<Loss> losses = DamagedFiles::Take();
    if (losses.empty()) return;
    std::vector<std::string> lines;
    for (const Loss loss : losses) lines.emplace_back(Words(loss));
    ShowMessage(Join(lines, "\n"));
}

}  // namespace wick::game
