/*
 * Hands a prepared mail to the device, which leaves the sending to a mail application. SendEmail
 * packs subject and body into a link and must escape them; SendEmailNative passes them as separate
 * fields of an intent, so they go as they are.
 */
#include "core/mail.h"

#include <cctype>

#include "engine/engine.h"

namespace wick::game {
namespace {

// Leaves the reserved characters of a URI, "&" among them, as they are.
std::string EscapeUri(std::string_view text) {
    constexpr std::string_view kKept = "-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char letter : text) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // text.
        const auto byte = static_cast<unsigned char>(letter);
        // Text is escaped byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes
        // two escapes. A percent sign is not in the kept set, so it turns into %25.
        if ((byte < 128 && std::isalnum(byte)) || kKept.find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

void SendEmail(const std::string& toEmail, const std::string& subject, const std::string& body) {
    Application::OpenUrl("mailto:" + toEmail + "?subject=" + EscapeUri(subject) + "&body=" + EscapeUri(body));
}

void SendEmailNative(const std::string& toEmail, const std::string& subject, const std::string& body, bool useHTML) {
    const JsonValue::Object intent = {
        {"action", "android.content.Intent.ACTION_SENDTO"},
        {"type", useHTML ? "text/html" : "message/rfc822"},
        {"data", "mailto:"},
        {"EXTRA_SUBJECT", subject},
        {"EXTRA_EMAIL", JsonValue::Array{toEmail}},
        {"EXTRA_TEXT", body},
    };
    try {
        Bridge::Call(kIntentClass, "startActivity", {JsonValue(intent)});
    } catch (const BridgeError& error) {
        // The failure ends in the log; the caller is not told.
        Log::Error("No application takes the mail: {}", error.what());
    }
}

}  // namespace wick::game
