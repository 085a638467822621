/*
 * Builds the nodes of the consent screen and stores them in LegalAgreement. Two views share one
 * backdrop, the consent view shown and the reading view hidden, and the component swaps them
 * later. LayOutLegalAgreement adds the component first, since both layout functions write
 * references into it.
 */
#include "menus/legal_agreement.h"
#include "menus/theme/page.h"

namespace wick::game {
namespace {

using namespace theme;

void LayOutConsent(const View& view, LegalAgreement& screen) {
    view.At(Centre, 0, 0, 940, 660);
    view.Picture("Logo", "ui/items/logo").At(Top, 0, 0, 330, 250);

    // The card starts at 266, which is 16 below the logo's 250, and so gets 394 of the view's 660.
    const View card = view.Panel("Card").Fill(0, 266, 0, 0);
    card.Heading("Title", "BEFORE YOU TAKE GUARD", 46).Slanted().Band(Top, 26, 50);
    screen.AcceptText = card.Label("Consent", "", 24).Wrap().Band(Top, 88, 76, 70);

    const View links = card.Group("Links").Band(Top, 186, 60, 30).Row(12);
    const auto link = [&](const char* name, const char* text, void (LegalAgreement::*open)()) {
        const View button = links.Button(name, text, Look::Secondary).Size(0, 60).Grow().OnClick(screen, open);
        button.Get<ui::Text>().style.size = 30;
    };
    link("Privacy", "PRIVACY POLICY", &LegalAgreement::Privacy_policy);
    link("Terms", "TERMS OF SERVICE", &LegalAgreement::TermsAndConditions);
    link("Licence", "LICENSE AGREEMENT", &LegalAgreement::Eula);

    card.Button("Accept", "ACCEPT", Look::Primary, icon::kCheck)
        .At(Bottom, 0, -36, 320, 76)
        .OnClick(screen, &LegalAgreement::Accept);
}

void LayOutReading(const View& view, LegalAgreement& screen) {
    view.At(Centre, 0, 0, 1040, 660);
    // The text is also the node's name. All three titles take the same band, so HidePopup must
    // leave just one of them on.
    const auto title = [&](const char* text) { return view.Heading(text, text, 50).Slanted().Band(Top, 22, 56); };
    screen.m_EulaText = title("END USER LICENSE AGREEMENT");
    screen.m_TermsText = title("TERMS OF SERVICE");
    screen.m_PrivacyText = title("PRIVACY POLICY");

    const View sheet = view.Shape("Sheet", kInk.WithAlpha(0.6f)).Round(10).Fill(32, 92, 32, 112);
    // The right inset of 30 keeps the text off the scrollbar, which takes up 12 to 22 from the
    // same edge.
    const View scroll = sheet.ScrollColumn("Scroll", 0, 22).Fill(4, 4, 30, 4);
    screen.description = scroll.Content().Label("Text", "").Wrap().Align(TopLeft).Size(0, 0).FitHeight();
    // The sheet is 660 - 92 - 112 = 456 high, so a bar of 424 leaves 16 free at each end.
    screen.bar = sheet.Scrollbar("Bar", scroll).At(Right, -12, 0, 10, 424);
    view.Button("Ok", "OK").At(Bottom, 0, -22, 240, 68).OnClick(screen, &LegalAgreement::Ok);
}

}  // namespace

void LayOutLegalAgreement(Node& root) {
    auto& screen = root.Add<LegalAgreement>();
    const View view(root);
    view.Picture("Day", "ui/backdrops/day", ui::Fit::Cover);

    const View consent = view.Group("ConsentView"), reading = view.Panel("ReadingView").Hidden();
    screen.LegalAgreement_Content = consent;
    screen.LegalAgreement_Des = reading;
    LayOutConsent(consent, screen);
    LayOutReading(reading, screen);
}

}  // namespace wick::game
