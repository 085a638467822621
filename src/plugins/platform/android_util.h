#pragma once

#include <functional>
#include <string>

#include "engine/base/named_enum.h"

namespace wick::plugins {

NAMED_ENUM(DialogButton, NONE, POSITIVE, NEGATIVE, NEUTRAL);
NAMED_ENUM(ToastDuration, LENGTH_SHORT, LENGTH_LONG);
NAMED_ENUM(ToastPosition, CENTER_TOP, CENTER_BOTTOM);

/// The device's own dialog and toasts.
class AndroidUtil {
public:
    /// A button without a text is not shown.
    static void ShowNativeDialog(const std::string& message, const std::string& positive, const std::string& negative,
                                 const std::string& neutral, std::function<void(DialogButton)> onClicked);
    static void InvokeNativeDialogCallback(DialogButton button);
    /// The device places toasts itself, whatever the position.
    static void ShowToast(const std::string& message, ToastDuration duration = ToastDuration::LENGTH_SHORT,
                          ToastPosition position = ToastPosition::CENTER_BOTTOM);
};

}  // namespace wick::plugins
