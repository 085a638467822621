#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/json.h"

namespace wick::plugins {

/// The service's own records, which the wrapper passes on untouched.
using SpecialOffer = JsonValue;
using Experiment = JsonValue;

/// The offers and experiments service, as the device provides it. Its events come on the main thread.
class OffersSdk {
public:
    virtual ~OffersSdk() = default;

    /// The device installs it here.
    static std::unique_ptr<OffersSdk>& Installed();

    virtual void Start(const std::string& store) = 0;
    virtual void SetDebugLogging(bool on) = 0;
    virtual void UpdatePushToken(const std::string& token, const std::string& provider) = 0;
    virtual void PushReacted(const std::string& campaignId) = 0;
    virtual void SetProfile(const JsonValue::Object& properties) = 0;

    /// The offer, the campaign's id, the title and the message.
    using PushEvent = Event<const SpecialOffer&, const std::string&, const std::string&, const std::string&>;

    Event<bool> connected;
    PushEvent pushDelivered;
    Event<const SpecialOffer&> offerAppeared, offerDisappeared;
    std::function<bool(const Experiment&)> canStartExperiment;
    Event<const Experiment&> experimentEnded;
};

}  // namespace wick::plugins
