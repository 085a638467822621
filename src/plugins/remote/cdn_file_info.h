#pragma once

#include <memory>
#include <string>

#include "plugins/util/util.h"

namespace wick::plugins {

/// What the game-variable answer says of one data file, read apart from the store and the folders, so that it may be
/// read beside the frames.
struct ListedFile {
    explicit ListedFile(const JsonValue& record);

    std::string name, cdnUrl, md5;
    bool isEncrypted, isRequiredOnLaunch, isCompressed;
};

/// One data file that the game-variable answer lists. Its digest is an opaque text: nothing is hashed on the device.
class CDNFileInfo : public std::enable_shared_from_this<CDNFileInfo> {
public:
    static constexpr const char* KEY_FILE_NAME = "name";
    static constexpr const char* KEY_FILE_MD5 = "md5";
    static constexpr const char* KEY_FILE_CDN_URL = "cdnUrl";
    static constexpr const char* KEY_IS_ENCRYPTED = "isEncrypted";
    static constexpr const char* KEY_IS_REQUIRED_ON_LAUNCH = "isRequiredOnLaunch";
    static constexpr const char* KEY_IS_COMPRESSED = "isCompressed";
    static constexpr const char* KEY_LOCAL_MD5 = "_local_md5";
    static constexpr const char* KEY_LOCAL_PATH = "_local_path";
    static constexpr const char* FOLDER_CDN_FILES = "CDN_Files/";

    /// Compares the digests at once, which deletes an outdated copy. The name must stay inside the folder.
    explicit CDNFileInfo(const ListedFile& listed);
    explicit CDNFileInfo(const JsonValue& record) : CDNFileInfo(ListedFile(record)) {}

    /// Stores the plain content, and raises the facade's events.
    Routine DownloadFile_Bytes();
    bool CopyFileFromTempLocation() const;
    void DeleteCDNFile() const;

    std::string GetLocalMD5() const;
    void UpdateLocalMD5(const std::string& digest) const;
    std::string GenerateLocalPath() const { return Util::CombinePersistancePath(FOLDER_CDN_FILES + name); }
    std::string GenerateTempPath() const { return Util::CombinePersistancePath("Temp/" + name); }
    std::string GetLocalPath() const;
    std::string ToString() const;

    std::string name, cdnUrl, md5;
    bool isEncrypted, isRequiredOnLaunch, isCompressed;
    bool shouldDownloadFile = false;
    bool isFileDownloaded = false;
    bool isFileChangedOnServer = false;

private:
    void UpdateFileInfo();
    void Fail() const;
    void Announce() const;
};

}  // namespace wick::plugins
