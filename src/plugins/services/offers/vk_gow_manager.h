#pragma once

#include "plugins/services/offers/offers_sdk.h"

namespace wick::plugins {

/// Starts the offers and experiments service, hands it the push token, and forwards what it reports.
class VK_GOWManager {
public:
    using CanStartExperimentDelegate = std::function<bool(const Experiment&)>;

    static VK_GOWManager& Instance();

    /// Does nothing when the remote variables switch the service off.
    void Initialize();
    bool IsGOWInitialized() const { return isInitialized; }
    static bool IsGameOfWhalesEnable() { return !IsDisabledFromGameVariable(); }
    static bool IsDebugEnabled();

    static void SendUserEventData(const std::string& key, const JsonValue& value) { SendUserEventData({{key, value}}); }
    static void SendUserEventData(const JsonValue::Object& profileDict);

    OffersSdk::PushEvent onPushMessageReceived;
    Event<const SpecialOffer&> onSpecialOfferAppeared, onSpecialOfferedDisappeared;
    /// Every experiment may start unless this is set.
    CanStartExperimentDelegate onExperimentStart;
    Event<const Experiment&> onExperimentEnded;

private:
    static bool IsDisabledFromGameVariable();
    void RegisterCallbacks(OffersSdk& sdk);

    bool isInitialized = false;
    bool hasRegisteredCallbacks = false;
};

}  // namespace wick::plugins
