/*
 * Loads a JSON object into the typed dictionary when constructed, and writes the whole dictionary
 * back at each Save, with members in key order because the dictionary is sorted.
 */
#include "plugins/prefs/vk_pref.h"

#include "engine/storage/files.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {
namespace {

PrefValue ValueOf(const JsonValue& json) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsLong();
    if (json.IsReal()) return json.AsDouble();
    // An array or object has no kind of its own, so it is held as its JSON text, and the next Save
    // writes it as a string.
    return json.IsString() ? json.AsString() : json.Dump();
}

struct AsJson {
    JsonValue operator()(std::monostate /*none*/) const { return {}; }
    JsonValue operator()(const auto& value) const { return value; }
};

}  // namespace

VKPref::VKPref(std::string path) : prefPath(std::move(path)) {
    Logs::Log("Creating new VKPref Object for path: {}", prefPath);
    RemoveStaleTemporaries(prefPath);
    if (const auto saved = JsonHelper::DeserializeObjectFromFile<OrderedMap<JsonValue>>(prefPath)) {
        for (const auto& [key, value] : *saved) prefDict[key] = ValueOf(value);
    } else {
        Logs::Log("No Data found for Pref Path: {}", prefPath);
    }
}

void VKPref::Save() {
    JsonValue::Object members;
    for (const auto& [key, value] : prefDict) members.emplace_back(key, std::visit(AsJson(), value));
    JsonHelper::SerializeObjectToFile(members, prefPath);
}

}  // namespace wick::plugins
