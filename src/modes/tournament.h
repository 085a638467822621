#pragma once

#include "modes/entry_screen.h"

namespace wick::game {

class RolloutGroup;
class ToggleHandler;

// Starts a new tournament: the side, the overs and the difficulty. Each visit begins at three overs and easy.
class Tournament : public EntryScreen {
public:
    Ref<ui::Text> m_TeamName, m_WalletBalance;
    Ref<ToggleHandler> m_DefaultOver, m_DefaultDifficulty;
    Ref<RolloutGroup> m_Sides;

    static Ref<Tournament> Instance();

    void OnEnterState() override;
    void InitScreen() { RefreshEntry(); }
    // The list reports the item in focus, which is named after its side.
    void OnFocus(Ref<Node> item);
    void OnPlayMatchButtonClick() override;
    void OnWatchADNextButtonClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    const EntryTypeInfo* LookUpEntry() const override;

    void SetDefaultToggle();
    void StopOnShownSide();
    void GoOn(bool paidByAdvert);
};

}  // namespace wick::game
