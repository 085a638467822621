/*
 * Turns picture bytes and files into textures, and textures back into PNG or JPEG bytes. Loading
 * runs from the file through a size limit and a look at the picture's header to the decoder, and a
 * refusal at any step ends in a null texture. A second way in reads a file as a local request
 * inside a coroutine and hands the response to a callback.
 */
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "plugins/network/download_limits.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {

CompressedTextureFormat Util::GetTextureFormat() {
    const bool isIos = DeviceInfoManager::GetPlatform() == Plateform::IOS;
    return isIos ? CompressedTextureFormat::PVRTC_RGBA2 : CompressedTextureFormat::ASTC_RGBA_12x12;
}

TexturePtr Util::TextureFromBytes(const std::string& bytes) {
    // The header is checked first because a small file can declare a huge picture, whose pixels
    // would fill memory once decoded.
    return IsPictureWithinBounds(bytes, "") ? render::Texture::FromBytes(bytes) : nullptr;
}

bool Util::IsPictureWithinBounds(const std::string& bytes, const std::string& source) {
    const std::optional<glm::ivec2> size = render::ReadImageHeader(bytes);
    if (!size) {
        Log::Warning("A picture{}{} is damaged or not a PNG or JPEG, so it is not shown",
                     source.empty() ? "" : " from ", source);
        return false;
    }
    // The longer side decides, and a side of exactly the limit still passes.
    if (std::max(size->x, size->y) <= kLargestPictureSide) return true;
    Log::Warning("A picture{}{} is {} by {} pixels, more than the {} a side that is shown, so it is not decoded",
                 source.empty() ? "" : " from ", source, size->x, size->y, kLargestPictureSide);
    return false;
}

TexturePtr Util::LoadTextureFromFile(const std::string& path, bool /*highQuality*/, bool /*shouldCompress*/) {
    // The cache is a folder that anyone may have written to, so it is held to what a download may be.
    const MaybeText bytes = ReadFile_Bytes(path, kLargestPictureBytes);
    // None stands for a missing, empty or oversized file alike, so the log line below covers all
    // three.
    if (bytes) return TextureFromBytes(*bytes);
    Logs::Log("LoadTextureFromFile()->>Image does not exist for path: {}", path);
    return nullptr;
}

MaybeText Util::EncodeTexture(const TexturePtr& texture, bool asPng) {
    const auto image = texture ? texture->Decode() : std::nullopt;
    if (!image) return std::nullopt;
    return asPng ? render::EncodePng(*image) : render::EncodeJpeg(*image);
}

bool Util::SaveTextureInLocalStorage(const TexturePtr& texture, const std::string& path) {
    if (path.empty()) {
        Logs::Log("FileName is null");
        return false;
    }
    // ".png" counts anywhere in the path. A texture that cannot be encoded becomes empty bytes,
    // which WriteFile_Bytes refuses, so the result is false and an earlier file stays.
    return WriteFile_Bytes(path, EncodeTexture(texture, Contains(path, ".png")).value_or(""));
}

void Util::LoadImageFromFilePath(const std::string& path, OnReadOperationComplete callback) {
    VKHostManager::Run(ReadDataFromFilePath(path, std::move(callback)));
}

// Both parameters are taken by value because the coroutine may still be suspended after the
// caller's own arguments are gone.
Routine Util::ReadDataFromFilePath(std::string path, OnReadOperationComplete callback) {
    Logs::Log("ReadDataFromFilePath()->>File Path: {}", path);
    const bool exists = IsFileExist(path);
    net::Response response;
    if (exists) co_await Fetch(LocalFileRequest(path), response);
    if (!exists || response.Failed()) Logs::Log("ReadDataFromFilePath()->>Error in Reading Images for Path: {}", path);
    if (callback) {
        // Null means that the file was missing; a failed read still passes its response, so the
        // callback must check Failed(). The response lives in the coroutine's frame, so the
        // pointer must not be kept after the callback returns.
        callback(exists ? &response : nullptr);
    } else {
        Logs::Log("ReadDataFromFilePath()->>OnReadOperationComplete callback is null for path: {}", path);
    }
}

}  // namespace wick::plugins
