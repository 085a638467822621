/*
 * Turns the game's mail intent into a mailto link and opens it; any other intent is refused with a
 * BridgeError.
 */
#include "core/mail.h"
#include "device/java/java_classes.h"
#include "engine/engine.h"
#include "engine/net/http.h"

namespace wick::device {
namespace {

std::string WithoutTags(std::string_view html) {
    std::string text;
    bool insideTag = false;
    for (const char letter : html) {
        // The order of the tests drops both brackets: "<b>Hi</b>" gives "Hi". A '<' that is never
        // closed drops the rest, and entities stay as written.
        if (letter == '<') insideTag = true;
        if (!insideTag) text += letter;
        if (letter == '>') insideTag = false;
    }
    return text;
}

// A desktop's mail program is reached by a link, which can carry only plain text.
void StartActivity(const JsonValue& arguments) {
    const JsonValue& intent = arguments[0];
    if (intent["data"] != JsonValue("mailto:")) throw BridgeError("no activity takes this intent");

    const std::string& text = intent["EXTRA_TEXT"].AsString();
    const std::string body = intent["type"] == JsonValue("text/html") ? WithoutTags(text) : text;
    // Only the first recipient is used. Each part is escaped, so that an ampersand in the text
    // cannot start a new field of the link.
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}",
                                     net::EscapeSegment(intent["EXTRA_EMAIL"][0].AsString()),
                                     net::EscapeSegment(intent["EXTRA_SUBJECT"].AsString()), net::EscapeSegment(body)));
}

}  // namespace

void InstallIntents() {
    JavaClass(game::kIntentClass).Method("startActivity", StartActivity);
}

}  // namespace wick::device
