/*
 * Builds the tables from which the screens take pictures, names and colours, and finds rows in
 * them by enum value. Packed walks the constant arrays below and adds sprite paths and name keys
 * made from each value's NameOf text. The lookups return pointers into the handler's own vectors,
 * so a pointer lasts only while the handler lives and that vector is unchanged.
 */
#include "core/data_handler.h"

#include "core/find_first.h"

namespace wick::game {
namespace {

using Mode = UIGameModeData::eGameMode;

constexpr float kCardStaggerSeconds = 0.06f;

// In the order of the home screen, which has no place for a tournament card that comes before the challenges'.
constexpr struct {
    // The order of the rows is also the order of the cards and of their delays, so moving a row
    // changes both.
    Mode mode;
    Color color;
} kModes[] = {
    {Mode::QUICKMATCH, Color::Hex(0x1d6fd1)},
    {Mode::LIVE_EVENT, Color::Hex(0xc8323c)},
    {Mode::CHALLENGE, Color::Hex(0x14967a)},
    {Mode::TOURNAMENT, Color::Hex(0x6b3fc4)},
};

// The shown name is written out because it can differ from the enumerator, as "WORLD CLASS" does
// from WORLDCLASS.
constexpr struct {
    eChallengeMode mode;
    const char* name;
    Color color;
} kChallengeCards[] = {
    {eChallengeMode::BEGINNER, "BEGINNER", Color::Hex(0x14967a)},
    {eChallengeMode::PROFESSIONAL, "PROFESSIONAL", Color::Hex(0x1d6fd1)},
    {eChallengeMode::WORLDCLASS, "WORLD CLASS", Color::Hex(0x6b3fc4)},
    {eChallengeMode::LEGENDARY, "LEGENDARY", Color::Hex(0xc8323c)},
};

// Each is dark enough to carry white text.
constexpr struct {
    // A side left out of this list gets no row in m_CountryData, and so no flag, name or colour.
    eTeam team;
    Color color;
} kSideColors[] = {
    {eTeam::INDIA, Color::Hex(0x1c6fd4)},       {eTeam::PAKISTAN, Color::Hex(0x11703b)},
    {eTeam::AUSTRALIA, Color::Hex(0xc79a06)},   {eTeam::NEWZEALAND, Color::Hex(0x2b2f36)},
    {eTeam::ZIMBABWE, Color::Hex(0xcc2d26)},    {eTeam::SRILANKA, Color::Hex(0x23379c)},
    {eTeam::SOUTHAFRICA, Color::Hex(0x1f9b52)}, {eTeam::WESTINDIES, Color::Hex(0x7d1838)},
    {eTeam::ENGLAND, Color::Hex(0x2f9cc9)},     {eTeam::BANGLADESH, Color::Hex(0x0b5c4b)},
    {eTeam::CHENNAI, Color::Hex(0xc99a08)},     {eTeam::DELHI, Color::Hex(0x2a4fb0)},
    {eTeam::PUNJAB, Color::Hex(0xd2302f)},      {eTeam::KOLKATA, Color::Hex(0x53288c)},
    {eTeam::MUMBAI, Color::Hex(0x1478d2)},      {eTeam::RAJASTHAN, Color::Hex(0xd23c8a)},
    {eTeam::BANGALORE, Color::Hex(0x8f1a22)},   {eTeam::HYDERABAD, Color::Hex(0xdf6716)},
};

}  // namespace

// Whatever changes the NameOf text of a value also changes the picture and the name key that are
// asked for, so the assets and the translations must change with it.
DataHandler DataHandler::Packed() {
    DataHandler tables;
    for (const auto& [mode, color] : kModes) {
        const ui::Sprite card("ui/cards/" + NameOf(mode));
        // The table's size before the push is the card's position, so the four delays are 0, 0.06,
        // 0.12 and 0.18 seconds.
        const float delay = kCardStaggerSeconds * static_cast<float>(tables.m_UIGameModeData.size());
        tables.m_UIGameModeData.push_back({.m_GameMode = mode,
                                           .m_CardTexture = card,
                                           .m_overlayTexture = card,
                                           .m_GameModeName = "mode_" + NameOf(mode),
                                           .Delay = delay});
        // The colour goes into the palette and not into the card's row, whose m_BGColor stays at
        // its default here.
        tables.m_ColorPallette.push_back({mode, color});
    }
    for (const auto& [mode, name, color] : kChallengeCards) {
        tables.m_UIChallengeData.push_back({.m_ChallengeMode = mode,
                                            .m_MainTexture = ui::Sprite("ui/challenges/" + NameOf(mode)),
                                            .m_BGColor = color,
                                            .m_ChallengeModeName = name});
    }
    for (const auto& [team, color] : kSideColors) {
        tables.m_CountryData.push_back({team, ui::Sprite("ui/flags/" + NameOf(team)), "team_" + NameOf(team), color});
    }
    // These rows come from the enum itself, so a new event card needs a picture under ui/cards but
    // no entry above.
    for (const eEventCard card : AllValues<eEventCard>())
        tables.m_EventCards.push_back({card, ui::Sprite("ui/cards/" + NameOf(card))});
    return tables;
}

// Null for a side without a row, such as NONE. DataManager::Country turns that into a blank row.
const CountryInfo* DataHandler::GetContryInfo(eTeam team) const {
    return FindFirst(m_CountryData, &CountryInfo::Country, team);
}

const EventCard* DataHandler::GetEventCard(eEventCard card) const {
    return FindFirst(m_EventCards, &EventCard::Card, card);
}

}  // namespace wick::game
