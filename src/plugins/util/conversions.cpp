/*
 * Reads members of a JSON map as typed values with defaults, and keeps a per-run table of
 * functions callable by class and function name. The readers treat a value of the wrong kind
 * differently: text is made from whatever is there, int and float accept a boolean, the 64-bit
 * reader throws, and the boolean reader warns and uses the default. A function must be registered
 * before CallFunction can find it.
 */
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

struct Functions {
    std::map<std::pair<std::string, std::string>, std::function<MaybeText()>> byName;
};

template <class Number>
Number NumberFromJson(const JsonValue& map, const std::string& key, Number defaultValue) {
    const JsonValue* value = map.Find(key);
    if (!value) return defaultValue;
    // A boolean counts as 1 or 0. The default covers just a key that is not found; a value of
    // another kind is left to FromJson.
    return value->IsBool() ? static_cast<Number>(value->AsBool()) : FromJson<Number>(*value);
}

}  // namespace

JsonValue Util::GetObjectFromJson(const JsonValue& map, const std::string& key, JsonValue defaultValue) {
    // The value is returned whatever its kind, so the default does not guard against a wrong one.
    if (const JsonValue* value = map.Find(key)) return *value;
    return defaultValue;
}

std::string Util::GetStringFromJson(const JsonValue& map, const std::string& key, const std::string& defaultValue) {
    const MaybeText text = GetValueFromDictonary(map, key);
    // An empty text counts as absent: with {"a": ""} and the default “x”, the result is “x”.
    return IsEmpty(text) ? defaultValue : *text;
}

int Util::GetIntFromJson(const JsonValue& map, const std::string& key, int defaultValue) {
    return NumberFromJson(map, key, defaultValue);
}

float Util::GetFloatFromJson(const JsonValue& map, const std::string& key, float defaultValue) {
    return NumberFromJson(map, key, defaultValue);
}

std::int64_t Util::GetLongFromJson(const JsonValue& map, const std::string& key, std::int64_t defaultValue) {
    const JsonValue* value = map.Find(key);
    // Throws instead of using the default, so a malformed number cannot pass for a missing one.
    // Callers must be ready for JsonError.
    if (value && !value->IsInteger()) throw JsonError(key + " is not a whole number");
    return value ? value->AsLong() : defaultValue;
}

bool Util::GetBoolFromJson(const JsonValue& map, const std::string& key, bool defaultValue) {
    const JsonValue* value = map.Find(key);
    if (value && value->IsBool()) return value->AsBool();
    if (value) Log::Warning("{} is neither true nor false", key);
    return defaultValue;
}

MaybeText Util::GetValueFromDictonary(const JsonValue& map, const std::string& key) {
    const JsonValue& value = map[key];
    if (value.IsNull()) return std::nullopt;
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return ToText(value.AsBool());
    // Whole numbers, lists and maps come back as their JSON text.
    return value.IsReal() ? ToText(value.AsDouble()) : value.Dump();
}

bool Util::JsonMemberIs(const JsonValue& map, const std::string& key, const std::string& word) {
    // Only the member's text is trimmed and lowered, so the word must be given in lower case: “ OK
    // ” matches “ok”, but nothing matches “OK”.
    return ToLower(Trim(GetStringFromJson(map, key))) == word;
}

void Util::RegisterFunction(const std::string& className, const std::string& name, std::function<MaybeText()> call) {
    // Registering the same pair of names again replaces the earlier function.
    PerRun<Functions>().byName[{className, name}] = std::move(call);
}

MaybeText Util::CallFunction(const std::string& className, const std::string& name) {
    Logs::Log("Class: {}, FunctionName: {}", className, name);
    try {
        // An unknown name makes at() throw and an empty function throws when called; both end as a
        // log line and none, as does a standard exception from the function itself.
        return PerRun<Functions>().byName.at({className, name})();
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
        return std::nullopt;
    }
}

}  // namespace wick::plugins
