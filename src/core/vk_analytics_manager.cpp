/*
 * Copies an event field by field into the plug-in's own type and sends it. Fields left unnamed
 * stay empty, and a new StreamEvent field reaches the stream only once it is copied here too.
 */
#include "core/vk_analytics_manager.h"

#include "plugins/plugins.h"

namespace wick::game {

void VKAnalyticsManager::SendEvent(const StreamEvent& event) {
    plugins::VKAEvent sent;
    sent.name = event.name;
    sent.subEvent = event.subEvent;
    sent.param_1 = event.param1;
    sent.param_2 = event.param2;
    sent.param_3 = event.param3;
    sent.param_4 = event.param4;
    sent.param_5 = event.param5;
    sent.param_6 = event.param6;
    sent.param_7 = event.param7;
    sent.param_8 = event.param8;
    sent.param_9 = event.param9;
    sent.param_10 = event.param10;
    sent.currencyName = event.currencyName;
    sent.currencyValue = event.currencyValue;
    sent.accountBalance = event.accountBalance;
    sent.Send();
}

}  // namespace wick::game
