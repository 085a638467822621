/*
 * Shows a finished innings as two columns of text lines, whose number is fixed when they are laid
 * out. LayOut creates the lines empty and keeps their texts in `batsmen` and `bowlers`; Fill later
 * writes into those same texts, so it can run again without building anything. What the cells say
 * is left to the caller's two functions, while this code decides which lines are dimmed.
 */
#include "screens/cards/summary_card.h"

#include "core/game_manager.h"
#include "match/roles.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr int kRows = 11;
constexpr float kHeadHeight = 62;

SummaryCard::Line AddLine(const View& line, const std::vector<std::string>& words, float size, Color ink) {
    // A name with two figures makes three words, and each figure is then 50 wide; a single figure
    // gets 120.
    const float figureWidth = words.size() > 2 ? 50 : 120;
    SummaryCard::Line texts;
    for (const std::string& text : words) {
        const View cell = line.Heading(texts.empty() ? "Name" : "Figure", text, size).Tint(ink);
        // `texts` is still empty for the first word only, which becomes the name and takes the
        // spare width. The others keep a fixed width, so figures line up from row to row.
        texts.push_back(texts.empty() ? cell.Grow().Align(Left) : cell.Size(figureWidth, 0).Align(Right));
    }
    return texts;
}

std::vector<SummaryCard::Line> AddColumn(const View& column, const std::vector<std::string>& captions) {
    AddLine(column.Group("Captions").Grow().Row(0, Left, 10), captions, 20, kAccent);
    std::vector<SummaryCard::Line> lines;
    for (int i = 0; i < kRows; ++i) {
        const View line = column.Shape("Line", kWhite.WithAlpha(i % 2 == 0 ? 0.07f : 0)).Grow().Row(0, Left, 10);
        // One empty text for each caption, so a line has as many cells as its column has captions.
        lines.push_back(AddLine(line, std::vector<std::string>(captions.size()), 25, kWhite));
    }
    return lines;
}

void FillColumn(const std::vector<SummaryCard::Line>& lines, const Roster& players, const SummaryCard::Words& wordsOf,
                bool (*tookPart)(const Player_Details&)) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool used = i < players.size();
        // A function that answers fewer words than there are captions makes `at` throw below;
        // extra words are ignored.
        const std::vector<std::string> words = used ? wordsOf(*players[i]) : std::vector<std::string>(lines[i].size());
        for (size_t cell = 0; cell < lines[i].size(); ++cell) {
            lines[i][cell]->text = words.at(cell);
            // `used` is tested first, since players[i] does not exist for a line beyond the list.
            lines[i][cell]->color.a = used && tookPart(*players[i]) ? 1 : 0.35f;
        }
    }
}

}  // namespace

View SummaryCard::LayOut(const View& panel, const std::vector<std::string>& battingCaptions,
                         const std::vector<std::string>& bowlingCaptions) {
    const View head = panel.Group("Head").Band(Top, 4, kHeadHeight, 14).Row(12, Left);
    m_TeamFlag = head.Picture("Flag").Size(66, 44);
    m_TeamName = head.Heading("TeamName", "", 42).Grow().Align(Left);

    const View columns = panel.Group("Columns").Fill(12, kHeadHeight + 2, 12, 12).Row(14);
    batsmen = AddColumn(columns.Group("Batting").Grow().Column(0), battingCaptions);
    bowlers = AddColumn(columns.Group("Bowling").Grow().Column(0), bowlingCaptions);
    return head;
}

void SummaryCard::Fill(eTeam battingTeam, const Words& ofBatsman, const Words& ofBowler) const {
    ShowTeam(battingTeam, *m_TeamName, *m_TeamFlag);
    FillColumn(batsmen, TheGame().playerSortedBattingTeamList, ofBatsman,
               [](const Player_Details& player) { return !player.isAvailable; });
    // Runs count as well as balls, so a bowler who has conceded runs without a counted ball is not
    // dimmed.
    FillColumn(bowlers, TheGame().playerSortedBowlingTeamList, ofBowler,
               [](const Player_Details& player) { return player.BallsBowled() > 0 || player.BowlerRuns > 0; });
}

}  // namespace wick::game
