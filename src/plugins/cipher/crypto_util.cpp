/*
 * Puts the codecs behind calls that log a failure and return none instead of throwing. Encryption
 * runs through EncryptBytes and then Base64, and text decryption undoes the two layers in reverse.
 * The file functions build on the text functions and the library's pair.
 */
#include "plugins/cipher/crypto_util.h"

#include "plugins/cipher/key_pairs.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

std::string Read(const SettingWithDefault& setting) {
    return DeviceSettings::Get(setting.name, setting.defaultValue);
}

}  // namespace

// Read from the device settings at each call, so a changed setting counts from the next operation
// on. A value of the wrong length shows only there, as a logged failure.
KeyPair CryptoUtil::LibraryPair() {
    return {Read(kLibraryKey), Read(kLibraryIv)};
}

KeyPair CryptoUtil::QrPair() {
    return {Read(kQrKey), Read(kQrIv)};
}

// The check comes before the trim, so text of white space alone is still enciphered, as one block
// of padding.
MaybeText CryptoUtil::EncryptData(const std::string& data) {
    return data.empty() ? "" : EncryptData(std::string(Trim(data)), LibraryPair());
}

MaybeText CryptoUtil::EncryptData(const std::string& normalText, const KeyPair& pair, PaddingMode paddingMode) {
    const MaybeText bytes = EncryptBytes(normalText, pair, paddingMode);
    return bytes ? MaybeText(codec::ToBase64(*bytes)) : std::nullopt;
}

// Unlike EncryptData, which passes "" through, this gives none for "".
MaybeText CryptoUtil::DecryptData(const MaybeText& encryptedData) {
    return IsEmpty(encryptedData) ? std::nullopt : DecryptData(*encryptedData, LibraryPair());
}

// Base64 decoding can throw as well, so it sits inside the same try.
MaybeText CryptoUtil::DecryptData(const std::string& encryptedData, const KeyPair& pair, PaddingMode paddingMode) {
    try {
        std::string text = codec::DecryptAesCbc(codec::FromBase64(encryptedData), pair, paddingMode);
        // Removes each NUL, not just those at the end, so this mode suits text and not binary
        // data.
        if (paddingMode == PaddingMode::Zeros) std::erase(text, '\0');
        return WithoutByteOrderMark(std::move(text));
    } catch (const std::exception& failure) {
        Logs::Log("Error in Decryption {}", failure.what());
        return std::nullopt;
    }
}

// Each stage logs its own message behind `logPrefix`, and a file that decrypts to empty text is
// logged as a failure too.
MaybeText CryptoUtil::DecryptDataFromFile(const std::string& filePath, const std::string& logPrefix,
                                          std::size_t largest) {
    if (filePath.empty()) {
        Logs::Log("{}filePath is empty", logPrefix);
        return std::nullopt;
    }
    const MaybeText stored = Util::ReadFile(filePath, largest);
    if (IsEmpty(stored)) {
        Logs::Log("{}unable to read file from path: {}", logPrefix, filePath);
        return std::nullopt;
    }
    MaybeText text = DecryptData(stored);
    if (IsEmpty(text)) Logs::Log("{}unable to decrypt data from filePath: {}, data={}", logPrefix, filePath, *stored);
    return text;
}

MaybeText CryptoUtil::EncryptBytes(const std::string& plainData, const KeyPair& pair, PaddingMode paddingMode) {
    try {
        return codec::EncryptAesCbc(plainData, pair, paddingMode);
    } catch (const std::exception& failure) {
        Logs::Log("Error in Encryption {}", failure.what());
        return std::nullopt;
    }
}

MaybeText CryptoUtil::DecryptBytes(const std::string& encryptedBytes, const KeyPair& pair, PaddingMode paddingMode) {
    try {
        return codec::DecryptAesCbc(encryptedBytes, pair, paddingMode);
    } catch (const std::exception& failure) {
        Logs::Log("Error in Decryption {}", failure.what());
        return std::nullopt;
    }
}

// A missing or empty file becomes "" and is refused here, so nothing is written. The text is
// trimmed on the way, so DecryptFile does not bring back white space at its ends.
bool CryptoUtil::EncryptFile(const std::string& filePath) {
    const MaybeText text = EncryptData(Util::ReadFile(filePath).value_or(""));
    return !IsEmpty(text) && Util::WriteFile(filePath, *text, false);
}

bool CryptoUtil::DecryptFile(const std::string& filePath) {
    const MaybeText text = DecryptData(Util::ReadFile(filePath));
    // Tests for none only, so a file whose content decrypts to empty text is overwritten with it.
    return text && Util::WriteFile(filePath, *text, false);
}

}  // namespace wick::plugins
