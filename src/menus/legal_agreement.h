#pragma once

#include "engine/ui/ui.h"
#include "menus/state_behaviour.h"

namespace wick::game {

/// The consent screen of a first start, with three texts to read.
class LegalAgreement : public StateBehaviour {
public:
    void Eula();
    void Privacy_policy();
    void TermsAndConditions();
    /// Opens the reading view under that title.
    void HidePopup(Ref<Node> marker);
    void Ok();
    /// Returns to the consent view.
    void ShowPopup();
    void Accept();
    static void ShowToastmsg(const std::string& text);

    Ref<ui::Text> description, AcceptText;
    Ref<Node> LegalAgreement_Content, LegalAgreement_Des;
    Ref<ui::Scrollbar> bar;
    Ref<Node> m_EulaText, m_TermsText, m_PrivacyText;

private:
    void OnEnable() override;
};

void LayOutLegalAgreement(Node& root);

}  // namespace wick::game
