// What the servers answer, fed to the library's readers as each request hands them its reply. The first byte picks the
// reader, and the rest is the reply. An enciphered reply that does not open, and one that opens to something
// unreadable, count as no reply; nothing from a server may name a path outside the library's folders.

#include "plugins/cipher/codecs.h"
#include "plugins/cipher/crypto_util.h"
#include "plugins/network/time_sources.h"
#include "plugins/remote/game_variable_api.h"
#include "plugins/remote/json_schema.h"
#include "plugins/services/inbox/inbox.h"
#include "plugins/services/leaderboard/leaderboard_manager.h"
#include "plugins/services/pricing/pricing_tool.h"
#include "plugins/services/qr/vk_qr_code_manager.h"
#include "plugins/services/redeem/reedem_reward.h"
#include "plugins/util/json_helper.h"
#include "plugins/util/util.h"
#include "scratch_run.h"

namespace {

using namespace wick;
using namespace wick::plugins;

// The game variables, the data files that they list and the news feeds, once deciphered, as at every start.
void ReadGameVariables(const std::string& reply) {
    const auto answer = JsonHelper::DeserializeMap(reply);
    if (!answer) return;
    const auto schema = GameVariableAPI::ParseJSONData(*answer, true);
    if (!schema) return;
    if (schema->gameVariables.IsObject()) {
        for (const auto& [name, value] : schema->gameVariables.AsObject()) schema->GetVariableValue(name);
    }
    schema->UpdateLocalNewsFeedData(false);
}

// Any enciphered reply, which the game-variable, inbox and redeem services send.
void Decipher(const std::string& reply) {
    CryptoUtil::DecryptData(reply);
    CryptoUtil::DecryptData(reply, CryptoUtil::QrPair());
    try {  // the news-feed service's form, whose codecs throw as that service expects
        Util::DecompressBytes(CryptoUtil::DecryptBytes(codec::FromBase64(reply)));
    } catch (const std::runtime_error&) {
    }
}

void ReadTrustedTimeHeader(const std::string& reply) {
    GetDateFromHTTPresponseHeader({{"Date", reply}});
}

void ReadTrustedTimePacket(const std::string& reply) {
    GetTimeFromNTPServerResponse(reply);
}

void ReadPrices(const std::string& reply) {
    pricing::PricingTool::ParseServerResponse(reply, "fuzz");
}

void ReadInbox(const std::string& reply) {
    // Replies come enciphered, so a plain text is also tried as what one would open to.
    for (const MaybeText& envelope : {MaybeText(reply), CryptoUtil::EncryptData(reply)}) {
        if (auto response = inbox::Inbox::ParseReply(envelope)) {
            response->IsSuccess();
            response->GetServerRewards();
            response->ToJsonString();
        }
    }
}

void ReadLeaderboard(const std::string& reply) {
    for (const auto category : AllValues<leaderboard::LeaderBoardCategory>()) {
        leaderboard::LeaderboardManager::ParseReply(reply, category);
    }
}

void ReadRedemption(const std::string& reply) {
    for (const MaybeText& envelope : {MaybeText(reply), CryptoUtil::EncryptData(reply)}) {
        redeem::ReedemRewardData result("FUZZ-CODE");
        redeem::ReedemReward::ParseServerResponse(envelope.value_or(""), result);
    }
}

void ReadQrCheck(const std::string& reply) {
    const MaybeText json = CryptoUtil::DecryptData(reply, CryptoUtil::QrPair());
    JsonHelper::DeserializeObject<VKQRCodeManager::ServerResponse>(json.value_or(reply));
}

using Reader = void (*)(const std::string& reply);

constexpr Reader kReaders[] = {
    ReadGameVariables, Decipher,        ReadTrustedTimeHeader, ReadTrustedTimePacket, ReadPrices,
    ReadInbox,         ReadLeaderboard, ReadRedemption,        ReadQrCheck,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::ScratchRun run;
    kReaders[data[0] % std::size(kReaders)](std::string(fuzz::Bytes(data + 1, size - 1)));
    return 0;
}
