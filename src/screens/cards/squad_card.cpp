/*
 * Builds and fills the parts that the batting and the bowling card have in common. LayOut makes
 * the head, two sets of captions and the empty `content` band. ShowFigures writes into the head's
 * texts and AddRow puts rows into the band, so LayOut has to run before either. The free functions
 * furnish a row, and they place a figure by the same CardColumn as its caption, which keeps the
 * two in line.
 */
#include "screens/cards/squad_card.h"

#include "match/control/in_game_controller.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr float kHeadHeight = 72, kCaptionsHeight = 34;
constexpr float kRowWidth = 592, kRowsHeight = 414, kRowGap = 6;
constexpr int kRowsInColumn = 6;  // so that a row is tall enough for a thumb
constexpr float kNameInset = 20;

}  // namespace

void SquadCard::LayOut(const View& area, const char* nameCaption, std::span<const CardColumn> columns) {
    area.Panel("Sheet").Fill(-14, -4, -14, -8);
    const View head = area.Group("Head").Band(Top, 0, kHeadHeight);
    m_CountryFlag = head.Picture("Flag").At(Left, 16, 0, 78, 52);
    m_TeamName = head.Heading("TeamName", "", 48).At(Left, 110, 0, 400, kHeadHeight).Align(Left);
    m_Extras = head.Heading("Extras", "", 32).At(Right, -500, 0, 180, kHeadHeight).Tint(kMuted);
    m_Overs = head.Heading("Overs", "", 32).At(Right, -280, 0, 220, kHeadHeight).Tint(kMuted);
    m_Total = head.Bar("Total", kAccent).At(Right, -14, 0, 250, 54).Heading("Text", "", 40).Tint(kInk);

    // Both columns of rows get captions of their own, as wide as a row, so that distances from the
    // right edge mean the same in each.
    for (const ui::Anchor side : {TopLeft, TopRight}) {
        const View captions = area.Group("Captions").At(side, 0, kHeadHeight + 4, kRowWidth, kCaptionsHeight - 4);
        captions.Heading("Name", nameCaption, 22).Fill(kNameInset, 0, 0, 0).Align(Left).Tint(kMuted);
        for (const CardColumn& column : columns) {
            captions.Heading(column.caption, column.caption, 22)
                .At(Right, -column.fromRight, 0, column.width, 30)
                .Tint(kMuted);
        }
    }
    content = area.Group("Rows").Band(Top, kHeadHeight + kCaptionsHeight, kRowsHeight).node();
}

void SquadCard::ShowFigures(bool ofTotal) const {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    if (!match) {
        // Without a match there is nothing to read, and the head is blanked rather than left with
        // old figures.
        m_Extras->text = m_Overs->text = m_Total->text = "";
        return;
    }
    m_Extras->text = fmt::format("EXTRAS : {}", match->TotalGameExtras);
    // Twelve overs and three balls read "12.3", and with `ofTotal` in an innings of twenty
    // "12.3(20)".
    m_Overs->text = fmt::format("OVERS : {}.{}", match->NoOfOversDone, match->goodBallCnt);
    if (ofTotal) m_Overs->text += fmt::format("({})", match->TotalOversToPlay);
    m_Total->text = fmt::format("TOTAL : {}/{}", match->CurrentMatchRuns, match->WicketCount);
}

Node& SquadCard::AddRow(const Template& recipe, int index, int of) const {
    // Half of `of`, rounded up, so that two columns hold them all, but at least six. Eleven
    // players give 6 a column, a pitch of 414 / 6 = 69 and rows 63 tall; index 7 then lands in the
    // right column at 69. Fourteen give 7 a column and a pitch of about 59.
    const int inColumn = std::max(kRowsInColumn, (of + 1) / 2);
    const float pitch = kRowsHeight / static_cast<float>(inColumn);
    return View(Instantiate(recipe, content))
        .At(index < inColumn ? TopLeft : TopRight, 0, pitch * static_cast<float>(index % inColumn), kRowWidth,
            pitch - kRowGap)
        .node();
}

View AddRowFace(Node& row) {
    row.Add<ui::Image>().color = kPaper;
    return View(row).Round(10);
}

View AddRowHighlight(const View& row) {
    return row.Shape("Highlight", kSteel).Round(10).Outline(kAccent, 3);
}

View AddRowName(const View& row, float width) {
    return row.Heading("Name", "", 32).At(Left, kNameInset, 0, width, 56).Align(Left);
}

View AddRowFigure(const View& row, const CardColumn& column) {
    return row.Heading(column.caption, "", 32).At(Right, -column.fromRight, 0, column.width, 56);
}

void TintRow(std::initializer_list<Ref<ui::Text>> texts, bool highlighted) {
    for (const Ref<ui::Text>& text : texts) text->color = highlighted ? kWhite : kBlack;
}

}  // namespace wick::game
