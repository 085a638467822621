#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/node.h"

namespace wick::game {

/// Saves one picture of each finished match to the device's gallery, then offers the sponsor's contest, or the
/// sign-in that the contest needs.
class TakeScreenshot : public Component {
public:
    static constexpr const char* MediaStoreImagesMediaClass = "android.provider.MediaStore$Images$Media";
    static constexpr const char* kBitmapFactoryClass = "android.graphics.BitmapFactory";
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kPackageManagerClass = "android.content.pm.PackageManager";

    /// The new picture's address, or none when the gallery refused it. Throws when a call to the device fails.
    static std::optional<std::string> SaveImageToGallery(const render::Image& picture, const std::string& title,
                                                         const std::string& description);
    static bool checkPackageAppIsPresent(const std::string& packageName);

    // Button handlers.
    void Screenshot();
    void enterContest();
    void OnClose();
    void OK_Click();

    void Open_PopUp();

    Ref<Node> Popup_GPGS;
    Ref<Node> Popup_Contest;
    std::optional<std::string> message;  // what the gallery answered for the last picture
};

}  // namespace wick::game
