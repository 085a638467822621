/*
 * Looks device methods up by "class.method" in one table per run and calls them with a JSON array.
 * The lock covers registering and looking up, but not the method's own work.
 */
#include "engine/platform/bridge.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/journal.h"
#include "engine/base/per_run.h"

namespace wick {
namespace {

struct Registry {
    struct Entry {
        Bridge::Method body;
        // Masked until Register says otherwise, so a call to an unknown name is journalled without
        // its arguments.
        Bridge::Record record = Bridge::Record::Masked;
    };

    std::mutex mutex;
    std::map<std::string, Entry> methods;

    // Returns a copy, so that the body runs with the lock released and may itself use the bridge.
    // An unknown name gives an empty body.
    Entry Find(const std::string& name) {
        const std::lock_guard lock(mutex);
        const auto found = methods.find(name);
        return found == methods.end() ? Entry{} : found->second;
    }
};

std::string FullName(std::string_view className, std::string_view method) {
    return fmt::format("{}.{}", className, method);
}

}  // namespace

void Bridge::Register(std::string_view className, std::string_view method, Method body, Record record) {
    Registry& registry = PerRun<Registry>();
    const std::lock_guard lock(registry.mutex);
    registry.methods[FullName(className, method)] = {std::move(body), record};
}

JsonValue Bridge::Call(std::string_view className, std::string_view method, JsonValue::Array arguments) {
    const std::string name = FullName(className, method);
    const Registry::Entry entry = PerRun<Registry>().Find(name);
    const JsonValue list(std::move(arguments));
    if (Journal::IsKeeping()) {
        // Comes before the check of the body, so a call that then throws is in the journal too.
        Journal::Record("platform",
                        {{"call", name}, {"arguments", entry.record == Record::Masked ? Journal::kMasked : list}});
    }
    if (!entry.body) throw BridgeError("The device has no method " + name);
    return entry.body(list);
}

}  // namespace wick
