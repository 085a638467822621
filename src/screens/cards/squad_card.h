#pragma once

#include <vector>

#include "menus/theme/view.h"
#include "screens/match_screen.h"

namespace wick::game {

/// One column of figures on a card's rows.
struct CardColumn {
    const char* caption;
    float fromRight, width;
};

/// What the batting and the bowling card share: a head with the side and the innings' figures, over its players in two
/// columns of rows.
struct SquadCard {
    void LayOut(const theme::View& area, const char* nameCaption, std::span<const CardColumn> columns);
    /// `ofTotal` adds the length of the innings to its overs.
    void ShowFigures(bool ofTotal) const;
    /// A new row from the template, in the next free place.
    Node& AddRow(const Template& recipe, int index, int of) const;

    Ref<ui::Image> m_CountryFlag;
    Ref<ui::Text> m_TeamName, m_Overs, m_Extras, m_Total;
    Ref<Node> content;
};

// The pieces of a row.
theme::View AddRowFace(Node& row);
theme::View AddRowHighlight(const theme::View& row);
theme::View AddRowName(const theme::View& row, float width);
theme::View AddRowFigure(const theme::View& row, const CardColumn& column);
/// White on the highlight, and otherwise black.
void TintRow(std::initializer_list<Ref<ui::Text>> texts, bool highlighted);

/// Takes rows off the screen at once, and forgets them.
template <class Row>
void DestroyRows(std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : rows) row->node().SetActive(false).Destroy();
    rows.clear();
}

}  // namespace wick::game
