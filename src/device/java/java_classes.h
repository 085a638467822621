#pragma once

// The Java classes that the plug-in library calls, as a desktop can serve them.

#include <string>
#include <type_traits>

#include "engine/platform/bridge.h"

namespace wick::device {

/// Folders, external storage, the log, toasts, the dialog, shortcuts and the location service.
void InstallUtilities();
void InstallDeviceFacts();
void InstallPermissions();
void InstallNotifications();
/// The activity that sends mail.
void InstallIntents();
/// The boot image and the two loading indicators.
void InstallOverlays();

/// Defines the methods of one class. A body takes the call's arguments, or nothing, and need not give a result.
class JavaClass {
public:
    explicit JavaClass(std::string name) : name(std::move(name)) {}

    template <class Body>
    const JavaClass& Method(std::string_view method, Body body,
                            Bridge::Record record = Bridge::Record::WithArguments) const {
        const auto call = [body](const JsonValue& arguments) {
            if constexpr (std::is_invocable_v<Body>) {
                return body();
            } else {
                return body(arguments);
            }
        };
        const auto callForJson = [call](const JsonValue& arguments) -> JsonValue {
            if constexpr (std::is_void_v<decltype(call(arguments))>) {
                call(arguments);
                return {};
            } else {
                return call(arguments);
            }
        };
        Bridge::Register(name, method, callForJson, record);
        return *this;
    }

    /// A call that means nothing on a desktop. The journal still shows it.
    const JavaClass& Accepts(std::string_view method) const {
        return Method(method, [] {});
    }

private:
    std::string name;
};

/// Delivers an answer as a phone does: by message, in the next frame.
void AnswerByMessage(std::string nodeName, std::string method, std::string text);
/// What the game sees when the player has been away in a system screen.
void LeaveAndComeBack();

}  // namespace wick::device
