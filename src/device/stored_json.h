#pragma once

#include <filesystem>

#include "engine/base/json.h"
#include "engine/storage/background_writer.h"

namespace wick::device {

/// A JSON object that the device keeps in the data folder. A missing or damaged file is an empty object.
class StoredJson {
public:
    explicit StoredJson(const std::filesystem::path& name);
    ~StoredJson() { writer.Finish(); }

    const JsonValue& operator[](std::string_view key) const { return contents[key]; }
    /// The file follows in the background.
    void Set(std::string_view key, JsonValue value);

private:
    JsonValue contents;
    BackgroundWriter writer;
};

/// What a phone remembers about the application: its ids, permissions, notifications and shortcuts.
StoredJson& DeviceRecord();

}  // namespace wick::device
