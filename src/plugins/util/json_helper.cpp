/*
 * Parses JSON texts as maps, checks a reply's status, and passes file access on to Util, with
 * reads held to kLargestStore.
 */
#include "plugins/util/json_helper.h"

#include "plugins/util/util.h"

namespace wick::plugins {

std::optional<JsonValue> JsonHelper::DeserializeMap(const MaybeText& jsonData) {
    auto value = DeserializeObject<JsonValue>(jsonData);
    // A list or a bare number parses well but is no map, so “[1]” gives none.
    return value && value->IsObject() ? value : std::nullopt;
}

bool JsonHelper::IsStatusOk(const MaybeText& jsonData) {
    const auto map = DeserializeMap(jsonData);
    return map && EqualsIgnoreCase(Util::GetStringFromJson(*map, "status"), "ok");
}

MaybeText JsonHelper::ReadText(const std::string& filePath) {
    return Util::ReadFile(filePath, kLargestStore);
}

bool JsonHelper::WriteText(const std::string& filePath, const std::string& text) {
    return Util::WriteFile(filePath, text, false);
}

}  // namespace wick::plugins
