/*
 * Keeps a JSON object in memory and has each change written out in the background.
 */
#include "device/stored_json.h"

#include "engine/engine.h"

namespace wick::device {
namespace {

JsonValue ReadObject(const std::filesystem::path& file) {
    for (const auto& copy : {file, BackgroundWriter::SpareOf(file)}) {
        const auto json = JsonValue::TryParse(ReadFile(copy, kLargestStore).value_or(""));
        // A copy that is unreadable, broken or no object is passed over, so the spare is tried
        // before starting empty.
        if (json && json->IsObject()) return *json;
    }
    return JsonValue::Object();
}

struct TheRecord {
    StoredJson json{"device.json"};
};

}  // namespace

StoredJson::StoredJson(const std::filesystem::path& name)
    : contents(ReadObject(Application::DataFolder() / name)), writer(Application::DataFolder() / name) {}

void StoredJson::Set(std::string_view key, JsonValue value) {
    // An unchanged value causes no write.
    if (contents[key] == value) return;
    contents.Set(key, std::move(value));
    // The closure owns a copy, so later changes cannot touch what is being written.
    writer.Write([copy = contents] { return copy.Dump(2); });
}

StoredJson& DeviceRecord() {
    return PerRun<TheRecord>().json;
}

}  // namespace wick::device
