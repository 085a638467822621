/*
 * Keeps one current hint and draws it as a hand picture, a label or both. ShowHelpFor1 looks the
 * hint up in a fixed table and keeps a pointer to its row, which TutorialGUI reads at each call.
 */
#include "screens/unbound/tutorial.h"

#include "menus/gui.h"

namespace wick::game {

struct Tutorial::Hint {
    TUTORIAL id;
    std::optional<Vec2> hand;
    std::string_view label;
    Rect labelArea{407, 316, 350, 50};
    int fontSize = 14;
};

void Tutorial::ShowHelpFor1(TUTORIAL hint) {
    using enum TUTORIAL;
    // Static, because shown points into the table after the method has returned. Rows without an
    // area or size of their own take the defaults of Hint.
    static constexpr Hint kHints[] = {
        {TAP_TO_CONTINUE, std::nullopt, "TAP TO CONTINUE", {407, 300, 180, 35}, 16},
        {BALL_CURSOR, Vec2{460, 340}, "Hold and move this cursor to set pitch marker"},
        {BOWLING_SPEED, Vec2{3, 513}, "Tap to set bowling speed"},
        {BOWLING_DIRECTION, Vec2{52, 523}, "Tap to set Spin direction"},
        {BOWLING_SIDE_CHANGE, Vec2{12, 360}},
        {FIELD_POSITION_LEFT, Vec2{725, 412}},
        {FIELD_POSITION_RIGHT, Vec2{878, 412}},
        {BATTING_LEFT_ARROW, Vec2{152, 250}},
        {BATTING_RIGHT_ARROW, Vec2{740, 250}},
        {BATTING_LOFT, Vec2{11, 227}},
        {BATTING_SWIPE_CONTROL, Vec2{0, 0}},
    };
    currentTutorial = hint;
    showTutorial = hint != NONE;
    if (!showTutorial) shown = nullptr;
    // NONE has no row, so the pointer cleared above stays null and drawing stops.
    if (const Hint* found = std::ranges::find(kHints, hint, &Hint::id); found != std::end(kHints)) shown = found;
}

void Tutorial::TutorialGUI() const {
    if (!shown) return;
    if (shown->hand) gui::DrawTexture(shown->hand->x, shown->hand->y, 85, 120, IMAGE_TYPE::TEX_TUTORIAL);
    const Rect area = shown->labelArea;
    if (!shown->label.empty())
        gui::Label(area.x, area.y, area.width, area.height, shown->label, shown->fontSize, color);
}

}  // namespace wick::game
