/*
 * Moves a row of pages and tracks which one is in the middle. Arrows, released drags and settled
 * flings end in GlideTo, which replaces a running glide, sets the index and tells the listeners if
 * it changed. Page counts come from the list that Setup gathers, so Setup has to run again
 * whenever pages are added or removed.
 */
#include "ads/more_games/scroll_controller.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace wick::game {
namespace {

constexpr float kCloseEnough = 5;   // where a glide ends
constexpr float kSlideStep = 200;   // a frame
constexpr float kSlowestFling = 5;  // a second
constexpr float kSpeedKeptPerSecond = 0.135f;

}  // namespace

void ScrollController::Setup() {
    m_gobArr.clear();
    for (const ui::Box* page : ui::ActiveChildBoxes(*m_panel)) m_gobArr.emplace_back(page->node());
}

void ScrollController::SetCurrentSelectedIndex(int index) {
    m_minObjNum = index >= 0 && index < PageCount() ? index : 0;
}

void ScrollController::scrollToIndex(int index) {
    StopGlide();
    SetCurrentSelectedIndex(index);
    // Unlike GlideTo, this announces the page even if the index is unchanged, so a freshly opened
    // view gets its first colours and dots.
    SetX(CentringX(m_minObjNum));
    AnnounceCentre();
}

float ScrollController::X() const {
    return m_panel->Get<ui::Box>()->position.x;
}

void ScrollController::SetX(float x) {
    m_panel->Get<ui::Box>()->position.x = x;
}

float ScrollController::ViewWidth() const {
    // Arranged first, so that the width read below is the current one.
    ui::ArrangeCanvasOf(node());
    return box().area.width;
}

float ScrollController::CentringX(int page) const {
    // With pages of 920, page 0 is centred at x = -460 and page 2 at -2300.
    return -(static_cast<float>(page) + 0.5f) * m_pageWidth;
}

bool ScrollController::ReturnToBounds() {
    // In a view of 1280 with an offset of 500 the reach is 140, so five pages of 920 may lie
    // between x = -4740 and 140. A view of 1000 or less has no reach.
    const float reach = std::max(ViewWidth() / 2 - m_OffSetX, 0.0f);
    const float bounded = Clamp(X(), -(static_cast<float>(PageCount()) * m_pageWidth + reach), reach);
    if (bounded == X()) return false;
    SetX(bounded);
    GlideTo(bounded >= 0 ? 0 : PageCount() - 1);
    return true;
}

void ScrollController::MoveOnePage(bool back, bool wraps) {
    if (PageCount() == 0) return;
    const int next = m_minObjNum + (back ? -1 : 1);
    // Adding the count keeps the remainder from going negative: back from page 0 of 3 gives (-1 +
    // 3) % 3 = 2.
    GlideTo(wraps ? (next + PageCount()) % PageCount() : std::clamp(next, 0, PageCount() - 1));
}

void ScrollController::CentreNearestPage() {
    // With pages of 920 and x at -1500, (-460 + 1500) / 920 is about 1.13, so page 1 is chosen.
    if (PageCount() > 0) GlideTo(std::clamp(RoundToInt((CentringX(0) - X()) / m_pageWidth), 0, PageCount() - 1));
}

void ScrollController::GlideTo(int page) {
    StopGlide();
    glide = StartRoutine(LerpToObj(CentringX(page)));
    if (std::exchange(m_minObjNum, page) != page) AnnounceCentre();
}

void ScrollController::AnnounceCentre() {
    if (PageCount() == 0) return;
    OnCenterScelect(*m_gobArr[m_minObjNum]);
    OnCenterIndex(m_minObjNum);
}

Routine ScrollController::LerpToObj(float pos) {
    while (true) {
        // The share is clamped to 1, so the default of 5 arrives in a single step. A smaller share
        // can leave the row up to 5 units short of its goal.
        SetX(Lerp(X(), pos, Clamp01(m_lerp)));
        if (std::abs(pos - X()) <= kCloseEnough) co_return;
        co_await NextFrame();
    }
}

Routine ScrollController::SnapToHorzontail(int page, bool firstTime) {
    const float pos = CentringX(page);
    if (firstTime) SetX(pos + std::copysign(kSlideStep, X() - pos));
    co_await SlideTo(pos, kSlideStep);
}

Routine ScrollController::SnapToHorzontailInTime(int page, float seconds) {
    const float pos = CentringX(page);
    // At least one frame is counted, which avoids dividing by zero. A time of 0 makes the step the
    // whole distance, and the row arrives at once.
    co_await SlideTo(pos, std::abs(pos - X()) / std::max(seconds * kFramesPerSecond, 1.0f));
}

Routine ScrollController::SlideTo(float pos, float step) {
    StopGlide();
    while (std::abs(pos - X()) > step) {
        SetX(X() + std::copysign(step, pos - X()));
        co_await NextFrame();
    }
    // Less than a further step is left, so the row lands exactly. Centring the nearest page then
    // updates the index and its listeners.
    SetX(pos);
    CentreNearestPage();
}

void SnapController::ScrollToNext(bool bMoveLeft) {
    if (coasting.IsRunning()) return;
    m_findMin ? CentreNearestPage() : MoveOnePage(bMoveLeft, true);
}

void SnapController::OnBeginDrag() {
    // Both movements have to stop, or they would go on pulling the row from under the finger.
    StopGlide();
    coasting.Stop();
    velocity = 0;
}

void SnapController::OnDrag(const ui::Pointer& pointer) {
    SetX(X() + pointer.delta.x);
    // A report without sideways movement keeps the earlier speed, so the last real movement
    // decides what happens on release.
    if (pointer.delta.x != 0) velocity = pointer.delta.x * kFramesPerSecond;
}

void SnapController::OnEndDrag() {
    if (ReturnToBounds()) return;
    if (m_findMin) {
        coasting = StartRoutine(Coast());
    } else {
        // A finger moving right uncovers the page before, so it turns back. At either end the same
        // page is centred again.
        MoveOnePage(velocity > 0, false);
    }
}

Routine SnapController::Coast() {
    while (std::abs(velocity) >= kSlowestFling) {
        co_await NextFrame();
        SetX(X() + velocity * Time::RealDelta());
        // The row is already gliding to an end page, so the fling stops without choosing a page of
        // its own.
        if (ReturnToBounds()) co_return;
        // Raising to the frame's time makes the slowing independent of frame rate: 1000 units a
        // second become 135 after one second. At 60 frames a second, a DiffX of 2 ends the fling
        // near 61 units a second.
        const float before = std::exchange(velocity, velocity * std::pow(kSpeedKeptPerSecond, Time::RealDelta()));
        if (std::abs(before - velocity) < DiffX) break;
    }
    CentreNearestPage();
}

}  // namespace wick::game
