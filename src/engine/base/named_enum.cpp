/*
 * Turns the source text of an enumeration's value list into a table of names and numbers, and
 * looks entries up in it. Entries stay in declared order and are searched from the front, so when
 * names share a number, NameOf gives the first.
 */
#include "engine/base/named_enum.h"

#include <algorithm>

#include "engine/base/text.h"

namespace wick::detail {

EnumTable::EnumTable(std::string_view sourceText) {
    int next = 0;
    while (!Trim(sourceText).empty()) {
        const std::string_view item = sourceText.substr(0, sourceText.find(','));
        // The last item has no comma after it, so the length to remove is capped.
        sourceText.remove_prefix(std::min(item.size() + 1, sourceText.size()));

        const size_t equals = item.find('=');
        if (equals != std::string_view::npos) next = ParseInt(item.substr(equals + 1)).value();
        // Names are views into the source text, which must outlive the table. Counting continues
        // from a given value: `NONE = -1, WIP` gives -1 and 0.
        entries.push_back({Trim(item.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry != entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    auto entry = std::ranges::find(entries, name, &Entry::name);
    // An exact match wins over one that differs in case.
    if (entry == entries.end() && ignoreCase) {
        entry = std::ranges::find_if(entries, [&](const Entry& e) { return EqualsIgnoreCase(e.name, name); });
    }
    return entry != entries.end() ? std::optional(entry->value) : std::nullopt;
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(entries, value, &Entry::value) != entries.end();
}

}  // namespace wick::detail
