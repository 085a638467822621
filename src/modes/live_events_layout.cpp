/*
 * Builds the live events screen and, through a template, each event card on it. The layout creates
 * the views and stores references to them in LiveEventsPanel and LiveEventCard, which later write
 * texts, colours and visibility through those references. Most texts therefore start empty. A card
 * consists of the fixture, two covers for locked and finished events, and a details face that its
 * tweens bring in and out.
 */
#include "menus/theme/page.h"
#include "modes/live_event_card.h"
#include "modes/live_events_panel.h"
#include "modes/mode_layouts.h"
#include "modes/setting_button.h"

namespace wick::game {
namespace {

using namespace theme;

constexpr Color kShade = kInk.WithAlpha(0.7f);

// Fills the references for the front of the card. LiveEventCard writes through them without
// checking, so a view left out here would break UpdateCard or UpdateTimer.
void AddFixture(LiveEventCard& card, const View& view) {
    // The card takes the host's colour, which may be as light as the texts on it.
    view.Shape("Veil", kInk.WithAlpha(0.42f)).Round(14);
    card.SeriesLabel = view.Heading("Series", "", 46).At(TopLeft, 24, 14, 420, 50).Align(Left).Shadow();
    card.EventInfo = view.Label("Info", "", 18).At(TopLeft, 24, 62, 420, 24).Align(Left).Bold();
    view.IconButton("Details", icon::kInfo).At(TopRight, -16, 16, 56, 56).Tint(kShade).OnClick([&card] {
        card.FlipCard(0);
    });

    const View sides = view.Shape("Sides", kInk.WithAlpha(0.45f)).Band(Top, 98, 168);
    // The flags lie 300 apart and are 174 wide, which leaves a gap of 126 for the swap button of
    // 64.
    card.PlayerTeam = sides.Picture("PlayerFlag").At(Top, -150, 16, 174, 116);
    card.OppTeam = sides.Picture("OpponentFlag").At(Top, 150, 16, 174, 116);
    // The captions share the offsets and width of the flags. They stay put on a swap, because
    // SwitchTeams exchanges only the pictures, so the left side remains the player's.
    sides.Label("You", "YOUR TEAM", 16).At(Bottom, -150, -6, 174, 24).Bold().Tint(kAccent);
    sides.Label("Them", "OPPONENT", 16).At(Bottom, 150, -6, 174, 24).Bold();
    sides.IconButton("Swap", icon::kSwap)
        .At(Top, 0, 42, 64, 64)
        .Tint(kShade)
        .OnClick(card, &LiveEventCard::SwitchTeams)
        .Pulses({.scale = 1.08f}, 0.4f);

    // The caption and the amount fit their width to the text, so the row adapts to rewards of any
    // length.
    const View reward = view.Group("Reward").At(BottomLeft, 24, -52, 260, 46).Row(10, Left);
    reward.Label("Caption", "WIN", 18).Bold().FitWidth();
    reward.Picture("Coin", "ui/items/coin").Size(38, 38);
    card.RewardLabel = reward.Heading("Amount", "", 44).FitWidth().Tint(kAccent);
    view.Icon(icon::kClock, 22).At(BottomLeft, 24, -20, 22, 26);
    card.EventTimerText = view.Label("Timer", "", 18).At(BottomLeft, 54, -20, 230, 26).Align(Left);
    card.EventButton = view.Button("Play", "PLAY", Look::Primary, icon::kPlay)
                           .At(BottomRight, -28, -22, 210, 68)
                           .OnClick(card, &LiveEventCard::OnEventSelected);
}

// Starts hidden; UpdateTimer switches it on and off through LockedSection or ExpiredSection. The
// view is returned so that the caller can store it and add more, as the locked cover does with its
// timer.
View AddCover(const View& view, const std::string& name, std::string_view glyph, const std::string& words) {
    const View cover = view.Shape(name, kInk.WithAlpha(0.88f)).Round(14).Blocking().Hidden();
    cover.Icon(glyph, 64).At(Centre, 0, -70, 64, 64).Tint(kAccent);
    cover.Heading("Words", words, 54).Band(Centre, 0, 60);
    return cover;
}

void AddDetails(LiveEventCard& card, const View& view) {
    // Tapping anywhere on this face turns the card back, since 1 takes the hiding branch of
    // FlipCard.
    const View details = view.Panel("DetailsFace").Hidden().OnClick([&card] { card.FlipCard(1); });
    // The panel itself is the background, so UpdateCard gives it the host's colour like the front.
    card.InfoBackground = details;
    details.Icon(icon::kCalendar, 64).At(Centre, 0, -96, 64, 64);
    card.MatchLabel = details.Heading("Match", "", 54).Band(Centre, -16, 60, 24).Shadow();
    card.DateLabel = details.Label("Date", "", 24).Band(Centre, 40, 32, 24).Bold();
    details.Label("Hint", "No entry fee. Tap to turn back.", 18).Band(Bottom, -24, 26);
    // Both tweens move this details face, including the one kept in CardAnimRef; the front stays
    // where it is.
    card.CardAnimRef = details.Enters(LiveEventCard::kShowInfoTween, {});
    card.InfoAnimRef = details.Leaves(LiveEventCard::kHideInfoTween, {});
    // Hides the face once it has left. FlipCard(0) makes it active again before the next showing.
    card.InfoAnimRef->onComplete.Add([details] { details.Hidden(); });
}

// Runs for each card made from the template. It only builds; the event's data arrives when
// UpdateEventScroll calls UpdateCard on the new card.
void LayOutEventCard(Node& node) {
    auto& card = node.Add<LiveEventCard>();
    const View view = View(node).Size(540, 376);
    card.CardBackground = view.Panel("Face");
    AddFixture(card, view);
    const View locked = AddCover(view, "Locked", icon::kLock, "COMING SOON");
    card.ComingSoonTimer = locked.Label("Timer", "", 28).Band(Centre, 56, 36).Bold().Tint(kAccent);
    card.LockedSection = locked;
    card.ExpiredSection = AddCover(view, "Expired", icon::kClock, "EVENT OVER");
    AddDetails(card, view);
}

}  // namespace

void LayOutLiveEvents(Node& root) {
    auto& screen = root.Add<LiveEventsPanel>();
    const Page page(root, "LIVE EVENTS");
    page.AddBack();
    // OnEnable keeps exactly one of these two backgrounds active.
    screen.m_BG = page.day;
    screen.m_BGNight = page.night;

    const View none = page.body.Panel("NoEvents").At(Centre, 0, 0, 680, 300);
    none.Icon(icon::kCalendar, 80).At(Top, 0, 40, 80, 80).Tint(kAccent);
    none.Heading("Words", "NO EVENTS RIGHT NOW", 54).Band(Top, 136, 60);
    none.Label("Hint", "New fixtures are announced here. Look in again soon.").Band(Top, 204, 32, 24).Tint(kMuted);
    // Shown in place of the events section when UpdateEventScroll has made no card.
    screen.NoEventsSection = none;

    const View events = page.root.Group("Events").Band(Centre, 16, 540);
    screen.EventsSection = events;
    // The scroll row's content is the parent of the cards, and UpdateEventScroll clears all its
    // children, so nothing else should be placed in it.
    screen.EventsContent = events.ScrollRow("Cards", 28).Band(Top, 0, 416).Content();
    screen.EventCard = {"Event", LayOutEventCard};
    const View settings = events.Group("Settings").Band(Bottom, -20, 92).Row(28);
    // The stored labels show the current values, which ShowSettings writes on opening and after
    // each click.
    screen.PlayModeLabel =
        AddSettingButton(settings, "Mode", "PLAY MODE").OnClick(screen, &LiveEventsPanel::OnPlayModeButtonClicked);
    screen.DifficultyLabel = AddSettingButton(settings, "Difficulty", "DIFFICULTY")
                                 .OnClick(screen, &LiveEventsPanel::OnDifficultyButtonClicked);
    // OnEnable restarts this tween by its id, so the events slide in at each opening.
    screen.m_AnimationList.push_back(events.Enters(LiveEventsPanel::kEnterTween));
}

}  // namespace wick::game
