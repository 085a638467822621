#include "app/folders.h"
#include "menus/menus_fixture.h"

namespace wick::test {
namespace {

using game::CurrentScreen;

constexpr int kFramesToSettle = 20;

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
        const TemporaryFolder folder;
        for (const auto& [name, bytes] : files) ASSERT_TRUE(WriteFileSafely(folder.Path() / name, bytes));
        playtest::SessionOptions options;
        options.dataFolder = folder.Path();
        options.lowestPrinted = Log::Level::Fault;
        playtest::Session session(options);
        const std::filesystem::path settingsFile = folder.Path() / "config/settings.json";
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

        press({"OK"});
        EXPECT_FALSE(ShowsWords(words));
        press({"Quick Match"});
        session.Back();
        ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::MAIN_MENU; }));
        session.Step(kFramesToSettle);
        EXPECT_FALSE(ShowsWords(words));

        session.Restart();
        ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::MAIN_MENU; }));
        session.Step(kFramesToSettle);
        EXPECT_FALSE(ShowsWords(words));
        EXPECT_EQ(Log::FaultCount(), 0);
    }
}

}  // namespace
}  // namespace wick::test
