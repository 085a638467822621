/*
 * Turns single JSON values into plain ones for the record templates. Where a number or a boolean
 * comes as a text, the text parsers read it, and Parsed turns their empty result into a JsonError.
 * ThrowWithin then adds the field's key as that error passes up.
 */
#include "engine/base/record.h"

#include "engine/base/text.h"

namespace wick::detail {
namespace {

template <class T>
T Parsed(std::optional<T> value, const JsonValue& json, const char* kind) {
    if (!value) throw JsonError(fmt::format("expected {}, found {:.40}", kind, json.Dump()));
    return *value;
}

}  // namespace

// Takes one name off the front of `names` at each call, so names match members only while both are
// walked in the same order.
std::string_view NextFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // The last name has no comma behind it: for "title" the size plus 1 is 6, but only 5
    // characters remain.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

bool ReadBool(const JsonValue& json) {
    if (json.IsNumber()) return json.AsDouble() != 0;
    return json.IsString() ? Parsed(ParseBool(json.AsString()), json, "true or false") : json.AsBool();
}

int64_t ReadInteger(const JsonValue& json, int64_t lowest, int64_t highest) {
    const int64_t value = json.IsString() ? Parsed(ParseLong(json.AsString()), json, "a whole number") : json.AsLong();
    // The caller casts the result to its field's type, so 300 meant for an 8-bit field must stop
    // here or it would wrap.
    if (value < lowest || value > highest) throw JsonError(fmt::format("{} is out of range", value));
    return value;
}

double ReadReal(const JsonValue& json) {
    return json.IsString() ? Parsed(ParseDouble(json.AsString()), json, "a number") : json.AsDouble();
}

std::string ReadString(const JsonValue& json) {
    return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

int ReadEnum(const JsonValue& json, const EnumTable& table) {
    if (!json.IsString()) return json.AsInt();
    const std::optional<int> named = table.ValueOf(json.AsString(), true);
    // A text that is no known name may still hold the number, as "2" does.
    return Parsed(named ? named : ParseInt(json.AsString()), json, "a known name");
}

void ReadFloats(const JsonValue& json, std::string_view keys, std::initializer_list<float*> values) {
    if (!json.IsArray()) json.AsObject();
    int index = 0;
    for (float* value : values) {
        ReadJson(json.IsArray() ? json[index] : json[keys.substr(index, 1)], *value);
        ++index;
    }
}

// Each enclosing record adds its own key, so the message reads like a path: "reward: coins: ...".
void ThrowWithin(std::string_view key, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}

}  // namespace wick::detail
