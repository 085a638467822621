#pragma once

#include <algorithm>
#include <iterator>

namespace wick::game {

// The first row whose `field` equals `value`, or null.
template <class Rows, class Field, class Value>
auto FindFirst(Rows& rows, Field field, const Value& value) -> decltype(&*std::begin(rows)) {
    const auto found = std::ranges::find(rows, value, field);
    return found == std::end(rows) ? nullptr : &*found;
}

// The row at a position that came from stored or downloaded data, or null.
template <class Rows>
auto RowAt(Rows& rows, int index) -> decltype(&*std::begin(rows)) {
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

}  // namespace wick::game
