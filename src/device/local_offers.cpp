/*
 * Gives the game an offers service that works without a network: calls are written to the journal,
 * and only Start leads to an answer.
 */
#include "device/local_offers.h"

#include "engine/engine.h"
#include "plugins/services/offers/offers_sdk.h"

namespace wick::device {
namespace {

class LocalOffers final : public plugins::OffersSdk {
    static void Note(const std::string& call, JsonValue::Array arguments) {
        // The prefix tells these entries from other platform calls, so "start" is recorded as
        // "offers.start".
        Journal::Record("platform", {{"call", "offers." + call}, {"arguments", std::move(arguments)}});
    }

    void Start(const std::string& store) override {
        Note("start", {store});
        // Posted, so that Start has returned before the game hears of the connection. The closure
        // holds `this`, so the service must still exist by then.
        Threads::Post([this] { connected(true); });
    }
    void SetDebugLogging(bool on) override { Note("setDebugLogging", {on}); }
    void UpdatePushToken(const std::string& /*token*/, const std::string& provider) override {
        // The token itself is left out of the journal.
        Note("updatePushToken", {Journal::kMasked, provider});
    }
    void PushReacted(const std::string& campaignId) override { Note("pushReacted", {campaignId}); }
    void SetProfile(const JsonValue::Object& properties) override { Note("setProfile", {properties}); }
};

}  // namespace

void InstallLocalOffers() {
    plugins::OffersSdk::Installed() = std::make_unique<LocalOffers>();
}

}  // namespace wick::device
