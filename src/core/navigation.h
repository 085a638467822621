#pragma once

#include <functional>
#include <string>

#include "menus/ui_state.h"

namespace wick::game {

// The few things that the game's flow and the mode screens ask of the menus, in one line each.

using MenuState = UIState::MState;
using Answer = std::function<void()>;

MenuState CurrentScreen();
// Goes to a screen and records it on the back stack.
void PushScreen(MenuState screen);
// Goes to a screen that the back key will not return to.
void ShowScreen(MenuState screen);

void ShowMessage(const std::string& text, Answer ok = {});
void AskQuestion(const std::string& text, Answer yes, Answer no = {});
void ShowToast(const std::string& text);

// Asks whether to get more coins, and on yes opens the store's coins tab.
void OfferMoreCoins(const std::string& question = "Insufficient coins Captain! Do you want to get more coins?");
void ClearBackKeyLatches();

bool IsOnline();
// Says that there is no rewarded advert, or no connection to fetch one over.
void ToastNoVideo();

}  // namespace wick::game
