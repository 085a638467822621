#pragma once

#include <string>

#include "core/player_details.h"

namespace wick::game {

// The stored form of one player of a saved match: 26 fields joined by "-".
class PlayerRecordString {
public:
    // A "-" inside a text field is written as a blank.
    static std::string Write(const Player_Details& player);

    // Puts the stored figures into a fresh roster entry. False, with the entry untouched, when the text is unreadable
    // or holds a figure that no match could make.
    static bool Restore(const std::string& text, Player_Details& player);
};

}  // namespace wick::game
