/*
 * Draws controls and tests touches in virtual units, by way of the immediate interface. The
 * drawing calls pass through Scaled, which sets the scale from the present window before anything
 * is drawn, while the hit tests convert the rectangle to pixels with ScaleRect. Two values last
 * between calls: the size of the last label, which labels without a size reuse, and the pending
 * back key, which holds off the text buttons until it is cleared.
 */
#include "menus/gui.h"

#include "core/images.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

namespace immediate = ui::immediate;

constexpr std::string_view kLabelFont = "fonts/bold.otf";

// The face is wide, and the labels' rectangles are tight in a 4:3 window.
constexpr float kEmPerFontSize = 0.88f;

struct GuiState {
    bool isBackKeyPressed = false;
    int labelSize = 24;
};

// From the live size, so that what is drawn and what is hit agree after the window changes.
Vec2 PixelsPerUnit() {
    return {Screen::Size().x / gui::kWidth, Screen::Size().y / gui::kHeight};
}

// Returns the rectangle unchanged, still in virtual units: its work is to set the scale, and as an
// argument it runs before the call it is passed to.
Rect Scaled(float x, float y, float w, float h) {
    gui::setGUIScale();
    return {x, y, w, h};
}

gui::Style StyleOf(IMAGE_TYPE normal, IMAGE_TYPE active) {
    return {Images::getTexture(normal), Images::getTexture(active)};
}

void PlaySelect(Ref<Node> soundObject) {
    if (!soundObject) return PlayUiSound(eSoundName::Select_sfx);
    AudioManager::Instance()->PlayAudio(*soundObject, eAudioSource::UI, eSoundName::Select_sfx);
}

// A tap holds for all of a frame's GUI events, and must act in only one of them. It is a tap that the layer's
// controls took, where `gui::Contains` answers for the touches that none took.
bool getTouch(Rect rect) {
    // The position is flipped because the rectangles count downwards from the top.
    const GuiEvent& event = GuiEvent::Current();
    return event.type == GuiEvent::Type::Input && event.input.kind == InputEvent::Kind::Up &&
           event.input.tapCount == 1 && Input::OwnerOf(event.input.finger) == TouchOwner::Immediate &&
           gui::ScaleRect(rect).Contains(Screen::FlipY(event.input.position));
}

bool TextButton(Rect rect, std::string_view text, const gui::Style& style, eSoundName sound) {
    // The control is called first so that it is drawn even while a back key is pending; its click
    // is then dropped without a sound.
    if (!immediate::Button(rect, text, style) || gui::isBackKeyPressed()) return false;
    PlayUiSound(sound);
    return true;
}

bool Toggle(Rect rect, bool flag, std::string_view text, const ui::Sprite& face, Ref<Node> soundObject) {
    // The toggle answers a value and not a click, so the sound depends on a separate test of the
    // tap.
    if (getTouch(rect)) PlaySelect(soundObject);
    return immediate::Toggle(rect, flag, text, face);
}

}  // namespace

bool gui::isBackKeyPressed() {
    return PerRun<GuiState>().isBackKeyPressed;
}

void gui::SetBackKeyPressed(bool pressed) {
    PerRun<GuiState>().isBackKeyPressed = pressed;
}

void gui::setGUIScale() {
    immediate::SetScale(PixelsPerUnit());
}

// In a window of 1920 by 1080 the factors are 2 and 1.6875, so a rectangle at 100, 160 of 200 by
// 80 becomes one at 200, 270 of 400 by 135.
Rect gui::ScaleRect(Rect rect) {
    const Vec2 scale = PixelsPerUnit();
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

bool gui::Contains(Rect rect) {
    // Contains_POS comes first since it makes sure that there is a touch before the first one is
    // read.
    return Contains_POS(rect) && Input::Touches()[0].phase == TouchPhase::Ended && Input::Touches()[0].tapCount == 1;
}

bool gui::Contains_POS(Rect rect) {
    return Input::TouchCount() > 0 && ScaleRect(rect).Contains(Screen::FlipY(Input::Touches()[0].position));
}

bool gui::Button(float x, float y, float w, float h, IMAGE_TYPE normal, IMAGE_TYPE active, bool touchEnabled,
                 Ref<Node> soundObject, std::string_view text) {
    const Rect rect = Scaled(x, y, w, h);
    // The control is drawn in either case; the tap is tested only if `touchEnabled` is set and the
    // control reported nothing.
    if (!immediate::Button(rect, text, StyleOf(normal, active)) && !(touchEnabled && getTouch(rect))) {
        return false;
    }
    // A tap on either back picture settles a pending back key, which frees the text buttons again.
    if (normal == IMAGE_TYPE::BTN_BACK_NORMAL || normal == IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL) SetBackKeyPressed(false);
    PlaySelect(soundObject);
    return true;
}

bool gui::Button(float x, float y, float w, float h, std::string_view text) {
    return TextButton(Scaled(x, y, w, h), text, {}, eSoundName::Select_sfx);
}

bool gui::Button(float x, float y, float w, float h, std::string_view text, const Style& style) {
    return TextButton(Scaled(x, y, w, h), text, style, eSoundName::Select_ingame_sfx);
}

bool gui::WorldButton(Rect r) {
    return immediate::WorldButton(Scaled(r.x, r.y, r.width, r.height));
}

bool gui::RepeatButton(float x, float y, float w, float h, IMAGE_TYPE normal, IMAGE_TYPE active,
                       std::string_view text) {
    return immediate::RepeatButton(Scaled(x, y, w, h), text, StyleOf(normal, active));
}

bool gui::ToggleButton(float x, float y, float w, float h, IMAGE_TYPE off, IMAGE_TYPE on, bool flag,
                       Ref<Node> soundObject) {
    return Toggle(Scaled(x, y, w, h), flag, {}, Images::getTexture(flag ? on : off), soundObject);
}

bool gui::ToggleButton(float x, float y, float w, float h, std::string_view onText, std::string_view offText, bool flag,
                       Ref<Node> soundObject) {
    return Toggle(Scaled(x, y, w, h), flag, flag ? onText : offText, {}, soundObject);
}

void gui::DrawTexture(float x, float y, float w, float h, IMAGE_TYPE id) {
    DrawTexture(x, y, w, h, Images::getTexture(id));
}

void gui::DrawTexture(float x, float y, float w, float h, const ui::Sprite& texture) {
    immediate::DrawTexture(Scaled(x, y, w, h), texture);
}

void gui::Label(float x, float y, float w, float h, std::string_view text, int fontSize, Color color,
                ui::Anchor alignment) {
    // Kept for later labels that give no size, including the titles of groups.
    PerRun<GuiState>().labelSize = fontSize;
    // A size of 24 is drawn at 21.12.
    const ui::TextStyle style{
        .font = kLabelFont, .size = fontSize * kEmPerFontSize, .alignment = alignment, .wrap = true, .shadow = true};
    immediate::Label(Scaled(x, y, w, h), text, style, color);
}

void gui::Label(float x, float y, float w, float h, std::string_view text) {
    Label(x, y, w, h, text, PerRun<GuiState>().labelSize);
}

void gui::Window(int id, Rect rect, const std::function<void(int)>& contents, std::string_view title,
                 const Style& style) {
    // Drawn before the group opens, because inside it the same x and y would be counted from the
    // window's own corner.
    DrawTexture(rect.x, rect.y, rect.width, rect.height, style.normal);
    BeginGroup(rect.x, rect.y, rect.width, rect.height, title);
    contents(id);
    EndGroup();
}

void gui::BeginGroup(float x, float y, float w, float h, std::string_view text) {
    immediate::BeginGroup(Scaled(x, y, w, h));
    if (!text.empty()) Label(0, 0, w, h, text);
}

// Each BeginGroup needs one such call, or later drawing would stay offset and clipped.
void gui::EndGroup() {
    immediate::EndGroup();
}

}  // namespace wick::game
