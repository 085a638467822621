/*
 * Collects the notices of damaged files, words each by what was lost, and shows them as one
 * message with a line for each notice.
 */
#include "menus/damage_notice.h"

#include "core/navigation.h"
#include "engine/engine.h"

namespace wick::game {
namespace {

std::string Words(const DamagedFiles::Notice& notice) {
    // The leading space belongs to the cause, so that an empty one leaves no gap: "disk full"
    // gives "read (disk full)." and none gives "read."
    const std::string because = notice.cause.empty() ? "" : fmt::format(" ({})", notice.cause);
    switch (notice.loss) {
        // The one loss that is worded without its cause.
        case Loss::Progress:
            return "Sorry Captain! Your saved progress was damaged and could not be read, so your career starts "
                   "afresh.";
        case Loss::ProgressOutOfReach:
            return fmt::format(
                "Your saved progress could not be read{}. It is left as it was, and nothing in this game will be "
                "saved over it: restart once it can be read.",
                because);
        case Loss::Settings:
            return fmt::format("Your settings file could not be read{}, so the usual settings are used.", because);
        case Loss::Records:
            return fmt::format("Some of the game's saved data could not be read{} and has been reset.", because);
        case Loss::RecordsOutOfReach:
            return fmt::format(
                "Some of the game's saved data could not be read{}. It is left as it was, and the game goes on "
                "without it until it can be read.",
                because);
    }
    // Reached only by a value outside the cases, whose line in the message is then blank.
    return "";
}

}  // namespace

void TellOfDamagedFiles() {
    const std::vector<DamagedFiles::Notice> notices = DamagedFiles::TakeNotices();
    if (notices.empty()) return;
    std::vector<std::string> lines;
    for (const auto& notice : notices) lines.push_back(Words(notice));
    ShowMessage(Join(lines, "\n"));
}

}  // namespace wick::game
