#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plugins/util/text.h"

namespace wick::plugins {

/// The order of the kinds is part of the preference file's format.
using PrefValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, bool, double>;
using PrefDictionary = std::map<std::string, PrefValue>;

/// Each gives nothing for a value that does not convert, or for no value.
MaybeText PrefAsText(const PrefValue& value);
std::optional<int> PrefAsInt(const PrefValue& value);
std::optional<bool> PrefAsBool(const PrefValue& value);

/// The preference file: "VKP1", the entry count, then each key, kind and value. Numbers are little-endian and a text
/// follows its length. Bytes after the last entry are ignored, because a save does not shorten the file.
std::string EncodePrefs(const PrefDictionary& prefs);
PrefDictionary DecodePrefs(std::string_view bytes);  // throws std::runtime_error when they are damaged

}  // namespace wick::plugins
