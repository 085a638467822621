#pragma once

#include <functional>
#include <string>

#include "engine/base/named_enum.h"

namespace wick::game {

NAMED_ENUM(AdSdk, NONE, FYBER, IRONSOURCE, UPSIGHT, GREEDYGAME, ZAPR, POKKT);
NAMED_ENUM(AdType, NONE, AD_REWARD_VIDEO, AD_INTERSTITIAL, AD_OFFERWALL);
NAMED_ENUM(RequestType, NONE, AD_PRELOAD, AD_SHOW);

/// One advert request and, by the time a callback sees it, its outcome.
struct AdRequestInfo {
    std::string placementKey;
    AdSdk requestedSdk = AdSdk::NONE;  // the network asked last
    AdType adTypeEnum = AdType::NONE;
    RequestType adRequestType = RequestType::NONE;
    bool isRequestSuccessfull = false;
    std::string currency;  // the reward, as the network names it
    int quantity = 0;
    bool isVGPRequested = false;
    bool shouldReleaseReward = false;  // only after a rewarded video that was watched
    bool isRequestFailed = false;

    /// Grant a reward only when both of these hold.
    bool IsRequestSuccessfull() const { return isRequestSuccessfull; }
    bool ShouldReleaseReward() const { return shouldReleaseReward; }
    bool IsRequestFailed() const { return isRequestFailed; }

    std::string ToString() const;
};

using OnAdRequestResult = std::function<void(const AdRequestInfo&)>;

}  // namespace wick::game
