/*
 * Stands in for three advert networks with clients that show the sample adverts. Each client
 * journals the calls made to it and answers with the notices of its own network, which Raise
 * posts. Device settings and the reach of the internet decide whether there is an advert to load
 * or show. ReachWatch calls Withdraw on the clients when the internet is lost, so that adverts
 * reported as ready are taken back. InstallSampleAdverts builds the clients and hands them to
 * AdClients.
 */
#include "device/adverts/sample_clients.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "ads/networks/ad_clients.h"
#include "device/adverts/sample_advert.h"
#include "device/overlay/layers.h"
#include "engine/net/network.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/util/util.h"

namespace wick::device {
namespace {

using namespace game;
using enum AdType;

constexpr const char* kRewardName = "Coins";
constexpr int kRewardAmount = 100;
constexpr const char* kNoFill = "No advert to show";

// What the three clients share. Keys are never journalled.
template <class Client, class Notice, AdSdk kNetwork>
class SampleClient : public Client {
public:
    // Takes back, as a phone's network does when the internet goes, what it had ready. An advert on show plays on.
    virtual void Withdraw() = 0;

protected:
    // As on a phone, a device that cannot reach the networks gets no fill, whatever it has been asked for before.
    static std::string Supply() {
        if (!net::IsReachable()) return "none";
        // A network's own setting wins over the common one, and without either there is fill. With
        // "adverts" at "none" and one network's own at "fail", only that network has adverts, and
        // each of them fails when shown.
        return DeviceSettings::Get("adverts." + NameOf(kNetwork), DeviceSettings::Get("adverts", "fill"));
    }
    static bool HasAdverts() { return Supply() != "none"; }
    // Under "fail" HasAdverts is true and this is false, so loading succeeds and the failure comes
    // at the show.
    static bool CanShow() { return HasAdverts() && Supply() != "fail"; }

    static void Note(const char* call, const std::string& detail = "") {
        Journal::Record("advert", {{"network", NameOf(kNetwork)}, {"call", call}, {"detail", detail}});
    }
    void Raise(Notice notice) {
        // The notice is posted and not given inside the call that caused it. The lambda keeps a
        // plain this, so the client has to outlive the notices it has posted.
        Threads::Post([this, notice] {
            Journal::Record("advert", {{"network", NameOf(kNetwork)}, {"notice", NameOf(notice.kind)}});
            this->notices(notice);
        });
    }
};

class SampleIronSource final : public SampleClient<IronSourceClient, IronSourceNotice, AdSdk::IRONSOURCE> {
    using enum IronSourceNotice::Kind;

    std::string AdvertiserId() override { return plugins::DeviceInfoManager::GetAdvertiserId().value_or(""); }
    void Start(const Setup& setup) override {
        Note("start", setup.segmentName);
        isStarted = true;
        Raise({SegmentReceived, setup.segmentName});
        Raise({.kind = VideoAvailability, .available = HasAdverts()});
    }
    void ValidateIntegration() override { Note("validate"); }
    void SetPaused(bool paused) override { Note(paused ? "pause" : "resume"); }
    void RequestOfferwallCredits() override { Raise({OfferwallCreditsFailed, "There is no offerwall"}); }

    void LoadInterstitial() override {
        Note("loadInterstitial");
        // Without an advert no notice is raised; the caller learns of it from IsReady.
        hasInterstitial = HasAdverts();
        if (hasInterstitial) Raise({InterstitialReady});
    }
    bool IsReady(AdType type) override {
        // A video needs no loading, but an interstitial has to be loaded first. The supply is
        // asked again here, so losing the internet counts at once.
        return isStarted && HasAdverts() && (type == AD_REWARD_VIDEO || hasInterstitial);
    }
    bool IsPlacementCapped(AdType /*type*/, const std::string& /*placement*/) override { return false; }
    void Show(AdType type, const std::string& placement) override {
        Note(type == AD_REWARD_VIDEO ? "showVideo" : "showInterstitial", placement);
        type == AD_REWARD_VIDEO ? ShowVideo() : ShowInterstitial();
    }
    void ShowVideo() {
        // A failed show raises this one notice and no opening or closing.
        if (!CanShow()) return Raise({VideoShowFailed, kNoFill});
        Raise({VideoOpened});
        Raise({VideoStarted});
        ShowSampleAdvert(AD_REWARD_VIDEO, [this](bool watched) {
            // The end and the reward are raised before the closing, so a listener knows of the
            // reward when the video closes. A video closed early raises only the closing.
            if (watched) Raise({VideoEnded});
            if (watched) Raise({VideoRewarded, kRewardName, kRewardAmount});
            Raise({VideoClosed});
        });
    }
    void ShowInterstitial() {
        // Cleared before the test, so a failed show uses the advert up as well and another load is
        // needed.
        hasInterstitial = false;
        if (!CanShow()) return Raise({InterstitialShowFailed, kNoFill});
        Raise({InterstitialOpened});
        Raise({InterstitialShowSucceeded});
        ShowSampleAdvert(AD_INTERSTITIAL, [this](bool /*watched*/) { Raise({InterstitialClosed}); });
    }

    void LoadBanner(const std::string& placement, BannerAnchor edge) override {
        if (!isStarted) return;
        Note("loadBanner", placement);
        // The old strip goes before a new one is opened, so two banners do not lie over each
        // other. With nothing to show, the edge stays empty.
        CloseLayer(banner);
        if (CanShow()) banner = ShowSampleBanner(edge);
    }
    void SetBannerVisible(bool visible) override {
        if (banner) banner->SetActive(visible);
    }
    void DestroyBanner() override {
        if (banner) Note("destroyBanner");
        CloseLayer(banner);
    }

public:
    void Withdraw() override {
        hasInterstitial = false;
        // Only videos have an availability notice to take back; the interstitial is dropped
        // silently. Before Start nothing was offered, so nothing is raised.
        if (isStarted) Raise({.kind = VideoAvailability, .available = false});
    }

private:
    bool isStarted = false, hasInterstitial = false;
    Ref<Node> banner;
};

class SamplePokkt final : public SampleClient<PokktClient, PokktNotice, AdSdk::POKKT> {
    using enum PokktNotice::Kind;

    void Configure(const std::string& /*applicationId*/, const std::string& /*securityKey*/) override { Note("start"); }
    void SetUserAge(const std::string& age) override { Note("setUserAge", age); }
    void SetDebug(bool on) override { Note("setDebug", ToText(on)); }
    void Cache(const std::string& screenId) override {
        Note("cache", screenId);
        // A set, so caching the same screen twice keeps one entry and Withdraw reports it once.
        if (HasAdverts()) cached.insert(screenId);
        Raise({CachingResult, screenId, HasAdverts(), kRewardAmount, HasAdverts() ? "" : kNoFill});
    }
    void Show(const std::string& screenId, AdType type) override {
        Note(type == AD_REWARD_VIDEO ? "showVideo" : "showInterstitial", screenId);
        // Taken out before the show, so losing the internet meanwhile does not report the advert
        // on screen as lost.
        cached.erase(screenId);
        // The result of the show is raised in either case. After a failure no card opens, so
        // neither Gratified nor Closed follows.
        Raise({DisplayedResult, screenId, CanShow(), 0, CanShow() ? "" : kNoFill});
        if (!CanShow()) return;
        ShowSampleAdvert(type, [this, screenId](bool watched) {
            if (watched) Raise({Gratified, screenId, true, kRewardAmount});
            Raise({Closed, screenId, watched});
        });
    }

public:
    void Withdraw() override {
        // The set is emptied as it is read, so a second loss of the internet reports only screens
        // cached since.
        for (const std::string& screenId : std::exchange(cached, {}))
            Raise({CachingResult, screenId, false, 0, kNoFill});
    }

private:
    std::set<std::string> cached;
};

class SampleZapr final : public SampleClient<ZaprClient, ZaprNotice, AdSdk::ZAPR> {
    using enum ZaprNotice::Kind;

    void StartDataService() override { Note("start"); }
    void LoadInterstitial(const std::string& backgroundColour, const std::string& /*unitKey*/) override {
        Note("loadInterstitial", backgroundColour);
        // Here a missing advert is reported as an error, where the first client stays silent.
        Raise({HasAdverts() ? InterstitialReady : InterstitialError});
    }
    void LoadVideo(const std::string& /*unitKey*/) override {
        Note("loadVideo");
        Raise({HasAdverts() ? VideoReady : VideoError});
    }
    void Show(AdType type) override {
        const bool isVideo = type == AD_REWARD_VIDEO;
        Note(isVideo ? "showVideo" : "showInterstitial");
        if (!CanShow()) return Raise({isVideo ? VideoError : InterstitialError, kNoFill});
        Raise({isVideo ? VideoStarted : InterstitialShown});
        isShowing = true;
        ShowSampleAdvert(type, [this, isVideo](bool watched) {
            isShowing = false;
            // Needs no test of the type: an interstitial has no countdown and so closes with
            // watched as false.
            if (watched) Raise({VideoFinished});
            Raise({isVideo ? VideoPlayerClosed : InterstitialClosed});
        });
    }
    void Destroy(AdType type) override { Note("destroy", NameOf(type)); }
    void UpdateUi() override { Note("updateUi"); }

public:
    void Withdraw() override {
        // The error kinds below also stand for a failed show, so raised now they could be taken
        // for a failure of the advert on screen.
        if (isShowing) return;
        Raise({InterstitialError, kNoFill});
        Raise({VideoError, kNoFill});
    }

private:
    bool isShowing = false;
};

// Looks at the device's reach after every frame, and tells the networks when it is lost.
struct ReachWatch {
    std::vector<std::function<void()>> withdrawals;
    std::optional<bool> wasReachable;

    ReachWatch() {
        // The lambda keeps this, so the watch must stay at one address for as long as the phase
        // calls it.
        OnPhase(Phase::AfterFrame).Add([this] {
            const bool isReachable = net::IsReachable();
            // Only a change from reachable to unreachable counts. On the first frame the earlier
            // value is empty and read as false, so a device that starts offline withdraws nothing,
            // and staying offline does not repeat the call.
            if (std::exchange(wasReachable, isReachable).value_or(false) && !isReachable) {
                for (const auto& withdraw : withdrawals) withdraw();
            }
        });
    }
};

template <class Sample>
std::unique_ptr<Sample> Watched() {
    auto client = std::make_unique<Sample>();
    // The list keeps a plain pointer, while the client belongs to whoever takes the returned
    // unique_ptr.
    PerRun<ReachWatch>().withdrawals.push_back([sample = client.get()] { sample->Withdraw(); });
    return client;
}

}  // namespace

void InstallSampleAdverts() {
    // Has to come first: the assignment below destroys the clients of an earlier call, and their
    // entries would be left pointing at them. Watched then adds the new ones.
    PerRun<ReachWatch>().withdrawals.clear();
    PerRun<AdClients>() = {Watched<SampleIronSource>(), Watched<SamplePokkt>(), Watched<SampleZapr>()};
}

}  // namespace wick::device
