#pragma once

#include "engine/ui/text.h"
#include "menus/state_behaviour.h"

namespace wick::game {

class GameManager;
struct EntryTypeInfo;

namespace theme {
struct Page;
}

// A set-up screen that is left by paying the entry: free, for an advert, for coins, or for either.
class EntryScreen : public StateBehaviour, public ITransitionAnimation {
public:
    static constexpr char kEnterTween[] = "QuickMatchForward";
    static constexpr char kLeaveTween[] = "QuickMatchReverse";

    Ref<Node> m_PlayButton, m_ADButton, m_CoinsButton, m_CoinADButton;
    Ref<ui::Text> m_CoinText, m_CoinADText;
    const EntryTypeInfo* EntryType = nullptr;  // null when the modes data has none for this set-up

    // Looks up the entry of the present set-up and shows its button.
    void GetEntry();
    void UpdatePlayButtonCost(const EntryTypeInfo* entry);

    virtual void OnPlayMatchButtonClick() = 0;
    virtual void OnWatchADNextButtonClick() = 0;
    void OnPayCoinNextButtonClick();

protected:
    void RefreshEntry();
    // Hands over to the game manager once the screen has slid away. Leaving the screen meanwhile does not stop it.
    static void SwitchState(void (GameManager::*next)());

private:
    virtual const EntryTypeInfo* LookUpEntry() const = 0;
    // Whether the coins button clicks as soon as it is tapped, and so also before the refusal of a fee that cannot be
    // paid, rather than only once the coins are found to suffice.
    virtual bool ClicksBeforeCountingCoins() const { return false; }
};

// Puts the four entry buttons at the right of the page's footer.
void LayOutEntryButtons(EntryScreen& screen, const theme::Page& page);

}  // namespace wick::game
