#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a scoped enumeration that knows its names. Values, where given, are decimal literals.
///
///     NAMED_ENUM(eMatchResult, NONE = -1, WIP, LOSE, TIE, WIN);
///
/// It then prints by name in fmt::format and the log, and reads from JSON by name or by number.
#define NAMED_ENUM(Name, ...)                                     \
    enum class Name : int { __VA_ARGS__ };                        \
    [[maybe_unused]] constexpr const char* EnumSourceText(Name) { \
        return #__VA_ARGS__;                                      \
    }                                                             \
    static_assert(true)

/// The same, inside a class.
#define NESTED_ENUM(Name, ...)                          \
    enum class Name : int { __VA_ARGS__ };              \
    friend constexpr const char* EnumSourceText(Name) { \
        return #__VA_ARGS__;                            \
    }                                                   \
    static_assert(true)

namespace wick {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumSourceText(value); };

namespace detail {

class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view sourceText);
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase) const;
    bool Has(int value) const;

    std::vector<Entry> entries;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(EnumSourceText(E{}));
    return table;
}

}  // namespace detail

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// A value that has no name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
    return detail::TableOf<E>().NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = detail::TableOf<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// None when no name has that number.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    return detail::TableOf<E>().Has(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

/// Every value, in the order declared.
template <NamedEnum E>
std::vector<E> AllValues() {
    std::vector<E> values;
    for (const auto& entry : detail::TableOf<E>().entries) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace wick

template <wick::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(wick::NameOf(value), context);
    }
};
