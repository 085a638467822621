/*
 * Swaps the consent screen between its consent view and its reading view, and records the player's
 * consent. The three link handlers call HidePopup to open the reading view and then fill the one
 * description text they share; Ok leads back through ShowPopup. Accept saves the consent, starts
 * the adverts and moves on to the daily bonus.
 */
#include "menus/legal_agreement.h"

#include "ads/vk_ad_mediation_manager.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_states.h"
#include "core/navigation.h"
#include "core/stored_keys.h"
#include "menus/age_gate/age_gate_manager.h"
#include "menus/legal_texts.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

constexpr std::string_view AcceptStr =
    "I have read and accept the <color=#fff600>Pintora Games</color> Privacy policy, the Terms of Service and End user "
    "license agreement.";

}  // namespace

void LegalAgreement::OnEnable() {
    AcceptText->text = AcceptStr;
}

void LegalAgreement::Eula() {
    HidePopup(m_EulaText);
    description->text = legal::LicenseAggrement;
}

void LegalAgreement::Privacy_policy() {
    HidePopup(m_PrivacyText);
    description->text = legal::PrivacyPolicy;
}

void LegalAgreement::TermsAndConditions() {
    HidePopup(m_TermsText);
    description->text = legal::TermsAndServices;
}

void LegalAgreement::HidePopup(Ref<Node> marker) {
    LegalAgreement_Content->SetActive(false);
    LegalAgreement_Des->SetActive(true);
    // The three titles lie over one another, so just the one that matches stays on.
    for (const Ref<Node>& title : {m_EulaText, m_TermsText, m_PrivacyText}) title->SetActive(title == marker);
}

void LegalAgreement::Ok() {
    // Resets the scrollbar before the view closes, so the next text does not open where this one
    // was left.
    bar->SetValue(1);
    ShowPopup();
}

void LegalAgreement::ShowPopup() {
    LegalAgreement_Des->SetActive(false);
    LegalAgreement_Content->SetActive(true);
}

void LegalAgreement::Accept() {
    // The age event is sent for everyone, but the consent event only from LegalAge upwards, that
    // age included.
    const float age = AgeGateManager::Age();
    Prefs::SetInt("EULA", 1);
    VKAdMediationManager::Initialize(age);

    const FirebaseAnalyticsManager& analytics = *FirebaseAnalyticsManager::SharedInstance();
    analytics.SendAnalyticEvent_UserAge(age);
    if (age >= AgeGateManager::LegalAge()) analytics.SendAnalyticEvent_Eula();

    Prefs::SetInt(key::kBonusDay, 0);
    GameStates::SetCurrent_State_TO(GAME_STATE::DAILY_BONUS);
    PushScreen(MenuState::DAILY_BONUS);
    node().SetActive(false);
}

void LegalAgreement::ShowToastmsg(const std::string& text) {
    plugins::AndroidUtil::ShowToast(text, plugins::ToastDuration::LENGTH_LONG, plugins::ToastPosition::CENTER_BOTTOM);
}

}  // namespace wick::game
