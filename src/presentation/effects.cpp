/*
 * Shows a match's call-outs as immediate-mode pictures. DisplayEffect picks a drawing method and
 * stores it in _currentEffect, and EffectsGUI runs that method on each call while showEffect is
 * set. Run and milestone banners come from a table, and the duck is an animated sheet that ends
 * itself. Delayed starts and timed endings are routines that come back to DisplayEffect, where
 * NONE leads to Clear, which stops them.
 */
#include "presentation/effects.h"

#include "core/game_manager.h"
#include "core/images.h"
#include "engine/audio/sound_player.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/gui.h"
#include "presentation/effect_handler.h"

namespace wick::game {
namespace {

using enum EFFECTS;

struct Banner {
    EFFECTS effect;
    Rect background;
    Rect picture;
};

constexpr Rect kLargePatch{0, 0, 375, 369};
constexpr Rect kSmallPatch{0, 0, 290, 290};
constexpr Rect kFigure{0, -21, 487, 427};

// An effect without a row here, such as EFFECT_4_RUNS, still sets showEffect, but DrawBanner finds
// nothing to draw for it.
constexpr Banner kBanners[] = {
    {EFFECT_1_RUN, kLargePatch, kFigure},
    {EFFECT_2_RUNS, kLargePatch, kFigure},
    {EFFECT_3_RUNS, kLargePatch, kFigure},
    {EFFECT_50_RUNS, kSmallPatch, kFigure},
    {EFFECT_100_RUNS, kSmallPatch, {0, -32, 546, 427}},
    {EFFECT_RUN_OUT, kSmallPatch, {72, 85, 150, 150}},
};

// The duck keeps time in GUI events.
constexpr int kDuckColumns = 5;
constexpr int kDuckRows = 5;
// Slower than one cell per event: events 1, 2, 3 and 4 show cells 0, 1, 1 and 2.
constexpr float kDuckCellsPerEvent = 0.65f;
// Only a clock for the ending, as the duck is drawn at a fixed corner: on a screen 1920 wide it
// ends at event 384.
constexpr float kDuckPixelsPerEvent = 5;
constexpr Vec2 kDuckCorner{733, 450};
constexpr Vec2 kDuckSheet{825, 500};

constexpr float kCrowdVolume = 0.5f;

void Draw(Rect at, IMAGE_TYPE picture) {
    gui::DrawTexture(at.x, at.y, at.width, at.height, picture);
}

}  // namespace

IMAGE_TYPE BannerPictureOf(EFFECTS effect) {
    // Relies on both enums keeping one order: EFFECT_RUN_OUT stands twelve places after
    // EFFECT_1_RUN, so its picture is twelve after TEX_EFFECT_1_RUN.
    return static_cast<IMAGE_TYPE>(ToInt(IMAGE_TYPE::TEX_EFFECT_1_RUN) + ToInt(effect));
}

void ResumeAfterRunsBanner(EFFECTS effect) {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    // The comparison relies on one, two and three runs being the first three enumerators.
    if (match && effect <= EFFECT_3_RUNS) match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

Ref<Effects> Effects::SharedInstance() {
    return FindShared<Effects>();
}

void Effects::DisplayEffect(EFFECTS effect) {
    showEffect = effect != NONE;
    currentEffect = effect;
    if (effect == NONE)
        Clear();
    else if (effect == DUCK_ANIMATION)
        StartDuck();
    else
        _currentEffect = &Effects::DrawBanner;
}

void Effects::Clear() {
    if (const Ref<EffectHandler> handler = EffectHandler::SharedInstance()) handler->resetEffectVariables();
    if (const Ref<InGamecontroller> match = InGamecontroller::SharedInstance()) {
        match->node().GetOrAdd<audio::SoundPlayer>().SetVolume(kCrowdVolume);
    }
    StopAllRoutines();
}

void Effects::DisplayEffectAfter(EFFECTS effect, float sec) {
    StartRoutine(DisplayAfter(effect, sec));
}

Routine Effects::DisplayAfter(EFFECTS effect, float sec) {
    co_await Seconds(sec);
    DisplayEffect(effect);
}

Routine Effects::effectWaittime(float sec) {
    co_await Seconds(sec);
    // Must come before DisplayEffect(NONE), which overwrites currentEffect; with NONE the match
    // state would not change.
    ResumeAfterRunsBanner(currentEffect);
    DisplayEffect(NONE);
}

void Effects::EffectsGUI() {
    if (showEffect && _currentEffect) (this->*_currentEffect)();
}

void Effects::DrawBanner() {
    for (const Banner& banner : kBanners) {
        if (banner.effect != currentEffect) continue;
        Draw(banner.background, IMAGE_TYPE::TEX_YELLOW_PATCH);
        Draw(banner.picture, BannerPictureOf(currentEffect));
    }
}

void Effects::StartDuck() {
    _currentEffect = &Effects::DrawDuck;
    duckEvents = 0;
    const render::TexturePtr sheet = Images::getTexture(IMAGE_TYPE::TEX_DUCK_SPRITE);
    const Vec2 pixels =
        sheet ? Vec2{static_cast<float>(sheet->Width()), static_cast<float>(sheet->Height())} : kDuckSheet;
    size = {pixels.x / kDuckColumns, pixels.y / kDuckRows};
}

void Effects::DrawDuck() {
    ++duckEvents;
    const int cell = static_cast<int>(duckEvents * kDuckCellsPerEvent) % (kDuckColumns * kDuckRows);
    const int column = cell % kDuckColumns;
    const int row = cell / kDuckColumns;
    // A negative offset slides the wanted cell into the group's window. With cells of 165 by 100,
    // event 11 gives cell 7, so column 2, row 1 and an offset of (-330, -100).
    const Vec2 offset = -size * Vec2{static_cast<float>(column), static_cast<float>(row)};
    gui::BeginGroup(kDuckCorner.x, kDuckCorner.y, size.x, size.y);
    Draw({offset.x, offset.y, kDuckSheet.x, kDuckSheet.y}, IMAGE_TYPE::TEX_DUCK_SPRITE);
    gui::EndGroup();

    if (TheMatch().currentState != INGAME_STATES::BATSMAN_EXIT_GROUND)
        DisplayEffect(NONE);
    else if (duckEvents * kDuckPixelsPerEvent >= Screen::Size().x)
        EndDuck();
}

void Effects::EndDuck() {
    InGamecontroller& match = TheMatch();
    if (TheGame().OverChange || match.AreOversUsedUp() || match.IsAllOut() || match.IsChaseWon())
        match.CheckGameStatus();
    DisplayEffect(NONE);
}

}  // namespace wick::game
