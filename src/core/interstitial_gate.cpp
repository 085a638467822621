/*
 * Decides whether enough time has passed at a placement to show another interstitial.
 * ZaprVariableInit builds a record for each row of kPlacements, ShowZaprAdsOnFrequency compares
 * the record's last showing with its interval, and StampInterstitial writes that time. Both reach
 * the records by name through RecordOf. The stamps live in the list itself, so rebuilding it
 * forgets them.
 */
#include <utility>

#include "core/find_first.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

using ePlacement = GameManager::ePlacement;
using ZaprAdFrequency = GameManager::ZaprAdFrequency;

constexpr float kDefaultIntervalSeconds = 3;

// A placement's name is also the name of the remote variable that holds its interval.
struct NamedPlacement {
    std::string_view name;
    ePlacement placement;
};

constexpr NamedPlacement kPlacements[] = {
    {"Main_Menu", ePlacement::Main_Menu},
    {"Store", ePlacement::Store},
    {"Exit", ePlacement::Exit},
    {"Match_End", ePlacement::Match_End},
    {"Over_End", ePlacement::Over_End},
    {"Session_End", ePlacement::Session_End},
    {"Wicket_Fall", ePlacement::Wicket_Fall},
};

ZaprAdFrequency* RecordOf(std::vector<ZaprAdFrequency>& records, std::string_view name) {
    const NamedPlacement* named = FindFirst(kPlacements, &NamedPlacement::name, name);
    // Null for a name outside kPlacements, and also while the list has not been filled.
    return named ? FindFirst(records, &ZaprAdFrequency::m_Placement, named->placement) : nullptr;
}

}  // namespace

void GameManager::ZaprVariableInit() {
    m_ZaprAdFrequencyList.clear();
    for (const auto& [name, placement] : kPlacements) {
        const auto remote = IsOnline() ? plugins::PluginsManager::GetVariableValue(std::string(name)) : std::nullopt;
        // Being offline, a missing variable and unreadable text all end in the 3-second default.
        const float interval = ParseFloat(remote.value_or("")).value_or(kDefaultIntervalSeconds);
        m_ZaprAdFrequencyList.push_back({.m_Placement = placement, .Adfrequency = interval});
    }
}

// The first request of a run is always refused.
bool GameManager::ShowZaprAdsOnFrequency(const std::string& placement) {
    if (m_ZaprAdFrequencyList.empty()) {
        ZaprVariableInit();
        return false;
    }
    const ZaprAdFrequency* record = RecordOf(m_ZaprAdFrequencyList, placement);
    if (!record) return false;
    // Zero means not shown yet, which permits at once. Otherwise the wait must exceed the
    // interval: with 3 seconds, a stamp of 10 still refuses at 13.
    return record->LastInterstitialTime == 0 || Time::Now() - record->LastInterstitialTime > record->Adfrequency;
}

void GameManager::StampInterstitial(const std::string& placement) {
    if (ZaprAdFrequency* record = RecordOf(m_ZaprAdFrequencyList, placement))
        record->LastInterstitialTime = static_cast<float>(Time::Now());
}

}  // namespace wick::game
