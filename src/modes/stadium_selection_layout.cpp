/*
 * Builds the ground selection screen: a page with its backdrops and wallet, a scrolling row, and
 * one card for each value of eStadium. A card carries three offers, to play, to unlock with coins
 * or to watch adverts, and their buttons call back into StadiumSelection with the card itself. The
 * layout settles places and wiring only; the texts for the ground's details and for the prices are
 * created empty.
 */
#include "menus/theme/page.h"
#include "modes/mode_layouts.h"
#include "modes/stadium_selection.h"

namespace wick::game {
namespace {

using namespace theme;

// One of the three things that a card can offer: a line of text over a button.
View AddOffer(const View& card, const std::string& name, bool locked) {
    const View offer = card.Group(name);
    // AtFoot puts the button's top edge 20 + 68 = 88 above the foot, so this line of text at 96
    // clears it by 8.
    offer.Label("Info", "", 19).Band(Bottom, -96, 28, 16).Bold();
    if (locked)
        offer.Shape("Lock", kInk.WithAlpha(0.8f))
            .Round(24)
            .At(TopRight, -20, 20, 48, 48)
            .Icon(icon::kLock, 28)
            .Tint(kAccent);
    return offer;
}

View AtFoot(const View& button) {
    return button.At(Bottom, 0, -20, 264, 68);
}

void AddCard(StadiumSelection& screen, const View& parent, eStadium stadium) {
    const std::string name = NameOf(stadium);
    const View view = parent.Panel(name).Size(340, 468);
    // The click handlers below keep references to this component, which belongs to the node.
    // StadiumCards holds only a Ref to it, so the vector can grow without upsetting them.
    auto& card = view.node().Add<StadiumCard>();
    card.StadiumName = stadium;
    screen.StadiumCards.emplace_back(card);

    view.Picture("Picture", "ui/grounds/" + name, ui::Fit::Cover).Band(Top, 10, 200, 10).Round(8);
    card.StadiumCity = view.Heading("City", "", 52).Band(Top, 218, 56, 16);
    card.StadiumCountry = view.Label("Country", "", 20).Band(Top, 272, 26, 16).Bold().Tint(kAccent);
    card.StadiumCapacity = view.Label("Capacity", "", 18).Band(Top, 300, 26, 16).Tint(kMuted);

    const View play = AddOffer(view, "Playable", false);
    AtFoot(play.Button("Play " + name, "PLAY", Look::Primary, icon::kPlay)).OnClick([&screen, &card] {
        screen.OnNextButtonClick(card);
    });
    card.BtnPlay = play;
    card.TxtPlay_UnlockInfo = play;

    const View coins = AddOffer(view, "ForCoins", true);
    card.TxtCoinsOnly_PriceInfo =
        AtFoot(coins.CoinButton("Unlock " + name, "")).OnClick([&screen, &card] { screen.OnCoinsButtonClicked(card); });
    card.BtnCoinsOnly = coins;
    card.TxtCoinsOnly_UnlockInfo = coins;

    const View adverts = AddOffer(view, "ForAdverts", true);
    const View watch =
        AtFoot(adverts.Button("Watch " + name, "", Look::Secondary, icon::kVideo)).OnClick([&screen, &card] {
            screen.OnAdButtonClicked(card);
        });
    card.TxtADsOnly_PriceInfo = watch;
    // The bar is a child of the button, along its lower edge, so it shows and hides together with
    // it.
    card.sliderADsOnly = watch.Progress("Watched").Band(Bottom, -4, 10, 20);
    card.BtnADsOnly = adverts;
    card.TxtADsOnly_UnlockInfo = adverts;
}

}  // namespace

void LayOutStadiumSelection(Node& root) {
    auto& screen = root.Add<StadiumSelection>();
    const Page page(root, "CHOOSE A GROUND");
    page.AddBack();
    screen.m_BG = page.day;
    screen.m_BGNight = page.night;
    screen.WalletBalance = page.AddWallet([&screen] { screen.OnStoreButtonClick(); });

    const View scroll = page.root.ScrollRow("Grounds", 24).Band(Centre, 0, 520);
    screen.m_ScrollRect = scroll;
    screen.m_AnimationList.push_back(scroll.Enters(StadiumSelection::kEnterTween, {120, 0}));

    // All the cards are built under this hidden group and not in the row, so none shows until it
    // is moved out.
    const View container = page.root.Group("Unlisted").Hidden();
    screen.m_StadiumCointainer = container;
    for (const eStadium stadium : AllValues<eStadium>()) AddCard(screen, container, stadium);
}

}  // namespace wick::game
