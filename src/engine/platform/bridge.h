#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/base/json.h"

namespace wick {

struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The Java bridge: the device's services, reached by class and method name. Safe on any thread.
struct Bridge {
    /// Takes the arguments as a JSON array.
    using Method = std::function<JsonValue(const JsonValue& arguments)>;

    /// How a call appears in the journal.
    enum class Record {
        WithArguments,
        Masked,  // the arguments hold a secret
    };

    /// Replaces a method of the same name.
    static void Register(std::string_view className, std::string_view method, Method body,
                         Record record = Record::WithArguments);
    /// Journals the call and makes it. Throws BridgeError for an unknown class or method.
    static JsonValue Call(std::string_view className, std::string_view method, JsonValue::Array arguments = {});
};

}  // namespace wick
