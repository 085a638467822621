/*
 * Writes the carousel's settings and its list of games as JSON, each under a fixed file name in
 * the given folder, and answers whether the write succeeded.
 */
#include "ads/more_games/game_info.h"

#include "engine/storage/files.h"

namespace wick::game {

bool VKMoreGameConfig::SaveJson(const std::filesystem::path& assetPath) const {
    return static_cast<bool>(WriteFileSafely(assetPath / "MoreGameConfig.txt", ToJson(*this).Dump(2)));
}

bool GameInfoSo::SaveJson(const std::filesystem::path& assetPath) const {
    return static_cast<bool>(WriteFileSafely(assetPath / "MoreGameInfo.txt", ToJson(*this).Dump(2)));
}

}  // namespace wick::game
