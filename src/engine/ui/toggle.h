#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace wick::ui {

class Toggle;

/// At most one of its toggles is on. Code may switch them all off; a tap cannot.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;
};

class Toggle : public Selectable {
public:
    bool IsOn() const { return on_; }
    /// A change raises `onValueChanged`, also while the toggle is hidden.
    void SetOn(bool on);
    void Join(ToggleGroup& group);

    /// Flips it. In a group, a toggle that is already on stays on and raises `onValueChanged` again.
    void OnClick() override;

    Event<bool> onValueChanged;
    /// Shown only while it is on.
    Ref<Node> graphic;

private:
    Ref<ToggleGroup> group_;
    bool on_ = false;
};

}  // namespace wick::ui
