#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace wick::game {

// Turns a game data file into a record. A record may have a `Problem()`, which says why it cannot be played from.
class SyncManager {
public:
    static constexpr char kPackedFolder[] = "VarnockGamesData/game_variable_api_files/cdn_files/";

    // The copy that the file service gives. A damaged one is logged, and the packed copy is read instead.
    template <class Record>
    static std::optional<Record> ReadDataFromPlugin(const std::string& fileName, bool showLog = false) {
        const auto text = ServedText(fileName);
        if (!text || text->empty()) return std::nullopt;
        if (showLog) Log::Error(*text);
        auto record = Parse<Record>(fileName, text);
        return record ? record : ReadPackedCopy<Record>(fileName);
    }

    // Takes the rows of the served file in place of the table's, unless it cannot be parsed or has none.
    template <class Record, class Rows>
    static void ReplaceRowsFromPlugin(Record& table, Rows Record::*rows, const std::string& fileName) {
        auto served = ReadDataFromPlugin<Record>(fileName);
        if (served && !((*served).*rows).empty()) table = std::move(*served);
    }

    template <class Record>
    static std::optional<Record> ReadPackedCopy(const std::string& fileName) {
        return Parse<Record>(fileName, Assets::ReadStreaming(kPackedFolder + fileName));
    }

    template <class Record>
    static std::optional<Record> ReadAsset(const std::string& path) {
        return Parse<Record>(path, Assets::Read(path));
    }

    // For authoring, like SaveData. Throws when the file is missing or damaged.
    template <class Record>
    static Record ReadDataFromLocalFile(const std::filesystem::path& file) {
        const auto text = ReadFile(file);
        if (!text) throw std::runtime_error("Cannot read " + file.string());
        return FromJsonText<Record>(*text);
    }

    template <class Record>
    static void SaveData(const Record& record, const std::filesystem::path& file, bool showLog = false) {
        WriteText(ToJson(record).Dump(), file, showLog);
    }

    // What the reading of a served or packed copy makes of its text: none, logged, when it is damaged.
    template <class Record>
    static std::optional<Record> Parse(const std::string& name, const std::optional<std::string>& text) {
        if (!text) return std::nullopt;
        std::string problem;
        try {
            JsonValue json = JsonValue::Parse(*text);
            auto record = FromJson<Record>(json);
            if (DropUnknownKeys(json, ToJson(record))) record = FromJson<Record>(json);
            if constexpr (requires { record.Problem(); }) problem = record.Problem();
            if (problem.empty()) return record;
        } catch (const JsonError& error) {
            problem = error.what();
        }
        Log::Error("{} is damaged: {}", name, problem);
        return std::nullopt;
    }

private:
    static std::optional<std::string> ServedText(const std::string& fileName);
    // In a data file a key's letter case counts, which the engine's reader would let pass. True when any was dropped.
    static bool DropUnknownKeys(JsonValue& json, const JsonValue& known);
    static void WriteText(const std::string& json, const std::filesystem::path& file, bool showLog);
};

}  // namespace wick::game
