#pragma once

#include <cstddef>
#include <string>

#include "plugins/cipher/codecs.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The envelope of all server data and caches: Base64 of AES-256-CBC. A failure is logged and gives none. Any thread.
class CryptoUtil {
public:
    static KeyPair LibraryPair();  // used by every operation that takes no pair
    static KeyPair QrPair();

    static MaybeText EncryptData(const std::string& data);  // trims the text; "" stays ""
    static MaybeText EncryptData(const std::string& normalText, const KeyPair& pair,
                                 PaddingMode paddingMode = PaddingMode::PKCS7);
    static MaybeText DecryptData(const MaybeText& encryptedData);
    static MaybeText DecryptData(const std::string& encryptedData, const KeyPair& pair,
                                 PaddingMode paddingMode = PaddingMode::PKCS7);
    /// None, logged, for a file of more than `largest` bytes.
    static MaybeText DecryptDataFromFile(const std::string& filePath, const std::string& logPrefix,
                                         std::size_t largest);

    /// Without the Base64 layer.
    static MaybeText EncryptBytes(const std::string& plainData, const KeyPair& pair = LibraryPair(),
                                  PaddingMode paddingMode = PaddingMode::PKCS7);
    static MaybeText DecryptBytes(const std::string& encryptedBytes, const KeyPair& pair = LibraryPair(),
                                  PaddingMode paddingMode = PaddingMode::PKCS7);

    /// In place. A file that cannot be converted is left as it is.
    static bool EncryptFile(const std::string& filePath);
    static bool DecryptFile(const std::string& filePath);
};

}  // namespace wick::plugins
