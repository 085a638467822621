/*
 * Plays a sheet of equal cells by sliding the whole sheet behind a fixed window. OnUpdate advances
 * a clock and derives the offset from it, and OnGui draws the sheet at that offset. The clocks
 * live in Loaders, one for each subclass, and are reached through the virtual TheClock, so
 * instances of one subclass share their progress.
 */
#include "menus/sprite_loading.h"

#include "engine/render/texture.h"
#include "engine/ui/immediate.h"

namespace wick::game {
namespace {

constexpr float kClockStep = 0.01f;

struct Loaders {
    SpriteSheetLoading::SharedClock spinner, large;
    Ref<IGameLoading> _loadingmanager;
};

// PlayAnimation is left as it is, so a stopped clock stays stopped.
void Rewind(SpriteSheetLoading::SharedClock& clock) {
    clock.waitTime = 0;
    clock.index = 0;
}

}  // namespace

Vec2 SpriteSheetLoading::SheetSize() const {
    const render::TexturePtr& sheet = spriteTexture.Texture();
    return sheet ? Vec2{static_cast<float>(sheet->Width()), static_cast<float>(sheet->Height())} : Vec2{};
}

void SpriteSheetLoading::LoadingSpritePlay() {
    // Keeps a zero out of the remainder and the divisions below.
    if (rowCount < 1 || colCount < 1) return;
    SharedClock& clock = TheClock();
    clock.waitTime += kClockStep;
    // At 50 cells a unit, a step of 0.01 adds half a cell, so 9 cells take about 18 updates.
    clock.index = static_cast<int>(clock.waitTime * framePerSeconds) % (rowCount * colCount);
    const int column = clock.index % colCount, row = clock.index / colCount;
    // On a 300 by 300 sheet of 3 by 3, cell 5 is column 2, row 1, and the offset is (-200, -100).
    offset = {-SheetSize().x / colCount * column, -SheetSize().y / rowCount * row};
}

void SpriteSheetLoading::OnUpdate() {
    if (TheClock().PlayAnimation) LoadingSpritePlay();
}

void SpriteSheetLoading::OnGui() {
    ui::immediate::SetDepth(depth_);
    ui::immediate::SetScale({Screen::Size().x / virtualScreen_.x, Screen::Size().y / virtualScreen_.y});
    ui::immediate::BeginGroup(DisplayCordSprite);
    ui::immediate::DrawTexture({offset.x, offset.y, SheetSize().x, SheetSize().y}, spriteTexture);
    ui::immediate::EndGroup();
    ui::immediate::SetDepth(0);
}

Ref<IGameLoading> IGameLoading::SharedLoader() {
    return PerRun<Loaders>()._loadingmanager;
}

void IGameLoading::resetValue() {
    Rewind(PerRun<Loaders>().spinner);
}

SpriteSheetLoading::SharedClock& IGameLoading::TheClock() {
    return PerRun<Loaders>().spinner;
}

void IGameLoading::OnCreate() {
    if (!SharedLoader()) PerRun<Loaders>()._loadingmanager = this;
    SetEnabled(false);
}

SpriteGUILoading::SpriteGUILoading() : SpriteSheetLoading({960, 640}, {360, 350, 255, 189}, -50) {
    rowCount = colCount = 3;
    framePerSeconds = 50;
}

void SpriteGUILoading::resetValue() {
    Rewind(PerRun<Loaders>().large);
}

SpriteSheetLoading::SharedClock& SpriteGUILoading::TheClock() {
    return PerRun<Loaders>().large;
}

}  // namespace wick::game
