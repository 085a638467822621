/*
 * Keeps the screens' tables across scene changes and hands out rows by copy, so callers hold no
 * pointer into them.
 */
#include "core/data_manager.h"

namespace wick::game {

void DataManager::OnCreate() {
    node().KeepAcrossScenes();
}

CountryInfo DataManager::Country(eTeam team) {
    const CountryInfo* row = Instance()->dataHandler_Obj.GetContryInfo(team);
    return row ? *row : CountryInfo{};
}

}  // namespace wick::game
