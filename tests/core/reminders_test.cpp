/*
 * Sets one daily reminder for 20:00, moves the device clock around that time and reads the
 * requested delay from the journal.
 */
#include <gtest/gtest.h>

#include "core/local_pn_manager.h"
#include "support/engine/test_engine.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

TEST(Reminders, ADailyOneIsSetForTheNextTimeThatTheClockShowsIt) {
    TestGame game;
    const LocalPNManager reminders(
        {{.m_Id = eLocalPNId::NEW_DAY, .m_Type = eLocalPNType::FIXED_TIME_DAILY, .m_Time = 1200}});
    // At exactly 20:00 the delay is a whole day, not 0. An hour past leaves 23 hours, 82,800,000
    // ms.
    const struct {
        int secondsPastEight;
        const char* delayMillis;
    } cases[] = {{-30, ",30000,"}, {0, ",86400000,"}, {3600, ",82800000,"}};
    for (const auto& [secondsPastEight, delayMillis] : cases) {
        const DateTime now = Clock::LocalNow();
        Clock::ShiftVirtualDeviceClock(now.Date().AddHours(20).AddSeconds(secondsPastEight).SecondsSince(now));
        // Empties the journal, so an earlier row's delay cannot match.
        Journal::Take();
        reminders.SetAllPushNotifications();
        EXPECT_TRUE(Journalled("platform", delayMillis)) << secondsPastEight;
    }
}

}  // namespace
}  // namespace wick::test
