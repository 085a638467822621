/*
 * Builds the options screen: a column of tabs on the left, a sheet on the right, and one page per
 * tab, laid over the same area of that sheet. LayOutOptions is the entry point and hands the
 * Options component the tabs, pages and backgrounds that it works with later. The page builders in
 * the unnamed namespace are passed to it as plain function pointers, so they share one signature
 * and keep no state. The pages start hidden, and nothing here shows one of them.
 */
#include "menus/options.h"
#include "menus/settings_panel.h"
#include "menus/theme/page.h"
#include "menus/toggle_handler.h"

namespace wick::game {
namespace {

using namespace theme;
using Tab = ToggleHandler::ToggleType;

// An entry becomes one row of LayOutHelp, and its title doubles as the row's node name. The four
// rows of 112 take 448 units before gaps, and a fifth would add 112 more.
constexpr struct {
    const char *picture, *title, *text;
} kHelp[] = {
    {"ui/items/batsman", "BATTING",
     "Tap when you are ready. As the ball reaches you, swipe towards the gap, or press a shot button if you chose tap "
     "controls. The arrows move you across the crease, and LOFT goes over the top."},
    {"ui/items/stumps", "RUNNING",
     "After your shot, press RUN to set off. Press it again to turn back before the throw comes in."},
    {"ui/items/bowler", "BOWLING",
     "Choose your field and your side of the wicket. Drag the marker to where the ball should pitch and let go, then "
     "tap to fix the pace and the turn. Overfill the pace bar and it is a no-ball."},
    {"ui/items/chest", "COINS AND BOOSTERS",
     "Matches, challenges, the daily bonus and the wheel pay coins. Spend them on entry fees, grounds and boosters."},
};

constexpr struct {
    const char *role, *names;
} kCredits[] = {
    {"DESIGN, CODE, ART AND SOUND", "Pintora Games"},
    {"TYPEFACES", "Bebas Neue, Inter and Material Design Icons"},
    {"LIBRARIES", "SDL, FreeType, HarfBuzz, stb, GLM, fmt, JSON for Modern C++, libcurl, OpenSSL and zlib"},
    {"MADE WITH", "librsvg, meshoptimizer, SoX, Flite, FluidSynth and the FluidR3 sound font"},
};

constexpr const char* kAbout =
    "Limited-overs cricket in the palm of your hand. Bat and bowl for ten nations and eight cities at seven grounds, "
    "in quick matches, tournaments, challenges and live events.\n\n"
    "All players, badges and series are invented.";

void LayOutSettings(const View& page) {
    auto& settings = page.node().Add<SettingsPanel>();
    page.Column(10, Top, 28);
    const auto section = [&](const char* title) {
        page.Heading(title, title, 30).Tint(kAccent).Align(Left).Size(0, 44);
    };
    // The handler is bound to the whole bar, so a press beside the switch counts too. The name
    // ends at 24 + 220 = 244 and the note starts at 250. The note stops 150 short of the right
    // edge, where the switch takes up 18 + 104 = 122.
    const auto row = [&](const char* name, const char* note, void (SettingsPanel::*flip)()) {
        const View bar = page.Shape(name, kSteel.WithAlpha(0.55f)).Round(10).Size(0, 80).OnClick(settings, flip);
        bar.Heading("Name", ToUpper(name), 34).Align(Left).At(Left, 24, 0, 220, 40);
        bar.Label("Note", note, 20).Tint(kMuted).Align(Left).Fill(250, 0, 150, 0);
        return bar.Switch("Switch").At(Right, -18, 0, 104, 56);
    };
    section("SOUND");
    settings.m_MusicSlider = row("Music", "Off silences the whole game", &SettingsPanel::TogggleMusic);
    settings.m_SFXSlider = row("Effects", "", &SettingsPanel::ToggleSFX);
    section("BATTING CONTROLS");
    // Swipe and Tap run the same handler, while the panel keeps a separate switch for each.
    settings.m_SwipeSlider = row("Swipe", "Swipe where you want to hit", &SettingsPanel::ToggleSwipe);
    settings.m_TapSlider = row("Tap", "Press one of six shot buttons", &SettingsPanel::ToggleSwipe);
}

void LayOutHelp(const View& page) {
    page.Column(8, Centre, 22);
    for (const auto& [picture, title, text] : kHelp) {
        const View row = page.Group(title).Size(0, 112);
        row.Shape("Tile", kSteel).Round(12).At(Left, 0, 0, 104, 104).Picture("Picture", picture).Fill(6);
        // The words start at 126, which is 22 clear of the 104-wide tile.
        const View words = row.Group("Words").Fill(126, 0, 0, 0).Column(6, Left);
        words.Heading("Title", title, 30).Tint(kAccent).Align(Left).Size(0, 30);
        words.Label("Text", text, 19).Wrap().Align(TopLeft).Size(0, 0).FitHeight();
    }
}

void LayOutAbout(const View& page) {
    // The text below is fitted between its neighbours. The logo ends at 24 + 230 = 254 and the
    // text starts at 266, while the 76 kept free at the bottom clears the publisher's line, which
    // reaches 28 + 36 = 64 up.
    page.Picture("Logo", "ui/items/logo").At(Top, 0, 24, 300, 230);
    page.Label("Text", kAbout, 23).Wrap().Fill(80, 266, 80, 76);
    page.Heading("Publisher", "PINTORA GAMES", 32).Tint(kAccent).Band(Bottom, -28, 36);
}

void LayOutCredits(const View& page) {
    page.Column(30, Centre, 60);
    for (const auto& [role, names] : kCredits) {
        // The names wrap to a number of lines that is not known here, so the entry takes its
        // height from its content.
        const View entry = page.Group(role).Column(10).Size(0, 0).FitHeight();
        entry.Heading("Role", role, 32).Tint(kAccent).Size(0, 32);
        entry.Label("Names", names, 23).Wrap().Size(0, 0).FitHeight();
    }
}

}  // namespace

void LayOutOptions(Node& root) {
    auto& screen = root.Add<Options>();
    const Page page(root, "OPTIONS");
    page.AddBack();
    screen.m_BG = page.day;
    screen.m_BGNight = page.night;
    screen.m_VersionText = page.tools.Label("Version", "").Tint(kMuted).FitWidth();

    const View tabs = page.body.Group("Tabs").At(TopLeft, 0, 0, 260, 520).Column(12, Top);
    // Returns the handler rather than the view, because Options keeps its tabs as ToggleHandler
    // references.
    const auto tab = [&](const char* name, Tab kind) -> Ref<ToggleHandler> {
        return tabs.Tab(name, ToUpper(name)).Size(0, 72).node().Add<ToggleHandler>(kind);
    };
    // Settings is the tab to start from. PauseMenu::OnHelpClicked overwrites m_enabledButton to
    // choose Help instead.
    screen.m_enabledButton = screen.m_SettingButton = tab("Settings", Tab::SETTINGS);
    screen.m_HelpButton = tab("Help", Tab::HELP);
    screen.m_AboutUs = tab("About", Tab::ABOUTUS);
    screen.m_Credits = tab("Credits", Tab::CREDITS);
    page.body.Button("Privacy", "PRIVACY POLICY", Look::Secondary)
        .At(BottomLeft, 0, 0, 260, 60)
        .OnClick(Options::OpenUrl);

    // Starts 24 to the right of the 260-wide tabs.
    const View sheet = page.body.Panel("Sheet").Fill(284, 0, 0, 0);
    const auto tabPage = [&](const char* name, void (*layOut)(const View&)) {
        const View view = sheet.Group(name).Hidden();
        layOut(view);
        return view;
    };
    screen.Settings = tabPage("SettingsPage", LayOutSettings);
    screen.Help = tabPage("HelpPage", LayOutHelp);
    screen.AboutUs = tabPage("AboutPage", LayOutAbout);
    screen.Credits = tabPage("CreditsPage", LayOutCredits);
}

}  // namespace wick::game
