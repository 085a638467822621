#pragma once

// The networks' client libraries, as the device provides them. Each raises its notices on the main thread, never from
// inside a call, and gives a video's reward before its close.

#include <memory>
#include <string>

#include "ads/vk_iron_source_manager.h"
#include "engine/base/event.h"

namespace wick::game {

struct IronSourceNotice {
    NESTED_ENUM(Kind, VideoAvailability, VideoOpened, VideoStarted, VideoEnded, VideoRewarded, VideoClosed,
                VideoShowFailed, InterstitialReady, InterstitialOpened, InterstitialShowSucceeded,
                InterstitialShowFailed, InterstitialClosed, OfferwallAvailable, OfferwallOpened, OfferwallShowFailed,
                OfferwallClosed, OfferwallCredited, OfferwallCreditsFailed, SegmentReceived);

    Kind kind;
    std::string text;  // the reward's name, the error, the segment or the credits
    int amount = 0;
    bool available = false;
};

/// Loads its videos by itself, and keeps one interstitial and one banner.
class IronSourceClient {
public:
    struct Setup {
        std::string applicationKey, userId;
        bool clientSideRewards = false, tracksNetworkState = true;
        int segmentAge = 0;
        std::string segmentName;
    };

    virtual ~IronSourceClient() = default;

    virtual std::string AdvertiserId() = 0;
    virtual void Start(const Setup& setup) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void RequestOfferwallCredits() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsReady(AdType type) = 0;
    virtual bool IsPlacementCapped(AdType type, const std::string& placement) = 0;
    virtual void Show(AdType type, const std::string& placement) = 0;

    /// These do nothing before Start.
    virtual void LoadBanner(const std::string& placement, BannerAnchor edge) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void DestroyBanner() = 0;

    Event<const IronSourceNotice&> notices;
};

struct PokktNotice {
    NESTED_ENUM(Kind, CachingResult, DisplayedResult, Gratified, Closed, Clicked);

    Kind kind;
    std::string screenId;
    bool ok = false;  // for Closed: whether it was watched to the end
    double reward = 0;
    std::string error;
};

/// Caches one advert for each screen id.
class PokktClient {
public:
    virtual ~PokktClient() = default;

    virtual void Configure(const std::string& applicationId, const std::string& securityKey) = 0;
    virtual void SetUserAge(const std::string& age) = 0;
    virtual void SetDebug(bool on) = 0;
    virtual void Cache(const std::string& screenId) = 0;
    virtual void Show(const std::string& screenId, AdType type) = 0;

    Event<const PokktNotice&> notices;
};

struct ZaprNotice {
    NESTED_ENUM(Kind, InterstitialReady, InterstitialShown, InterstitialClicked, InterstitialClosed, InterstitialError,
                VideoReady, VideoStarted, VideoClicked, VideoFinished, VideoPlayerClosed, VideoError, ResponseReceived,
                AlreadyLoaded, RequestBlocked);

    Kind kind;
    std::string text;
};

/// Holds one interstitial and one video.
class ZaprClient {
public:
    virtual ~ZaprClient() = default;

    virtual void StartDataService() = 0;
    virtual void LoadInterstitial(const std::string& backgroundColour, const std::string& unitKey) = 0;
    virtual void LoadVideo(const std::string& unitKey) = 0;
    virtual void Show(AdType type) = 0;
    virtual void Destroy(AdType type) = 0;
    /// To be called once an interstitial has closed.
    virtual void UpdateUi() = 0;

    Event<const ZaprNotice&> notices;
};

/// The device fills `PerRun<AdClients>()`. A network without a client is never started.
struct AdClients {
    std::unique_ptr<IronSourceClient> ironSource;
    std::unique_ptr<PokktClient> pokkt;
    std::unique_ptr<ZaprClient> zapr;
};

}  // namespace wick::game
