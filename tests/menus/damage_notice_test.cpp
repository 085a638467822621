/*
 * Plants damaged or unreadable files in a temporary folder, starts whole game sessions on it, and
 * looks for the notice among the visible widgets. The progress files go in before the session is
 * built, because the session is handed the folder in its options. Both tests then walk the
 * first-run screens to the main menu, where the notice is due. The first goes on to dismiss it,
 * leave the menu and come back, and restart on the same folder.
 */
#include "app/folders.h"
#include "menus/menus_fixture.h"
#include "support/engine/planted_files.h"

namespace wick::test {
namespace {

using game::CurrentScreen;

constexpr int kFramesToSettle = 20;

// Looks for the words within a widget's text, so a case needs to give only a telling phrase of the
// notice and not its full wording.
bool ShowsWords(std::string_view words) {
    return std::ranges::any_of(ui::VisibleWidgets(),
                               [&](const ui::VisibleWidget& widget) { return Contains(widget.text, words); });
}

// The player is told once, on the first menu screen, and not under the age gate where the words would be missed.
TEST(DamageNotice, ADamagedStoreIsToldOnceOnTheFirstMenuScreen) {
    const struct {
        const char* damage;
        std::map<std::string, std::string> files;
        std::optional<std::string> settings;  // the device settings file, read as the desktop game reads it
        const char* words;
    } cases[] = {
        {"progress and its spare",
         {{"prefs.json", "{\"int\": {"}, {"prefs.json.bak", "["}},
         std::nullopt,
         "career starts afresh"},
        {"the plug-in store", {{"fennicgames/VKPlayerPref.bin", "?"}}, std::nullopt, "has been reset"},
        {"the device settings", {}, R"({"language": )", "usual settings are used"},
    };
    for (const auto& [damage, files, settings, words] : cases) {
        SCOPED_TRACE(damage);
        // A new folder for each case keeps the damage of one, and whatever its session saved, out
        // of the next.
        const TemporaryFolder folder;
        for (const auto& [name, bytes] : files) ASSERT_TRUE(WriteFileSafely(folder.Path() / name, bytes));
        playtest::SessionOptions options;
        options.dataFolder = folder.Path();
        options.lowestPrinted = Log::Level::Fault;
        playtest::Session session(options);
        const std::filesystem::path settingsFile = folder.Path() / "config/settings.json";
        // Only the last case plants this file. In the others the settings are applied from a path
        // where this test wrote nothing, and their notice must still be the one for the damaged
        // store.
        if (settings) ASSERT_TRUE(WriteFileSafely(settingsFile, *settings));
        app::ApplyDeviceSettings(settingsFile);
        const auto press = [&](std::initializer_list<std::string_view> widgets) {
            for (const std::string_view widget : widgets) {
                session.Press(widget);
                session.Step(kFramesToSettle);
            }
        };

        ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::LEGAL_AGREEMENT; }));
        session.Step(kFramesToSettle);
        EXPECT_FALSE(ShowsWords(words));
        press({"Earlier", "Confirm", "Accept", "Claim"});
        ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::MAIN_MENU; }));
        session.Step(kFramesToSettle);
        EXPECT_TRUE(ShowsWords(words));

        // Three chances for the notice to come back are tried in turn: after its own OK, on
        // returning from Quick Match, and after a restart.
        press({"OK"});
        EXPECT_FALSE(ShowsWords(words));
        press({"Quick Match"});
        session.Back();
        ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::MAIN_MENU; }));
        session.Step(kFramesToSettle);
        EXPECT_FALSE(ShowsWords(words));

        session.Restart();
        // The main menu has to come up here without a press, so the answers given on the first-run
        // screens must have been kept in spite of the damage.
        ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::MAIN_MENU; }));
        session.Step(kFramesToSettle);
        EXPECT_FALSE(ShowsWords(words));
        EXPECT_EQ(Log::FaultCount(), 0);
    }
}

// Progress that another user's restore left unreadable is not lost, and the player is told why nothing is saved.
TEST(DamageNotice, ProgressThatCannotBeReadForNowIsToldWithItsCause) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.json";
    ASSERT_TRUE(WriteFileSafely(file, R"({"int": {"coins": 1600}})"));
    // The permissions are taken away only after the write, which they would otherwise prevent. The
    // content is sound JSON, so the trouble is access alone and not damage.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // A superuser can read a file whatever its mode says, and if the progress were read after all
    // there would be no notice to find. Declared before the session, this object also outlives it.
    const ObeyingFileModes obeying;
    playtest::SessionOptions options;
    options.dataFolder = folder.Path();
    options.lowestPrinted = Log::Level::Fault;
    playtest::Session session(options);
    ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::LEGAL_AGREEMENT; }));
    for (const std::string_view widget : {"Earlier", "Confirm", "Accept", "Claim"}) {
        session.Press(widget);
        session.Step(kFramesToSettle);
    }
    ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::MAIN_MENU; }));
    session.Step(kFramesToSettle);
    // The cause and the consequence are looked for separately, so they may stand in one widget or
    // in two.
    EXPECT_TRUE(ShowsWords("could not be read (permission denied)"));
    EXPECT_TRUE(ShowsWords("nothing in this game will be saved over it"));
}

}  // namespace
}  // namespace wick::test
