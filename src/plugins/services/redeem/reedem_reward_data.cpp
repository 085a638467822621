/*
 * Holds what is known about one reward code, in memory and in the player preferences. The
 * constructor loads the stored values, the setters write both places, and Succeed and Fail both go
 * through SetOutcome. Two records of the same code share the storage but not their fields, so an
 * older one has to be built anew to see what another has changed.
 */
#include "plugins/services/redeem/reedem_reward_data.h"

#include "plugins/prefs/vk_player_pref.h"

namespace wick::plugins::redeem {
namespace {

// Each follows the code, but for the first, which goes before it.
constexpr const char* keyReedemId = "vk_";
// With the code AB12 the collected flag is stored under AB12_RedeemReward_IsCollected, and the
// marker that the code has been seen under vk_AB12.
constexpr const char* keyDidSendAckToServer = "_RedeemReward_DidSendAckToServer";
constexpr const char* keyIsCollected = "_RedeemReward_IsCollected";
constexpr const char* keyDeveloperData = "_RedeemReward_DeveloperData";
constexpr const char* keyIsError = "_RedeemReward_IsError";
constexpr const char* keyErrorCode = "_ErrorCode";

}  // namespace

const char* DescriptionOf(Error error) {
    switch (error) {
        case Error::E000: return "Error in Network Connection";
        case Error::E001: return "Invalid Request, Parameter missing";
        case Error::E002: return "Entry Not Present In Database";
        case Error::E003: return "Reward Already Claimed";
    }
    // Reached for 0 and for numbers outside the enum. ParseServerResponse relies on the null to
    // recognise a code it does not know.
    return nullptr;
}

// The id has to stay the first member declared: members are initialised in that order, and the
// initialisers after it build their keys from it.
ReedemRewardData::ReedemRewardData(std::string code)
    : id(std::move(code)),
      developerData(PrefAsText(VKPlayerPref::GetValue(id + keyDeveloperData))),
      isCollected(VKPlayerPref::GetBool(id + keyIsCollected)) {
    // The player types the code, and the library's own keys begin the same way.
    if (!IsRewardExistInStorage()) VKPlayerPref::SetString(keyReedemId + id, id);
    // Restores the last error code but marks the record as failed in any case. A code that
    // succeeded earlier has 0 stored, so it comes back as an error with code 0 and no description
    // until Succeed runs.
    Fail(static_cast<Error>(VKPlayerPref::GetInt(id + keyErrorCode)));
}

bool ReedemRewardData::DidSendAckToServer() const {
    // Read from storage on each call, since Acknowledge sets the flag through a different copy of
    // the record.
    return VKPlayerPref::GetBool(id + keyDidSendAckToServer);
}

void ReedemRewardData::SetDidSendAckToServer(bool value) const {
    VKPlayerPref::SetBool(id + keyDidSendAckToServer, value);
}

void ReedemRewardData::SetIsCollected(bool value) {
    isCollected = value;
    VKPlayerPref::SetBool(id + keyIsCollected, value);
}

void ReedemRewardData::SetDeveloperData(const MaybeText& data) {
    developerData = data;
    VKPlayerPref::SetString(id + keyDeveloperData, data);
}

bool ReedemRewardData::IsRewardExistInStorage() const {
    return VKPlayerPref::HasKey(keyReedemId + id);
}

bool ReedemRewardData::IsValidRewardExistInLocalStorage() {
    if (!IsRewardExistInStorage()) return false;
    Logs::Log("***, Is reward Exist in Storage: true");
    // A success that the game has not collected has code 0 and no collected flag, so it gives
    // false and the server is asked again.
    if (errorCode != Error::E003 && !isCollected) return false;
    Logs::Log(errorCode == Error::E003 ? "Reward Already Collected" : "Is reward collected: true");
    // Also stores E003 for a code known only by its collected flag, so later records are
    // recognised by the code as well.
    Fail(Error::E003);
    return true;
}

void ReedemRewardData::Succeed(const std::string& data) {
    SetOutcome(false, Error{}, "");
    SetDeveloperData(data);
}

void ReedemRewardData::Fail(Error code, std::string description) {
    if (description.empty() && code != Error{}) description = Util::GetDescription(code);
    SetOutcome(true, code, std::move(description));
}

// The description is kept only in memory. A message from the server is therefore lost with the
// record, and the next one falls back on the text that belongs to the stored code.
void ReedemRewardData::SetOutcome(bool failed, Error code, std::string description) {
    isError = failed;
    errorCode = code;
    errorDesc = std::move(description);
    VKPlayerPref::SetInt(id + keyErrorCode, ToInt(code));
    VKPlayerPref::SetBool(id + keyIsError, failed);
}

// The result contains the code in clear, so it has to be masked before it is logged, as Redeem
// does.
JsonValue ReedemRewardData::ToDictonary() const {
    return JsonValue::Object{
        {"Id", id},
        {"DeveloperData", ToJson(developerData)},
        {"IsCollected", isCollected},
        {"IsError", isError},
        {"ErrorCode", NameOf(errorCode)},
        {"ErrorDesc", errorDesc},
        {"DidSendAckToServer", DidSendAckToServer()},
    };
}

}  // namespace wick::plugins::redeem
