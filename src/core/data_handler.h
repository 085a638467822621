#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/base/named_enum.h"
#include "engine/engine.h"
#include "engine/ui/sprite.h"

namespace wick::game {

// One card of the home screen.
struct UIGameModeData {
    NESTED_ENUM(eGameMode, NONE = -1, QUICKMATCH, TOURNAMENT, CHALLENGE, SPINTOWIN, LIVE_EVENT);

    eGameMode m_GameMode = eGameMode::NONE;
    ui::Sprite m_MainTexture{};
    ui::Sprite m_CardTexture{};
    ui::Sprite m_overlayTexture{};
    Color m_BGColor{};             // the home screen sets it from the palette
    std::string m_GameModeName{};  // a localisation key
    float Delay = 0;               // seconds before the card comes in
};

struct ColorPallette {
    using Colors = UIGameModeData::eGameMode;

    Colors m_ColorTheme = Colors::NONE;
    Color m_Color;
};

struct UIChallengeData {
    eChallengeMode m_ChallengeMode = eChallengeMode::BEGINNER;
    ui::Sprite m_MainTexture{};
    Color m_BGColor{};
    ui::Sprite m_overlayTexture{};  // the challenge screen copies it from the mode's card
    std::string m_ChallengeModeName{};
};

struct CountryInfo {
    eTeam Country = eTeam::NONE;
    ui::Sprite CountryFlag;
    std::string CountryName;  // a localisation key
    wick::Color Color;
};

struct EventCard {
    eEventCard Card = eEventCard::LIVE_EVENT;
    ui::Sprite EventTexture;
};

// The pictures, names and colours from which the screens dress themselves.
struct DataHandler {
    std::vector<UIGameModeData> m_UIGameModeData;
    std::vector<ColorPallette> m_ColorPallette;
    std::vector<UIChallengeData> m_UIChallengeData;
    std::vector<CountryInfo> m_CountryData;
    std::vector<EventCard> m_EventCards;

    // The game's own tables.
    static DataHandler Packed();

    const CountryInfo* GetContryInfo(eTeam team) const;
    const EventCard* GetEventCard(eEventCard card) const;
};

}  // namespace wick::game
