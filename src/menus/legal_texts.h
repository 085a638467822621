/*
 * Holds the three long texts that LegalAgreement shows in its reading view, one for each link.
 * Each constant is a view of a string literal, which lives as long as the program, so the view
 * never outlasts its text. Neighbouring literals are joined with nothing between them, so a line
 * that breaks inside a sentence must end with its own space. A heading stands in colour tags on a
 * line of its own, with a blank line before it.
 */
#pragma once

#include <string_view>

namespace wick::game::legal {

// This text sends the reader to the Credits in the options for the names of libraries and
// typefaces, so that page has to keep them. It also says that coins cannot be bought with money,
// which a change to the store would have to respect.
constexpr std::string_view LicenseAggrement =
    "This agreement is between you and Pintora Games, the publisher of Wickmere.\n\n"
    "<color=#ffb020>Your licence</color>\n"
    "You may install and play Wickmere on devices that you own or control, for your own enjoyment. The game, its "
    "pictures and its sounds remain the property of their makers.\n\n"
    "<color=#ffb020>Coins and boosters</color>\n"
    "Coins, boosters and unlocked grounds are part of the game. They cannot be bought with money, have no value "
    "outside the game, and cannot be exchanged or transferred.\n\n"
    "<color=#ffb020>A work of fiction</color>\n"
    "The players, badges, kits, sponsors and series in Wickmere are invented. The game is not endorsed by any cricket "
    "board, club or ground.\n\n"
    "<color=#ffb020>Other people's software</color>\n"
    "Wickmere uses open-source libraries and typefaces under their own licences. They are named under Credits in the "
    "options.\n\n"
    "<color=#ffb020>No warranty</color>\n"
    "The game is provided as it is. As far as the law allows, Pintora Games is not liable for lost progress or for "
    "any other loss that comes from using it. Nothing here limits your rights as a consumer.\n\n"
    "<color=#ffb020>Ending this agreement</color>\n"
    "You can end this agreement at any time by removing the game.";

// Parts of this text describe what the code does with data. LegalAgreement::Accept, for one, hands
// the age to the advert setup and to the analytics, so a change in what is stored or sent calls
// for a look here. Options opens a web address instead of this constant, and an edit here does not
// reach that page.
constexpr std::string_view PrivacyPolicy =
    "Wickmere needs no account and never asks for your name or address.\n\n"
    "<color=#ffb020>What stays on your device</color>\n"
    "Your coins, settings, saved matches, achievements and the age you gave are kept in the game's data folder. "
    "Deleting that folder erases them.\n\n"
    "<color=#ffb020>Why we ask your age</color>\n"
    "Your age decides which advertising networks may be used. Networks that are not meant for children stay switched "
    "off for players below the age they require.\n\n"
    "<color=#ffb020>What may be sent</color>\n"
    "When you are online and this copy of the game is connected to Pintora Games' services, it asks them for game "
    "data and the time. Those requests carry a device identifier, the game's version and your language. The game "
    "also records how it is played, such as the modes chosen, results, coins earned and your age, so that we can "
    "improve it.\n\n"
    "<color=#ffb020>Adverts</color>\n"
    "An advertising network that shows you an advert may receive a device identifier and your country. Reward videos "
    "play only when you ask for them.\n\n"
    "<color=#ffb020>Games service</color>\n"
    "If you sign in to the games service, your achievements and total runs are reported to it. You can sign out at "
    "any time.\n\n"
    "<color=#ffb020>Playing offline</color>\n"
    "Matches need no connection, and nothing is sent while you are offline.";

// The sources of coins are listed by name, among them the daily bonus, the prize wheel and reward
// videos. A source that is added to the game or taken out needs an edit here.
constexpr std::string_view TermsAndServices =
    "These terms apply whenever you play Wickmere.\n\n"
    "<color=#ffb020>Who may play</color>\n"
    "Anyone may play. If you are a child, please read these terms with a parent or guardian, and give your true year "
    "of birth.\n\n"
    "<color=#ffb020>Fair play</color>\n"
    "Do not send false scores to the leaderboard or interfere with the services that the game uses.\n\n"
    "<color=#ffb020>Entry fees and rewards</color>\n"
    "Some matches, grounds and boosters cost coins. Coins come from matches, challenges, the daily bonus, the prize "
    "wheel and reward videos. Coins spent on a match are not returned if you leave it.\n\n"
    "<color=#ffb020>Live events and changes</color>\n"
    "Live events run only between their announced times. Fixtures, prices and rewards may change when the game "
    "receives new data.\n\n"
    "<color=#ffb020>Your progress</color>\n"
    "Progress is saved on this device only. Pintora Games cannot restore it if the game's data is removed.\n\n"
    "<color=#ffb020>Availability</color>\n"
    "Online features may be interrupted or withdrawn. The game can still be played without them.";

}  // namespace wick::game::legal
