#pragma once

#include "ads/mediation/ad_mediation_config.h"

namespace wick::game {

/// One request on its walk over its placement's networks.
class VKAdRequest {
public:
    /// A placement without an order of its own keeps the first default order that it is given.
    VKAdRequest(AdMediationConfig& config, AdRequestInfo info, OnAdRequestResult callback);

    /// Whether any of the networks has an advert ready. Asking may start a load.
    bool IsAdAvailable() const;
    /// Hands the request to the next network that may take it. False when none is left.
    bool AskNextNetwork();
    void End(bool succeeded);

    AdRequestInfo adReqInfo;
    VKAdPlacement placementInfo;  // a copy, which a reload of the file does not touch

private:
    int currentAdSdkOrderIndex = -1;
    OnAdRequestResult callback;
};

}  // namespace wick::game
