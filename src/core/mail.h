#pragma once

#include <string>

namespace wick::game {

// The device's class that takes a send intent.
inline constexpr char kIntentClass[] = "android.content.Intent";

// Opens a "mailto:" link in the device's mail handler.
void SendEmail(const std::string& toEmail, const std::string& subject, const std::string& body);

// The same through the device's send activity, which can take a body in HTML.
void SendEmailNative(const std::string& toEmail, const std::string& subject, const std::string& body, bool useHTML);

}  // namespace wick::game
