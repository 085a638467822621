#include "plugins/remote/answer_reading.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/remote/json_schema.h"

namespace wick::plugins {
namespace {

bool HasMembers(const JsonValue& map) {
    return map.IsObject() && !map.AsObject().empty();
}

JsonValue* MemberOf(JsonValue& map, std::string_view key) {
    if (!map.IsObject()) return nullptr;
    for (auto& [name, member] : map.AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

// The answer as it is kept, with the variables that the start settled on when it has some, and its own otherwise.
// Both are put back as they were.
std::string PrintCopy(JsonValue& answer, JsonValue& own, JsonValue& settled) {
    JsonValue& shown = HasMembers(settled) ? settled : own;
    JsonValue* slot = MemberOf(answer, JsonSchema::KEY_GAME_VARIABLES);
    if (!slot && shown.IsNull()) return answer.Dump();
    if (!slot) slot = &answer.Set(JsonSchema::KEY_GAME_VARIABLES, {}).AsObject().back().second;
    *slot = std::move(shown);
    std::string printed = answer.Dump();
    shown = std::exchange(*slot, JsonValue());
    return printed;
}

}  // namespace

AnswerReading ReadAnswer(ReadingOrder order) {
    AnswerReading reading;
    JsonValue* slot = MemberOf(order.answer, JsonSchema::KEY_GAME_VARIABLES);
    JsonValue own = slot ? std::exchange(*slot, JsonValue()) : JsonValue();
    // Variables of the wrong kind make the whole answer unreadable, so nothing stands in for them.
    const bool isMap = own.IsNull() || own.IsObject();
    if (isMap && !HasMembers(own)) {
        if (JsonValue* theirs = MemberOf(order.fallback, JsonSchema::KEY_GAME_VARIABLES)) {
            reading.gameVariables = std::move(*theirs);
        }
    } else {
        reading.gameVariables = std::exchange(own, JsonValue());
    }
    try {
        const float version = Util::GetFloatFromJson(order.answer, JsonSchema::KEY_GAME_VARIABLE_VERSION, -1);
        if (order.isServerData && isMap && version != order.keptVersion) {
            reading.copyEnvelope =
                CryptoUtil::EncryptData(PrintCopy(order.answer, own, reading.gameVariables), order.pair);
            reading.copyVersion = version;
        }
    } catch (const JsonError&) {
        // The main thread reads the version again, and says what is wrong.
    }
    if (slot) *slot = std::move(own);
    reading.rest = std::move(order.answer);
    try {
        reading.files = GameVariableAPI::ListFilesFromJSON(reading.rest);
    } catch (const JsonError& failure) {
        reading.filesFailure = failure.what();  // the main thread says so, and drops the answer
    }
    return reading;
}

}  // namespace wick::plugins
