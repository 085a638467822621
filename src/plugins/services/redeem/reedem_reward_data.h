#pragma once

#include "plugins/util/util.h"

namespace wick::plugins::redeem {

/// 0, which has no name, is no error.
NAMED_ENUM(Error, E000 = 1, E001, E002, E003);
const char* DescriptionOf(Error error);

/// What the device knows about one reward code. Every change but the description is stored at once.
class ReedemRewardData {
public:
    /// With what earlier attempts stored. It is an error until a reply says otherwise.
    explicit ReedemRewardData(std::string code);

    const std::string& Id() const { return id; }
    bool IsError() const { return isError; }
    Error ErrorCode() const { return errorCode; }
    const std::string& ErrorDesc() const { return errorDesc; }
    const MaybeText& DeveloperData() const { return developerData; }
    bool IsCollected() const { return isCollected; }
    bool DidSendAckToServer() const;

    /// The game calls this once it has granted the reward. From then on the code is answered as claimed.
    void SetIsCollected(bool value);

    bool IsRewardExistInStorage() const;
    JsonValue ToDictonary() const;

    // For the redemption itself.

    /// Whether the code is known to be claimed, in which case the record now says so.
    bool IsValidRewardExistInLocalStorage();
    void Succeed(const std::string& data);
    /// Without a description of its own, the code's is taken.
    void Fail(Error code, std::string description = "");
    void SetDeveloperData(const MaybeText& data);
    void SetDidSendAckToServer(bool value) const;

private:
    void SetOutcome(bool failed, Error code, std::string description);

    std::string id;
    MaybeText developerData;
    std::string errorDesc;
    Error errorCode{};
    bool isError = true;
    bool isCollected = false;
};

}  // namespace wick::plugins::redeem
