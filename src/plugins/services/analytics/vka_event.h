#pragma once

#include <memory>
#include <string>

namespace wick::plugins {

enum class EventPriority { HIGH, NORMAL };

/// One event of the analytics stream.
class VKAEventBase {
public:
    VKAEventBase();
    VKAEventBase(std::string name, std::string subEvent, std::string currencyName, std::string currencyValue,
                 std::string accountBalance, std::string timeStamp);

    /// The sub-event and the 25 parameters, joined by ";". Nothing is escaped.
    const std::string& AppendSemiColonsInSubEvent(EventPriority eventPriority = EventPriority::NORMAL);
    std::string ToString() const;

    std::string param_1, param_2, param_3, param_4, param_5, param_6, param_7, param_8, param_9, param_10;
    std::string param_11, param_12, param_13, param_14, param_15, param_16, param_17, param_18, param_19, param_20;
    std::string param_21, param_22, param_23, param_24, param_25;
    std::string name, subEvent, currencyName, currencyValue, accountBalance;
    std::string timeStamp, networkState, gameVersion;

private:
    std::string subEventName;
};

/// An event that sends itself through the native library.
class VKAEvent : public VKAEventBase {
public:
    void Send();
};

/// A sender of one's own for the stream's events.
class VKAManager {
public:
    virtual ~VKAManager() = default;
    static void SendVKA(VKAEventBase& vkaEvent);

protected:
    static void SetInstance(std::unique_ptr<VKAManager> instance);
    virtual void SendVKA_Abstract(const std::string& eventName, const std::string& subEvent) = 0;
};

}  // namespace wick::plugins
