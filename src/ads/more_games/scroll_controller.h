#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/widget.h"

namespace wick::game {

/// A view on a row of equally wide pages, one of which is kept in its middle. It sits on the viewport's node, and
/// moves the row itself, without limits. Distances are canvas units; x is the row's left edge from the view's
/// middle, so the centred page stays there when the window changes.
class ScrollController : public ui::Widget {
public:
    /// The pages are the row's active children.
    void Setup();
    int CurrentSelectedIndex() const { return m_minObjNum; }
    /// An index beyond the last page gives the first.
    void SetCurrentSelectedIndex(int index);
    /// At once, without a glide.
    void scrollToIndex(int index);
    bool bIsSnapOver() const { return !glide.IsRunning(); }
    /// The first and last pages; none while there are no pages.
    Ref<Node> FirstObj() const { return m_gobArr.empty() ? nullptr : m_gobArr.front(); }
    Ref<Node> LasttObj() const { return m_gobArr.empty() ? nullptr : m_gobArr.back(); }

    /// Both bring the page to the middle at a steady pace, and then centre whichever page is nearest.
    Routine SnapToHorzontail(int page, bool firstTime);
    Routine SnapToHorzontailInTime(int page, float seconds);

    Event<Node&> OnCenterScelect;
    Event<int> OnCenterIndex;

    Ref<Node> m_panel;
    float m_pageWidth = 0;
    float m_OffSetX = 500;  // the part of the view that the row must still cover at either end
    float m_lerp = 5;       // the share of the way that a glide goes in a frame; 1 or more jumps

protected:
    float X() const;
    void SetX(float x);
    /// Pulls the row back to the first or last page when it is beyond its bounds, and answers whether it was.
    bool ReturnToBounds();
    /// Past either end it goes on from the other, or else stays.
    void MoveOnePage(bool back, bool wraps);
    void CentreNearestPage();
    void StopGlide() { glide.Stop(); }

private:
    int PageCount() const { return static_cast<int>(m_gobArr.size()); }
    float ViewWidth() const;
    float CentringX(int page) const;
    void GlideTo(int page);
    void AnnounceCentre();
    Routine LerpToObj(float pos);
    Routine SlideTo(float pos, float step);

    std::vector<Ref<Node>> m_gobArr;
    int m_minObjNum = 0;
    RoutineHandle glide;
};

/// Lets a finger, or a pair of arrows, turn the pages.
class SnapController final : public ScrollController {
public:
    void ScrollToNext(bool bMoveLeft);
    /// Takes the second page for the centred one, without moving the row.
    void ForceOnDrag() { SetCurrentSelectedIndex(1); }

    bool TakesDrags() const override { return true; }
    void OnBeginDrag() override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag() override;

    /// Whether a fling coasts and ends on the nearest page, instead of turning exactly one.
    bool m_findMin = false;
    float DiffX = 2;  // the loss of speed in a frame under which a fling has settled

private:
    Routine Coast();

    float velocity = 0;  // units a second, as the finger last moved
    RoutineHandle coasting;
};

}  // namespace wick::game
