/*
 * Changes the reachable setting to false, true and false again, and expects IsReachable to follow
 * at once each time.
 */
#include "engine/net/network.h"
#include "engine/platform/device_settings.h"
#include "support/engine/test_engine.h"

namespace wick::net {
namespace {

TEST(Network, TheReachableSettingCountsAtOnceThoughTheInterfacesWereJustLookedAt) {
    const test::TestEngine engine({{"reachable", "auto"}});
    // The answer under auto depends on the machine, so only the look itself matters here.
    static_cast<void>(IsReachable());
    const struct {
        const char* setting;
        bool reachable;
    } cases[] = {{"false", false}, {"true", true}, {"false", false}};
    for (const auto& [setting, reachable] : cases) {
        SCOPED_TRACE(setting);
        DeviceSettings::Set("reachable", setting);
        EXPECT_EQ(IsReachable(), reachable);
    }
}

}  // namespace
}  // namespace wick::net
