/*
 * Turns a player's record into one line of separated text and back for a saved match. Write lays
 * the fields out in the order of the Field enum, and Restore splits the text and picks fields by
 * the same enum, so the two must change together. Reading fills a copy that replaces the caller's
 * record only after every check has passed.
 */
#include "core/player_record_string.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/stored_numbers.h"
#include "engine/engine.h"

namespace wick::game {
namespace {

constexpr char kSeparator = '-';

// These are positions in the stored text and must match the order of the initialisers in Write.
// Moving one would make matches that are already saved read wrongly. kFieldCount stays last, as it
// sizes the array and checks the split.
enum Field {
    kBattingHand,
    kId,
    kRuns,
    kCenturies,
    kHalfCenturies,
    kFours,
    kSixes,
    kBalls,
    kOut,
    kAvailable,
    kName,
    kOutStatus,
    kHandLabel,
    kRunRate,
    kRightHanded,
    kBowlingType,
    kBowlingLabel,
    kWickets,
    kMaidens,
    kExtras,
    kRunsConceded,
    kGoodBalls,
    kOvers,
    kAverage,
    kOverCount,
    kMayBowl,
    kFieldCount
};

// A separator left in a name would add a field, and Restore would then refuse the whole record.
// The replaced character does not come back on reading.
std::string Text(std::string text) {
    std::ranges::replace(text, kSeparator, ' ');
    return text;
}

// Read accepts exactly these two spellings.
std::string Text(bool flag) {
    return flag ? "True" : "False";
}

// A minus sign would read as a separator.
std::string Text(int number) {
    return std::to_string(std::max(0, number));
}

// Gives the shortest text that reads back as the same float.
std::string Text(float number) {
    return fmt::format("{}", number);
}

// On a bad field the flag has already been set to false, which is one reason why Restore reads
// into a copy.
bool Read(const std::string& field, bool& flag) {
    flag = field == "True";
    return flag || field == "False";
}

// No figure of one match can be negative or pass a whole innings' runs; one that does is damage.
template <class Number>
bool Read(const std::string& field, Number& number) {
    const auto whole = ParseInt(field);
    if (!whole || *whole < 0 || *whole > kMostRunsInAnInnings) return false;
    number = static_cast<Number>(*whole);
    return true;
}

}  // namespace

std::string PlayerRecordString::Write(const Player_Details& player) {
    const std::string fields[kFieldCount] = {NameOf(player.batsManType),
                                             Text(player.PlayerId),
                                             Text(player.BatsmanRuns),
                                             Text(player.Centuries),
                                             Text(player.Half_Centuries),
                                             Text(player.Fours),
                                             Text(player.Sixes),
                                             Text(player.BallsPlayed),
                                             Text(player.isOut),
                                             Text(player.isAvailable),
                                             Text(player.Name),
                                             Text(player.outStatus),
                                             Text(player.BatsmanTypeLabel),
                                             Text(player.Run_Rate),
                                             Text(player.isRightHanded_Batsman),
                                             NameOf(player.BowlerBowlingType),
                                             Text(player.BowlerBowlingTypeLabel),
                                             Text(player.Wickets),
                                             Text(player.Maidens),
                                             Text(player.BowlerExtras),
                                             Text(player.BowlerRuns),
                                             Text(player.goodBallsThrown),
                                             Text(player.Overs),
                                             Text(player.Bowler_average),
                                             Text(player.OverCount),
                                             Text(player.isBowlerAvailable)};
    return fmt::format("{}", fmt::join(fields, std::string(1, kSeparator)));
}

bool PlayerRecordString::Restore(const std::string& text, Player_Details& player) {
    const std::vector<std::string> fields = Split(text, kSeparator);
    // Any other count means damaged text. The check also keeps every index below within the
    // vector.
    if (fields.size() != kFieldCount) return false;

    // The copy starts from the roster entry, so fields that are not read below keep the entry's
    // values: the id, the hands and their labels, centuries, run rate, extras and bowler average.
    Player_Details read = player;
    const bool batting = Read(fields[kRuns], read.BatsmanRuns) && Read(fields[kFours], read.Fours) &&
                         Read(fields[kSixes], read.Sixes) && Read(fields[kBalls], read.BallsPlayed) &&
                         Read(fields[kOut], read.isOut) && Read(fields[kAvailable], read.isAvailable);
    const bool bowling = Read(fields[kWickets], read.Wickets) && Read(fields[kMaidens], read.Maidens) &&
                         Read(fields[kRunsConceded], read.BowlerRuns) &&
                         Read(fields[kGoodBalls], read.goodBallsThrown) && Read(fields[kOvers], read.Overs) &&
                         Read(fields[kOverCount], read.OverCount) && Read(fields[kMayBowl], read.isBowlerAvailable);
    // One bad figure rejects the entire record, and the caller's entry never holds a mix of old
    // and stored figures.
    if (!batting || !bowling) return false;

    read.Name = fields[kName];
    read.outStatus = fields[kOutStatus];
    // An unknown style name does not reject the record; the bowler becomes a spinner.
    read.BowlerBowlingType = EnumFromName<eBowlingStyle>(fields[kBowlingType]).value_or(eBowlingStyle::SPIN);
    player = read;
    return true;
}

}  // namespace wick::game
