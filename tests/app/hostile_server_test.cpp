#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "playtest/hostile_server.h"
#include "support/engine/test_engine.h"

namespace wick::test {
namespace {

using playtest::Headline;
using playtest::HostileServer;

std::filesystem::path PackedDataFiles() {
    return Assets::Root() / "VarnockGamesData/game_variable_api_files/cdn_files";
}

// A data file carries no address of the server, so that two servers can answer it alike.
std::string AskForModes(HostileServer& server, int start) {
    const std::string variables = server.SettingsFor(start, Headline::Mutated).at("gameVariableApiUrl");
    return net::Perform({.url = ReplaceAll(variables, "variables", "files/ModesData.txt")}).body;
}

TEST(HostileServer, AMutatedReplyHangsOnTheSeedTheStartAndHowOftenItWasAskedAlone) {
    const TestEngine engine;
    HostileServer first(5, PackedDataFiles()), second(5, PackedDataFiles()), otherSeed(6, PackedDataFiles());
    const std::string alone = AskForModes(first, 3);
    ASSERT_FALSE(alone.empty());

    AskForModes(second, 2);
    net::Perform({.url = second.SettingsFor(3, Headline::Mutated).at("gameVariableApiUrl")});
    EXPECT_EQ(AskForModes(second, 3), alone);
    EXPECT_NE(AskForModes(otherSeed, 3), alone);
    EXPECT_NE(AskForModes(first, 3), alone);  // asked again, it is mutated afresh
}

}  // namespace
}  // namespace wick::test
