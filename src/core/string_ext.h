/*
 * Cuts text to at most maxLength bytes; shorter text is copied whole.
 */
#pragma once

#include <string>
#include <string_view>

namespace wick::game {

struct StringExt {
    static std::string Truncate(std::string_view value, std::size_t maxLength) {
        return std::string(value.substr(0, maxLength));
    }
};

}  // namespace wick::game
