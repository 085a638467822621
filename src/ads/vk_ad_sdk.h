#pragma once

#include <string>

#include "ads/ad_request_info.h"
#include "engine/scene/component.h"

namespace wick::game {

/// How long a show may go without a report from its network before it is ended as failed, in seconds of the game's
/// own frames, so that time spent away from the game does not count. The longest rewarded videos run about a minute,
/// and a slow start or a closing card adds some more; past this, the network's notice has been lost, and waiting on
/// would refuse every later advert of the run.
inline constexpr float kShowReportSeconds = 180;

/// The adapter of one advertising network. It lives for the run, and ends every show that it is given with exactly
/// one report to the mediation, at once or later.
class VKAdSDK : public Component {
public:
    virtual void PreloadVideoAd(const std::string& placement) = 0;
    virtual void ShowVideoAd(const std::string& placement) = 0;
    virtual void PreloadInterstitialAds(const std::string& placement) = 0;
    virtual void ShowInterstitialAds(const std::string& placement) = 0;
    virtual bool IsRewardVideoAvailable(const std::string& placement) = 0;
    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;

protected:
    /// Keeps the node across scenes and offers this adapter to the mediation.
    void RegisterAs(AdSdk sdk);

    /// Call first in a show operation. The reports below count only for the type of show that was accepted, and
    /// only once, so that a stray notice cannot settle another network's request. A show that has had no report after
    /// `kShowReportSeconds` fails, and what its network says after that is ignored.
    void AcceptShow(AdType type);
    bool IsShowing(AdType type) const { return showing == type; }
    /// The network has put the show's advert on screen, which is a report: from then on the show waits for the
    /// player, as on a phone, where the game has no frames while an advert is up.
    void ReportOnScreen(AdType type);
    void ReportSuccess(AdType type, const std::string& currency = "", int quantity = 0);
    void ReportFailure(AdType type);
    /// The video was closed: the show fails unless its reward notice has come by the end of the next frame.
    void FailUnlessRewarded();

private:
    Routine WaitForLateReward();
    Routine GiveUpWhenSilent(AdType type);
    bool EndShow(AdType type);

    AdType showing = AdType::NONE;
    RoutineHandle lateReward, silence;
};

}  // namespace wick::game
