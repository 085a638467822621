/*
 * Answers availability and show calls from two sets of screen ids, those ready and those being
 * cached. A question about an id in neither set starts its caching, and the client's notices then
 * update the sets. Notices for the id last shown go on to OnNoticeOfShow, which settles the show
 * through the base class.
 */
#include "ads/networks/vk_pokkt_manager.h"

#include "ads/ad_mediation_manager.h"
#include "ads/networks/ad_clients.h"
#include "plugins/util/util.h"

namespace wick::game {
namespace {

using enum AdType;
using enum PokktNotice::Kind;

PokktClient* Client() {
    return PerRun<AdClients>().pokkt.get();
}

}  // namespace

void VKPokktManager::Initialize() {
    auto& instance = PerRun<Ref<VKPokktManager>>();
    // Without a client no adapter is made, which is why the methods below use Client() without a
    // test.
    if (!instance && Client()) instance = Node::Create("VKPokktManager").Add<VKPokktManager>();
}

void VKPokktManager::OnEnable() {
    Client()->notices.Add(this, &VKPokktManager::OnNotice);
}

void VKPokktManager::OnDisable() {
    Client()->notices.Remove(this);
}

void VKPokktManager::OnFirstFrame() {
    Client()->Configure(AdMediationManager::GetSDKKey("pokktAndroidKey"),
                        AdMediationManager::GetSDKKey("pokktSecurityAndroidKey"));
    Client()->SetUserAge(ToText(AdMediationManager::GetCurrentAgeFromPref()));
    Client()->SetDebug(plugins::Logs::DebugLogEnabled());
}

void VKPokktManager::PreloadAd(const std::string& screenId) {
    // The insert fails for an id already in progress, so two questions in a row send one Cache
    // request.
    if (!adCachedStatusDict.contains(screenId) && adCacheProgressDict.insert(screenId).second)
        Client()->Cache(screenId);
}

bool VKPokktManager::IsCachedOrAsk(const std::string& screenId) {
    PreloadAd(screenId);
    return adCachedStatusDict.contains(screenId);
}

void VKPokktManager::Show(AdType type, const std::string& screenId) {
    AcceptShow(type);
    shownScreenId = screenId;
    if (IsCachedOrAsk(screenId)) return Client()->Show(screenId, type);
    ReportFailure(type);
}

void VKPokktManager::OnNotice(const PokktNotice& notice) {
    plugins::Logs::Log("VKPokktManager->>{} for {}: {} {}", notice.kind, notice.screenId, ToText(notice.ok),
                       notice.error);
    if (notice.kind == CachingResult) adCacheProgressDict.erase(notice.screenId);
    // This must come before the preload below: PreloadAd asks for nothing while a displayed id is
    // still in the ready set.
    if (notice.kind != Closed && notice.kind != Clicked) adCachedStatusDict.erase(notice.screenId);
    if (notice.kind == CachingResult && notice.ok) adCachedStatusDict.insert(notice.screenId);
    if (notice.kind == DisplayedResult) PreloadAd(notice.screenId);
    if (notice.screenId == shownScreenId) OnNoticeOfShow(notice);
}

void VKPokktManager::OnNoticeOfShow(const PokktNotice& notice) {
    if (notice.kind == DisplayedResult && notice.ok) {
        // The type needs no test: a video show ignores this call, and an interstitial show is
        // ended by it, so the next line then does nothing.
        ReportSuccess(AD_INTERSTITIAL);
        ReportOnScreen(AD_REWARD_VIDEO);  // which has still to be watched
    } else if (notice.kind == DisplayedResult) {
        ReportFailure(IsShowing(AD_INTERSTITIAL) ? AD_INTERSTITIAL : AD_REWARD_VIDEO);
    } else if (notice.kind == Gratified) {
        ReportSuccess(AD_REWARD_VIDEO, "Gold", static_cast<int>(notice.reward));
    } else if (notice.kind == Closed) {
        FailUnlessRewarded();
    }
}

}  // namespace wick::game
