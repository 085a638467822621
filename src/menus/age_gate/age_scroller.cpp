/*
 * Runs a wheel of five recycled rows from which an age is worked out. Initialize places a blank
 * value among the years and lays the rows around it; each step then shifts the rows' waypoints in
 * Scroll, and UpdateElements moves the texts towards them frame by frame. The centred row decides
 * whether selection is allowed and which age is stored.
 */
#include "menus/age_gate/age_scroller.h"

#include "ads/vk_ad_mediation_manager.h"
#include "core/firebase_analytics_manager.h"
#include "engine/audio/sound_player.h"
#include "menus/age_gate/age_gate_manager.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

constexpr float kRepeatsPerSpeed = 0.5f;  // steps a second, for each unit of the scroll speed

bool GetSFXState() {
    return Prefs::GetInt("sfx", 1) != 0;
}

int ThisYear() {
    return Clock::LocalNow().ToCalendar().year;
}

}  // namespace

void AgeScroller::OnCreate() {
    // The remote age must be in before Initialize, which places the blank row by it. Without one,
    // the preset dashAfterAge stays.
    if (webSync && AgeGateManager::TakeRemoteLegalAge()) dashAfterAge = RoundToInt(AgeGateManager::LegalAge());
    Initialize();
}

void AgeScroller::Initialize() {
    AllowSelection(false);
    minAge = std::min(minAge, dashAfterAge - 1);
    maxYear = ThisYear();
    // In 2024, with ages 1 and 13, this gives 2012: the value 2013 above it shows 2012 (age 12),
    // and 2011 below it shows 2011 (age 13).
    dashValue = maxYear + minAge - dashAfterAge;

    for (int i = 0; i < kRows; ++i) {
        cells[i] = {cellTexts[i], dashValue + kCentre - i, i, i};
        ui::Text& text = *cellTexts[i];
        text.text = GetCellCaption(cells[i].YearValue);
        text.color = i == kCentre ? activeColor : inActiveColor;
        text.box().position = wayPoints[i];
        text.box().scale = i == kCentre ? 1 : inActiveScale;
    }
}

std::string AgeScroller::GetCellCaption(int value) const {
    return value == dashValue ? "----" : ToText(value > dashValue ? value - 1 : value);
}

int AgeScroller::GetNextYearValue(int dir, const AgeCell& row) const {
    // One more than the number of years, for the blank row: 1900 to 2024 makes 126 values, and
    // 2026 wraps to 1900.
    const int cycle = maxYear - minYear + 2;
    const int value = row.YearValue + dir;
    if (value > maxYear + 1) return value - cycle;
    return value < minYear ? value + cycle : value;
}

void AgeScroller::AllowSelection(bool allowed) {
    activeButton->SetActive(allowed);
    disabledButton->SetActive(!allowed);
}

void AgeScroller::PlayTap() {
    if (tapSfx && GetSFXState()) tapSfx->Play();
}

void AgeScroller::Scroll(int dir) {
    PlayTap();
    for (int i = 0; i < kRows; ++i) {
        AgeCell& row = cells[i];
        const int next = row.TargetIndex + dir;
        row.MoveTo((next + kRows) % kRows);
        // They differ only for a row that leaves one end and comes in at the other. It skips five
        // values to carry on the sequence: on a step of +1, a bottom row of 2010 under a top one
        // of 2014 returns as 2015.
        if (next != row.TargetIndex) {
            row.YearValue = GetNextYearValue(dir * kRows, row);
            row.cell->text = GetCellCaption(row.YearValue);
        }
        if (next == kCentre) centerCellIndex = i;
    }
    AllowSelection(cells[centerCellIndex].YearValue != dashValue);
}

void AgeScroller::ButtonDown(int direction) {
    buttonDown = direction;
    Scroll(direction);
}

void AgeScroller::ButtonReleased() {
    buttonTimer = 0;
    buttonDown = 0;
}

void AgeScroller::OnUpdate() {
    CheckInput();
    UpdateElements();
}

void AgeScroller::CheckInput() {
    if (buttonDown == 0) return;
    // At a scroll speed of 10 this gains 5 a second, so a held button steps about every 0.2
    // seconds, and at most once a frame.
    buttonTimer += Time::Delta() * scrollSpeed * kRepeatsPerSpeed;
    if (buttonTimer < 1) return;
    buttonTimer = 0;
    Scroll(buttonDown);
}

void AgeScroller::UpdateElements() {
    for (const AgeCell& row : cells) {
        // A row that changed ends jumps to its place, as a slide would cross the whole wheel.
        const bool wrapped = std::abs(row.TargetIndex - row.CurrentIndex) == kRows - 1;
        const bool centred = row.TargetIndex == kCentre;
        const float blend = wrapped ? 1 : scrollSpeed * Time::Delta();
        ui::Box& box = row.cell->box();
        box.position = Lerp(box.position, wayPoints[row.TargetIndex], blend);
        box.scale = Lerp(box.scale, centred ? 1 : inActiveScale, blend);
        row.cell->color = Lerp(row.cell->color, centred ? activeColor : inActiveColor, blend);
    }
}

void AgeScroller::OnPause(bool paused) {
    if (tapSfx) paused ? tapSfx->Pause() : tapSfx->Resume();
}

void AgeScroller::OnHyperlinBtnClick(const std::string& link) {
    PlayTap();
    Application::OpenUrl(link);
}

void AgeScroller::SelectAge() {
    PlayTap();
    OnSelectAgeAndroidPermission();
    node().SetActive(false);
}

void AgeScroller::OnSelectAgeAndroidPermission() {
    const int value = cells[centerCellIndex].YearValue;
    // Values above the blank are one more than the year they show, hence the added 1: in 2024 the
    // value 2013 gives 12.
    const auto age = static_cast<float>(ThisYear() - value + (value >= dashValue ? 1 : 0));
    // Comes before IsMinor, which reads the stored age.
    AgeGateManager::SetAge(age);
    Log::Error("User Age is {}", age);
    VKAdMediationManager::Initialize(age);
    // A minor with a handler attached goes no further: no analytics event and no permission
    // request from here.
    if (age < AgeGateManager::LegalAge() && !OnMinorAgeSelection.Empty()) return OnMinorAgeSelection();

    const bool isMinor = AgeGateManager::IsMinor();
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_User_Age(age, isMinor);
    if (!isMinor && !AdMediationManager::IsSDkEnabled(AdSdk::ZAPR, age)) {
        return Log::Error("Zaper disable dont ask permission{}", age);
    }
    Log::Error("Zaper disable dont ask permission_1{}", age);
    plugins::AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback() = [](bool) {};
    plugins::VKPluginsManager::InitializeUtilClasses();
    plugins::AndroidPermissionUtil::AskOnlyOptionalPermissions();
}

}  // namespace wick::game
