#pragma once

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace wick::audio {
class SoundPlayer;
}

namespace wick::game {

/// One row of the wheel.
struct AgeCell {
    void MoveTo(int waypoint) { CurrentIndex = std::exchange(TargetIndex, waypoint); }

    Ref<ui::Text> cell;
    int YearValue = 0;
    int TargetIndex = 0;   // the waypoint that it is going to
    int CurrentIndex = 0;  // and the one that it comes from
};

/// The wheel on which a new player gives a year of birth. It starts on a blank row at the legal age, so that neither
/// side of that age is suggested.
class AgeScroller : public Component {
public:
    static constexpr int kRows = 5;
    static constexpr int kCentre = 2;

    /// Steps once, and goes on stepping until released. +1 brings later years.
    void ButtonDown(int direction);
    void ButtonReleased();
    /// Stores the age, starts the adverts for it and hides the wheel.
    void SelectAge();
    void OnHyperlinBtnClick(const std::string& link);

    int minAge = 1;
    int minYear = 1900;
    int dashAfterAge = 13;
    bool webSync = false;  // takes the legal age from the remote variables
    float scrollSpeed = 10;
    float inActiveScale = 1;
    Color activeColor, inActiveColor;
    std::array<Ref<ui::Text>, kRows> cellTexts;
    std::array<Vec2, kRows> wayPoints;  // the latest year starts at the first
    Ref<Node> activeButton, disabledButton;
    Ref<audio::SoundPlayer> tapSfx;
    Event<> OnMinorAgeSelection;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void Initialize();
    void CheckInput();
    void UpdateElements();
    void Scroll(int dir);
    int GetNextYearValue(int dir, const AgeCell& row) const;
    std::string GetCellCaption(int value) const;
    void AllowSelection(bool allowed);
    void PlayTap();
    void OnSelectAgeAndroidPermission();

    std::array<AgeCell, kRows> cells;
    int maxYear = -1;
    // Year values run from `minYear` to `maxYear` + 1. This one is the blank row, and those above it show one less.
    int dashValue = 0;
    int centerCellIndex = kCentre;
    int buttonDown = 0;
    float buttonTimer = 0;
};

void LayOutAgeGate(Node& root);

}  // namespace wick::game
