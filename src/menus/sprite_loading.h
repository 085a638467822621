#pragma once

#include "engine/engine.h"
#include "engine/ui/sprite.h"

namespace wick::game {

/// Loops a sheet of cells in a window of the immediate-mode layer. No scene holds one at present.
class SpriteSheetLoading : public Component {
public:
    /// The clock of one kind of animation, which all of that kind share and advance.
    struct SharedClock {
        float waitTime = 0;
        int index = 0;
        bool PlayAnimation = true;
    };

    /// One step of the clock, whatever the frame's length.
    void LoadingSpritePlay();

    ui::Sprite spriteTexture;
    int rowCount = 1, colCount = 1;
    int framePerSeconds = 10;  // cells for each unit of the clock
    /// Where the sheet lies in the window.
    Vec2 offset;

protected:
    SpriteSheetLoading(Vec2 virtualScreen, Rect window, int depth)
        : virtualScreen_(virtualScreen), DisplayCordSprite(window), depth_(depth) {}

private:
    virtual SharedClock& TheClock() = 0;
    void OnUpdate() override;
    void OnGui() override;
    Vec2 SheetSize() const;

    Vec2 virtualScreen_;
    Rect DisplayCordSprite;
    int depth_;
};

/// A small spinner that starts switched off. The first one made is the shared loader.
class IGameLoading : public SpriteSheetLoading {
public:
    IGameLoading() : SpriteSheetLoading({1024, 768}, {478, 350, 100, 100}, -100) {}

    static Ref<IGameLoading> SharedLoader();
    static void resetValue();
    void SetLoader(bool on) { SetEnabled(on); }

private:
    SharedClock& TheClock() override;
    void OnCreate() override;
};

/// A larger animation, which starts its clock afresh.
class SpriteGUILoading : public SpriteSheetLoading {
public:
    SpriteGUILoading();

    static void resetValue();

private:
    SharedClock& TheClock() override;
    void OnFirstFrame() override { resetValue(); }
};

}  // namespace wick::game
