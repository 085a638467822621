/*
 * Reads, writes and deletes files by path, and saves and loads preference dictionaries as encoded
 * bytes. Failures come back as false or none, with causes logged on the way. The writers first
 * make the parent folder, and replace a file through WriteFileSafely; appending is the exception.
 * Reads are held to a size bound, and an empty file is treated like a missing one, so callers that
 * must tell a missing store from an unreadable one need the status that ReadObjectFromStorage
 * hands out.
 */
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::string Util::CombinePersistancePath(const std::string& fileName) {
    return VKHostManager::GetVKPluginsDataFolderPath() + "/" + fileName;
}

// A folder, a link and an empty file all count as not existing.
bool Util::IsFileExist(const std::string& path) {
    const FileFacts facts = FactsOf(path);
    return facts.kind == FileKind::Plain && facts.size > 0;
}

// Wider than IsFileExist: folders and links count too. An empty plain file still counts as
// nothing, in line with what the readers return for it.
bool Util::IsAnythingAt(const std::string& path) {
    const FileFacts facts = FactsOf(path);
    return facts.kind != FileKind::Missing && !(facts.kind == FileKind::Plain && facts.size == 0);
}

MaybeText Util::ReadFile(const std::string& path, std::size_t largest) {
    Logs::Log("VKUtils.ReadFile->>File path : {}", path);
    const MaybeText bytes = ReadFile_Bytes(path, largest);
    if (!bytes) return std::nullopt;
    // The pair goes first. Were single “\r” replaced before it, “a\r\nb” would become “a\n\nb” and
    // gain an empty line.
    std::string text = ReplaceAll(ReplaceAll(WithoutByteOrderMark(*bytes), "\r\n", "\n"), "\r", "\n");
    // Text that is not empty ends in a line break, even where the file does not, so the result may
    // be one character longer than the file's content.
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    return text;
}

MaybeText Util::ReadFile_Bytes(const std::string& path, std::size_t largest) {
    Logs::Log("File path : {}", path);
    FileBytes read = ReadPlainFile(path, largest);
    // A missing file passes both branches without a warning, since callers may simply be asking
    // whether it is there.
    if (!read.bytes && read.status.Error() == FileStatus::kTooLarge) {
        Log::Warning("{} holds more than {} bytes, more than it may, so it is not read", path, largest);
    } else if (!read.bytes && !read.status.IsMissing()) {
        Log::Warning("Could not read {}: {}", path, read.status.Cause());
    }
    // An empty file counts as missing.
    if (read.bytes && read.bytes->empty()) return std::nullopt;
    // A member is not moved out on return by itself; without the move the whole content would be
    // copied.
    return std::move(read.bytes);
}

bool Util::WriteFile(const std::string& path, const std::string& text, bool append) {
    CreateDirectory(path);
    // Appending adds to the file that is there, while the other path replaces its whole content.
    const bool written = static_cast<bool>(append ? AppendToFile(path, text) : WriteFileSafely(path, text));
    Logs::Log("VKUtils.WriteFile->>Write file to {} Succeed : {}", path, ToText(written));
    return written;
}

bool Util::WriteFile_Bytes(const std::string& path, const std::string& bytes, const std::string& logPrefix) {
    // Refused before anything is touched, so a file already at the path keeps its content.
    if (bytes.empty()) {
        Logs::Log("{}bytes are null or empty not writing file, path={}", logPrefix, path);
        return false;
    }
    const Stopwatch stopwatch;
    CreateDirectory(path);
    if (!WriteFileSafely(path, bytes)) {
        Log::Warning("Could not write {}", path);
        Logs::Log("{}Write file to {} \nSucceed : False", logPrefix, path);
        return false;
    }
    Logs::Log("{}TimeTaken Seconds: {}, File: {}", logPrefix, stopwatch.ElapsedSeconds(), path);
    return true;
}

// A link in a file's place goes as itself.
bool Util::DeleteFile(const std::string& path) {
    const FileKind kind = FactsOf(path).kind;
    // Folders are refused. False also comes back when nothing was there, so it does not prove that
    // a file remains.
    if (kind != FileKind::Plain && kind != FileKind::Link) return false;
    const FileStatus deleted = RemoveFile(path);
    if (!deleted) Logs::Log("Could not delete {}: {}", path, deleted.Cause());
    return static_cast<bool>(deleted);
}

bool Util::DeleteFileRegex(const std::string& pathText) {
    const auto slash = pathText.rfind('/');
    if (slash == std::string::npos) {
        Logs::LogImportant("No folder in " + pathText);
        return false;
    }
    const fs::path folder = pathText.substr(0, slash);
    FileStatus status;
    const auto entries = ListFolder(folder, &status);
    if (!entries) {
        Logs::LogImportant(fmt::format("Cannot list {}: {}", folder.string(), status.Cause()));
        return false;
    }
    for (const FolderEntry& entry : *entries) {
        // Despite the name, the text is matched literally. As the folder part is the same on both
        // sides, a file goes when its name begins with what follows the last slash:
        // “/data/cache/img_” takes “img_1.png” but not “big_img_1.png”. With nothing after the
        // slash, each plain file in the folder matches.
        const bool matches = (folder / entry.name).string().find(pathText) != std::string::npos;
        if (matches && entry.kind == FileKind::Plain) (void)RemoveFile(folder / entry.name);
    }
    // True means that the folder could be listed, not that a file matched or was removed.
    return true;
}

bool Util::WriteObjectToStorage(const PrefDictionary& object, const std::string& path) {
    CreateDirectory(path);
    // Never in place: a save cut short would take the whole store with it.
    if (WriteFileSafely(path, EncodePrefs(object))) return true;
    Log::Warning("Failed to save list object to disk: {}", path);
    return false;
}

std::optional<PrefDictionary> Util::ReadObjectFromStorage(const std::string& path, FileStatus* status) {
    const FileBytes read = ReadPlainFile(path, kLargestStore);
    // Set before the early returns, so the caller gets the reason even when the result is none.
    if (status) *status = read.status;
    if (!read.bytes && !read.status.IsMissing()) Log::Warning("Cannot read {}: {}", path, read.status.Cause());
    if (!read.bytes || read.bytes->empty()) return std::nullopt;
    return ReadObject(*read.bytes);
}

std::optional<PrefDictionary> Util::ReadObject(const std::string& bytes) {
    try {
        // Decoding throws on bytes it cannot take; that becomes a warning and none, so a damaged
        // store does not stop the caller.
        return DecodePrefs(bytes);
    } catch (const std::exception& failure) {
        Log::Warning("Failed to read object from disk: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace wick::plugins
