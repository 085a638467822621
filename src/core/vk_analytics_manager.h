#pragma once

#include <string>

namespace wick::game {

// One event of our own analytics stream. Name only the fields that the event uses:
//     VKAnalyticsManager::SendEvent({.name = "Main_Menu", .subEvent = "Store"});
struct StreamEvent {
    std::string name{};
    std::string subEvent{};
    std::string param1{}, param2{}, param3{}, param4{}, param5{}, param6{}, param7{}, param8{}, param9{}, param10{};
    std::string currencyName{};
    std::string currencyValue{};
    std::string accountBalance{};
};

class VKAnalyticsManager {
public:
    static void SendEvent(const StreamEvent& event);
};

}  // namespace wick::game
