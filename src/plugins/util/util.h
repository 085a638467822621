#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "plugins/logs/vk_plugins_logs.h"
#include "plugins/platform/plateform.h"
#include "plugins/prefs/pref_value.h"
#include "plugins/util/call_back.h"
#include "plugins/util/text.h"

namespace wick::net {
struct Response;
}
namespace wick::render {
class Texture;
}

namespace wick::plugins {

using TexturePtr = std::shared_ptr<render::Texture>;

enum class SearchOption { TopDirectoryOnly, AllDirectories };
enum class CompressedTextureFormat { PVRTC_RGBA2, ASTC_RGBA_12x12 };

/// The library's toolbox. Bytes travel in std::string. Unless it says that it throws, an operation logs its failure
/// and answers none, false or 0.
class Util {
public:
    static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

    /// Files (files.cpp). An empty file counts as missing.
    static std::string CombinePersistancePath(const std::string& fileName);
    static bool IsFileExist(const std::string& path);
    /// Something more than nothing or an empty file lies there, through any link: a store there that cannot be read is
    /// damaged.
    static bool IsAnythingAt(const std::string& path);
    /// Every line ends in "\n". None, logged, for a file of more than `largest` bytes.
    static MaybeText ReadFile(const std::string& path, std::size_t largest = kAnySize);
    static MaybeText ReadFile_Bytes(const std::string& path, std::size_t largest = kAnySize);
    static bool WriteFile(const std::string& path, const std::string& text, bool append);
    /// All or nothing: a write that fails leaves the earlier file. Empty bytes are refused.
    static bool WriteFile_Bytes(const std::string& path, const std::string& bytes,
                                const std::string& logPrefix = "VK_Util->>WriteFile_Bytes->>");
    static bool DeleteFile(const std::string& path);
    static bool DeleteFileRegex(const std::string& pathText);  // a substring test, not a pattern
    static bool WriteObjectToStorage(const PrefDictionary& object, const std::string& path);
    /// None past kLargestStore. `status` is why the file could not be read, or success when it could.
    static std::optional<PrefDictionary> ReadObjectFromStorage(const std::string& path, FileStatus* status = nullptr);
    static std::optional<PrefDictionary> ReadObject(const std::string& bytes);

    /// Folders (folders.cpp)
    static bool IsDirectoryExist(const std::string& path);
    static void CreateDirectory(const std::string& filePath);  // the folder that would hold the file
    static bool DeleteDirectory(const std::string& folder, bool recursive);
    static void DeleteDirectory(const std::string& folder);  // only the files, at every depth, or a link in its place
    static bool DeleteFolderContent(const std::string& folder);
    static void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target,
                              bool copySubDirs, const std::string& ignoredEnding = "");
    using Paths = std::optional<std::vector<std::string>>;
    static Paths SearchDirectoriesAtPath(const std::string& folder, const std::string& pattern, SearchOption option);
    static Paths SearchFileAtPath(const std::string& folder, const std::string& pattern, SearchOption option);
    /// Deletes the files directly in the folder that nothing has read for longer than that.
    static void DeleteFilesUnreadFor(const std::string& folder, std::int64_t milliseconds);

    /// Packed assets and external storage (packed_files.cpp). A packed asset is found whatever its extension.
    static MaybeText ReadFileFromResourceFolder(const std::string& path);  // trimmed
    static MaybeText ReadFileFromResourceFolder_Bytes(const std::string& path);
    static std::string GetExternalStoragePath();
    static MaybeText ReadFromExternalStorage_Android(const std::string& fileName);
    static MaybeText WriteFileInExternal_Android(const std::string& fileName, const std::string& text);

    /// Pictures (textures.cpp)
    using OnReadOperationComplete = std::function<void(const net::Response* finished)>;
    static CompressedTextureFormat GetTextureFormat();
    /// The two flags are hints, which the renderer does not need: it keeps every picture at full quality.
    static TexturePtr LoadTextureFromFile(const std::string& path, bool highQuality = false,
                                          bool shouldCompress = true);
    static TexturePtr TextureFromBytes(const std::string& bytes);  // PNG or JPEG, within the pictures' bounds
    /// Reads only the header: false, logged, for a damaged picture or one too large to decode.
    static bool IsPictureWithinBounds(const std::string& bytes, const std::string& source);
    static bool SaveTextureInLocalStorage(const TexturePtr& texture, const std::string& path);
    static MaybeText EncodeTexture(const TexturePtr& texture, bool asPng);  // otherwise as JPEG
    static void DestroyTexture(TexturePtr& texture) { texture.reset(); }
    static void LoadImageFromFilePath(const std::string& path, OnReadOperationComplete callback);
    static Routine ReadDataFromFilePath(std::string path, OnReadOperationComplete callback);

    /// Compression and digests (compression.cpp)
    static MaybeText DecompressBytes(const MaybeText& bytes);
    static MaybeText DecompressToString(const std::string& base64Text);
    static MaybeText CompressToBytes(const std::string& text);
    static MaybeText CompressToString(const std::string& text);
    static std::string ReadAllBytesFromStream(std::istream& stream);
    static MaybeText GenerateMD5FromString(const std::string& text);
    static MaybeText GenerateMD5(const std::string& filePath);

    /// Time (dates.cpp), in milliseconds since 1970 on the date's own clock: nothing converts between zones.
    static std::int64_t GetMilliSeconds(DateTime date);
    static std::int64_t LocalMillisNow();
    static DateTime GetDateFromMillis(double milliseconds);
    static DateTime GetDateFromMillis(const std::string& text);
    static std::int64_t GetMillisFromServerTime(const std::string& httpDate);
    static std::string GetTimestamp();
    static std::string GetTimeStampWithDate();
    static void StartProcessWatchTimer();
    static void StopProcessWatchTimer(const std::string& message);

    /// Typed getters over a JSON object (conversions.cpp). Those for numbers throw when the value does not convert.
    static JsonValue GetObjectFromJson(const JsonValue& map, const std::string& key, JsonValue defaultValue = {});
    static std::string GetStringFromJson(const JsonValue& map, const std::string& key,
                                         const std::string& defaultValue = "");
    static int GetIntFromJson(const JsonValue& map, const std::string& key, int defaultValue);
    static float GetFloatFromJson(const JsonValue& map, const std::string& key, float defaultValue);
    static std::int64_t GetLongFromJson(const JsonValue& map, const std::string& key, std::int64_t defaultValue);
    static bool GetBoolFromJson(const JsonValue& map, const std::string& key, bool defaultValue);
    static MaybeText GetValueFromDictonary(const JsonValue& map, const std::string& key);
    /// Whether the member's text, lower-cased and trimmed, is the word: the servers write flags as "yes" or "1".
    static bool JsonMemberIs(const JsonValue& map, const std::string& key, const std::string& word);

    template <class T>
    static T ConvertStringTo(const MaybeText& text, T defaultValue);
    template <class Enum>
    static Enum ParseEnum(const std::string& text);  // the value 0 when the text names none
    template <class Enum>
    static std::string GetDescription(Enum value);

    /// Calling by name (conversions.cpp)
    static void RegisterFunction(const std::string& className, const std::string& name,
                                 std::function<MaybeText()> call);
    static MaybeText CallFunction(const std::string& className, const std::string& name);

    /// The platform (platform_checks.cpp)
    static Plateform GetRuntimePlatform();
    static std::string SetPlatform();
    static std::string GetHostDeviceID() { return "7E9F7EEE-EB62-4A17-A2C1-6BE104D2D591"; }
    static bool IsEditor();
    static bool IsDevelopmentBuild();
    static bool IsNetworkAvailable();
    static bool isDeviceUnsupported();
    static bool isLowEndDevice();

    /// The library's preference store (prefs/vk_player_pref.cpp)
    static void putFloatInPref(const std::string& key, float value);
    static void putIntInPref(const std::string& key, int value);
    static void putStringInPref(const std::string& key, const std::string& value);
    static void DeleteAllPrefebData();
};

/// An enumeration declares its descriptions with a function `const char* DescriptionOf(Enum)` beside it, which gives
/// null for a value that has none.
class EnumUtils {
public:
    template <class Enum>
    static std::string GetDescription(Enum value) {
        const char* description = DescriptionOf(value);
        return description ? description : "None";
    }

    template <class Enum>
    static Enum FromDescription(const std::string& text) {
        for (const Enum value : AllValues<Enum>()) {
            if (DescriptionOf(value) && text == DescriptionOf(value)) return value;
        }
        return Enum{};
    }
};

template <class T>
T Util::ConvertStringTo(const MaybeText& text, T defaultValue) {
    if (IsEmpty(text)) return defaultValue;
    std::optional<T> value;
    if constexpr (std::is_same_v<T, bool>) {
        value = ParseBool(*text);
    } else if constexpr (std::is_enum_v<T>) {
        value = EnumFromName<T>(Trim(*text));
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = ParseNumber<T>(*text);
    } else {
        value = *text;
    }
    if (!value) Logs::Log("{} is not a valid value of the kind asked for", *text);
    return value.value_or(defaultValue);
}

template <class Enum>
Enum Util::ParseEnum(const std::string& text) {
    if (const auto number = ParseNumber<int>(text)) return static_cast<Enum>(*number);
    int flags = 0;
    for (const auto& name : Split(text, ',')) {
        const auto value = EnumFromName<Enum>(Trim(name));
        if (!value) return Enum{};
        flags |= static_cast<int>(*value);
    }
    return static_cast<Enum>(flags);
}

template <class Enum>
std::string Util::GetDescription(Enum value) {
    return EnumUtils::GetDescription(value);
}

}  // namespace wick::plugins
