/*
 * Declares the quick match screen, whose public Refs and click handlers are wired by the layout
 * function, while the private overrides are reached through the base class.
 */
#pragma once

#include "modes/entry_screen.h"
#include "modes/team_card.h"

namespace wick::game {

class ToggleHandler;

// Sets up a single match. Every choice goes straight into the game manager's set-up.
class QuickMatch : public EntryScreen {
public:
    Ref<ui::Text> m_playModeText, m_DifficultyText, m_OversText, m_WalletBalance;
    Ref<TeamCard> PlayerTeamCard, OpponentTeamCard;
    // One of the two is set silently when the screen is entered, to match the pool already held by
    // the game manager.
    Ref<ToggleHandler> m_ZQPMatchToggleBtn, m_WQMMatchToggleBtn;
    Ref<Node> m_BG, m_BGNight;

    void OnEnterState() override;
    void InitScreen();

    void OnOversButtonClicked();
    void OnDifficultyButtonClicked();
    void OnPlayModeButtonClicked();
    void OnStoreButtonClick();
    void OnPlayMatchButtonClick() override;
    void OnWatchADNextButtonClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Answers null when no entry type fits the set-up, so callers test it before use.
    const EntryTypeInfo* LookUpEntry() const override;
    bool ClicksBeforeCountingCoins() const override { return true; }

    void InitTeamCards();
    void ShowSettings();
    void SetDefaultToggle();
    void UpdateWalletBalance();
};

}  // namespace wick::game
