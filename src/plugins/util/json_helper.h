#pragma once

#include <optional>
#include <string>

#include "engine/base/record.h"
#include "plugins/logs/vk_plugins_logs.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// Records to and from JSON. Nothing throws: a failure is logged and gives none or false. Any thread.
class JsonHelper {
public:
    /// Members that hold nothing are left out.
    template <class T>
    static std::string SerializeObject(const T& object) {
        return ToJson(object, Absent::LeaveOut).Dump();
    }

    /// Members that hold nothing are written as null, here and in a file.
    template <class T>
    static std::string SerializeObject_Bytes(const T& object) {
        return ToJson(object, Absent::WriteNull).Dump();
    }

    template <class T>
    static bool SerializeObjectToFile(const T& object, const std::string& filePath) {
        return WriteText(filePath, SerializeObject_Bytes(object));
    }

    template <class T>
    static std::optional<T> DeserializeObject(const MaybeText& jsonData) {
        if (IsEmpty(jsonData)) return std::nullopt;
        try {
            return FromJsonText<std::optional<T>>(*jsonData);
        } catch (const std::exception& failure) {
            Logs::Log("VKJsonHelper->Deserialize->>Exception: {}", failure.what());
            return std::nullopt;
        }
    }

    /// A store's file: none past kLargestStore.
    template <class T>
    static std::optional<T> DeserializeObjectFromFile(const std::string& filePath) {
        return DeserializeObject<T>(ReadText(filePath));
    }

    /// The text as a map from key to any value; none unless it is a JSON object.
    static std::optional<JsonValue> DeserializeMap(const MaybeText& jsonData);
    /// Whether the text is a JSON object whose "status" is "ok" in any letter case.
    static bool IsStatusOk(const MaybeText& jsonData);

private:
    static MaybeText ReadText(const std::string& filePath);
    static bool WriteText(const std::string& filePath, const std::string& text);
};

/// Compact text of a map of texts, in the map's order.
struct Json {
    static std::string Serialize(const OrderedMap<std::string>& map) { return ToJson(map).Dump(); }
};

}  // namespace wick::plugins
