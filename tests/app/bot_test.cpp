#include <gtest/gtest.h>

#include <fstream>

#include "playtest/bot/bot.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

std::string PackedTexts(const std::string& name) {
    std::ifstream in(Assets::Root() / "VarnockGamesData/game_variable_api_files/cdn_files/localization" / name);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What a control says comes from a table of texts that the server may replace, so the bot finds the way to a match by
// the controls' names.
TEST(Bot, ReachesTheFirstBallWhateverTheServersTextsCallTheControls) {
    const std::string texts = PackedTexts("LocalizationLiteCSV.csv");
    ASSERT_TRUE(Contains(texts, "\"QUICK MATCH\""));
    TestGame game({.downloads = {{"localization/LocalizationLiteCSV.csv",
                                  ReplaceAll(texts, "\"QUICK MATCH\"", "\"QUICLENGES\"")}}});
    ASSERT_TRUE(game.Shows("QUICLENGES"));
    EXPECT_TRUE(playtest::Bot(game.session, {}).PlayToFirstBall());
}

}  // namespace
}  // namespace wick::test
