/*
 * Builds analytics events and sends them by one of two routes. VKAEvent::Send goes to the native
 * library with the currency fields, while VKAManager::SendVKA gives an installed sender just the
 * name and the joined sub-event. Both routes join the parameters at the moment of sending, so
 * later changes to them are not included.
 */
#include "plugins/services/analytics/vka_event.h"

#include "plugins/platform/device_info_manager.h"
#include "plugins/root/vk_plugins_cpp_manager.h"
#include "plugins/services/analytics/vka_vocabulary.h"
#include "plugins/util/util.h"

namespace wick::plugins {

VKAEventBase::VKAEventBase()
    : networkState(Util::IsNetworkAvailable() ? VKAEventKeys::ONLINE : VKAEventKeys::OFFLINE) {}

// Takes the time stamp from the caller and leaves networkState empty; the default constructor does
// the reverse, setting networkState alone.
VKAEventBase::VKAEventBase(std::string name, std::string subEvent, std::string currencyName, std::string currencyValue,
                           std::string accountBalance, std::string timeStamp)
    : name(std::move(name)),
      subEvent(std::move(subEvent)),
      currencyName(std::move(currencyName)),
      currencyValue(std::move(currencyValue)),
      accountBalance(std::move(accountBalance)),
      timeStamp(std::move(timeStamp)),
      gameVersion(DeviceInfoManager::GetBuildVersion().value_or("")) {}

const std::string& VKAEventBase::AppendSemiColonsInSubEvent(EventPriority /*eventPriority*/) {
    // Assigned afresh, so sending an event twice does not lengthen the text. The returned
    // reference points into this event and changes with the next call.
    return subEventName =
               Join({subEvent, param_1,  param_2,  param_3,  param_4,  param_5,  param_6,  param_7,  param_8,
                     param_9,  param_10, param_11, param_12, param_13, param_14, param_15, param_16, param_17,
                     param_18, param_19, param_20, param_21, param_22, param_23, param_24, param_25},
                    ";");
}

// Shows the joined sub-event, which is empty until AppendSemiColonsInSubEvent has run.
std::string VKAEventBase::ToString() const {
    return fmt::format("EventName:{0}, SubEvent:{1}, CurrencyName: {2}, CurrencyValue:{3}, AccountBalance{4}", name,
                       subEventName, currencyName, currencyValue, accountBalance);
}

void VKAEvent::Send() {
    VKPluginsCPPManager::SendVKAEvent(name, AppendSemiColonsInSubEvent(), currencyName, currencyValue, accountBalance);
}

void VKAManager::SetInstance(std::unique_ptr<VKAManager> instance) {
    // Takes ownership and destroys the previous sender; a null pointer leaves none, and SendVKA
    // then only logs.
    PerRun<std::unique_ptr<VKAManager>>() = std::move(instance);
}

void VKAManager::SendVKA(VKAEventBase& vkaEvent) {
    if (const auto& sender = PerRun<std::unique_ptr<VKAManager>>()) {
        sender->SendVKA_Abstract(vkaEvent.name, vkaEvent.AppendSemiColonsInSubEvent());
    } else {
        Logs::Log("VKAManager.SendVKA()->>Instance is null");
    }
}

}  // namespace wick::plugins
