#pragma once

// Records: structs that list their fields once, and are read from and written to JSON through that list.
//
//     struct Reward {
//         int coins = 0;
//         std::optional<std::string> title;
//         RECORD_FIELDS(coins, title)
//     };
//
// Where a key is not its member's name, or a base has fields too, write the list by hand:
//
//     void Fields(auto&& field) { Base::Fields(field); field("expire_ts", expires); }
//
// A field may be a number, bool, string, enumeration, Vec2, Vec3, Color, JsonValue or record, or an optional, vector,
// array, string-keyed map or OrderedMap of these.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

#define RECORD_FIELDS(...)                                             \
    void Fields(auto&& field) {                                        \
        ::wick::detail::VisitFields(field, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace wick {

/// A JSON object of like values, in the order of its keys.
template <class T>
using OrderedMap = std::vector<std::pair<std::string, T>>;

/// What becomes of an optional field that holds nothing.
enum class Absent { WriteNull, LeaveOut };

namespace detail {

std::string_view NextFieldName(std::string_view& names);

template <class Visitor, class... Members>
void VisitFields(Visitor& field, std::string_view names, Members&... members) {
    (field(NextFieldName(names), members), ...);
}

// Lenient as servers are sloppy: a number may come as a text, and a text as a number.
bool ReadBool(const JsonValue& json);
int64_t ReadInteger(const JsonValue& json, int64_t lowest, int64_t highest);
double ReadReal(const JsonValue& json);
std::string ReadString(const JsonValue& json);
int ReadEnum(const JsonValue& json, const EnumTable& table);
/// From a list [1, 2, 3] or an object {"x": 1, ...}, whose keys are the letters of `keys`.
void ReadFloats(const JsonValue& json, std::string_view keys, std::initializer_list<float*> values);
[[noreturn]] void ThrowWithin(std::string_view key, const JsonError& error);

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
concept Keyed = requires(T map) { map.begin()->first.substr(0); };

}  // namespace detail

/// Reads into `out`. Keys match exactly, then in any case; an absent key or a null keeps what `out` holds (a null
/// empties an optional). Throws JsonError for a value of the wrong kind.
template <class T>
void ReadJson(const JsonValue& json, T& out) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        out = json;
    } else if constexpr (detail::kIsOptional<T>) {
        if (json.IsNull()) return out.reset();
        if (!out) out = typename T::value_type{};
        ReadJson(json, *out);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = detail::ReadBool(json);
    } else if constexpr (NamedEnum<T>) {
        out = static_cast<T>(detail::ReadEnum(json, detail::TableOf<T>()));
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(json.AsInt());
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        out = static_cast<T>(detail::ReadInteger(json, Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX)));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(detail::ReadReal(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = detail::ReadString(json);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        detail::ReadFloats(json, "xy", {&out.x, &out.y});
    } else if constexpr (std::is_same_v<T, Vec3>) {
        detail::ReadFloats(json, "xyz", {&out.x, &out.y, &out.z});
    } else if constexpr (std::is_same_v<T, Color>) {
        detail::ReadFloats(json, "rgba", {&out.r, &out.g, &out.b, &out.a});
    } else if constexpr (detail::Keyed<T>) {
        out.clear();
        for (const auto& [key, member] : json.AsObject()) {
            ReadJson(member, out.insert(out.end(), {key, {}})->second);
        }
    } else if constexpr (requires { out.begin(); }) {
        const JsonValue::Array& items = json.AsArray();
        if constexpr (requires { out.clear(); }) out = T(items.size());
        for (size_t i = 0; i < items.size() && i < out.size(); ++i) {
            typename T::value_type item{};
            ReadJson(items[i], item);
            out[i] = std::move(item);
        }
    } else {
        json.AsObject();
        out.Fields([&](std::string_view key, auto& member) {
            try {
                if (const JsonValue* found = json.FindAnyCase(key)) ReadJson(*found, member);
            } catch (const JsonError& error) {
                detail::ThrowWithin(key, error);
            }
        });
    }
}

template <class T>
T FromJson(const JsonValue& json) {
    T out{};
    ReadJson(json, out);
    return out;
}

/// Throws JsonError when the text is not JSON or does not fit the record.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(JsonValue::Parse(text));
}

/// Enumerations are written as numbers.
template <class T>
JsonValue ToJson(const T& value, Absent absent = Absent::WriteNull) {
    if constexpr (detail::kIsOptional<T>) {
        return value ? ToJson(*value, absent) : JsonValue{};
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_convertible_v<T, JsonValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return JsonValue::Object{{"x", value.x}, {"y", value.y}};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return JsonValue::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    } else if constexpr (std::is_same_v<T, Color>) {
        return JsonValue::Object{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
    } else if constexpr (detail::Keyed<T>) {
        JsonValue::Object members;
        for (const auto& [key, member] : value) members.emplace_back(key, ToJson(member, absent));
        return members;
    } else if constexpr (requires { value.begin(); }) {
        JsonValue::Array items;
        for (const typename T::value_type& item : value) items.push_back(ToJson(item, absent));
        return items;
    } else {
        JsonValue::Object members;
        const_cast<T&>(value).Fields([&](std::string_view key, const auto& member) {
            JsonValue json = ToJson(member, absent);
            if (!json.IsNull() || absent == Absent::WriteNull) members.emplace_back(key, std::move(json));
        });
        return members;
    }
}

}  // namespace wick
