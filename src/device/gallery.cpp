#include "device/gallery.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/platform/bridge.h"
#include "engine/platform/clock.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"
#include "presentation/take_screenshot.h"

namespace wick::device {
namespace {

using game::TakeScreenshot;

constexpr const char* kInstalledPackages[] = {"android", "com.android.settings", "com.varnockgames.wickmere"};

/// A bitmap's handle is the bytes of its PNG file.
JsonValue DecodeByteArray(const JsonValue& arguments) {
    return render::DecodeImageSize(arguments[0].AsString()) ? arguments[0] : JsonValue();
}

/// Files are named by the time and never by the caller's title, which could be made to lead out of the folder.
JsonValue InsertImage(const JsonValue& arguments) {
    const JsonValue& bitmap = arguments[1];
    if (!bitmap.IsString()) throw BridgeError("insertImage was given no bitmap");

    const std::filesystem::path folder = Application::DataFolder() / "Gallery";
    const std::string time = Clock::LocalNow().Format("%Y%m%d-%H%M%S");
    std::filesystem::path file = folder / (time + ".png");
    std::error_code unreadable;
    for (int copy = 2; std::filesystem::exists(file, unreadable); ++copy)
        file = folder / fmt::format("{}-{}.png", time, copy);
    if (!WriteFileSafely(file, bitmap.AsString())) throw BridgeError("cannot write " + file.string());
    return "file://" + file.string();
}

JsonValue InstalledPackages(const JsonValue&) {
    JsonValue packages;
    for (const char* name : kInstalledPackages) packages.Push(JsonValue::Object{{"packageName", name}});
    return packages;
}

}  // namespace

void InstallGallery() {
    const auto handle = [](const char* name) { return [name](const JsonValue&) { return JsonValue(name); }; };
    Bridge::Register(TakeScreenshot::kActivityClass, "getContentResolver", handle("contentResolver"));
    Bridge::Register(TakeScreenshot::kActivityClass, "getPackageManager", handle("packageManager"));
    Bridge::Register(TakeScreenshot::kPackageManagerClass, "getInstalledPackages", InstalledPackages);
    // Masked, as a whole picture has no place in the journal.
    Bridge::Register(TakeScreenshot::kBitmapFactoryClass, "decodeByteArray", DecodeByteArray, Bridge::Record::Masked);
    Bridge::Register(TakeScreenshot::MediaStoreImagesMediaClass, "insertImage", InsertImage, Bridge::Record::Masked);
}

}  // namespace wick::device
