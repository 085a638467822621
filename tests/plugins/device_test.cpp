/*
 * Drives the plug-ins' device side, its dialogs, permissions, pictures, notifications, location
 * and analytics, through a simulated device and the fixture's server. A test sets the device up
 * through the settings given to Start, acts through the plug-ins' calls, and looks for the effect
 * in a node, a callback or the journal. A second Start in the same test stands for the next run,
 * so what is still there after it was kept outside the running game. Long delays are passed by
 * moving a virtual clock on, not by waiting.
 */
#include "engine/storage/background_writer.h"
#include "engine/ui/image.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/vk_progress_bar.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/services/analytics/vk_firebase_manager.h"
#include "plugins/services/location/vk_location_manager.h"
#include "support/test_library.h"
#include "support/widgets.h"

namespace wick::test {
namespace {

using namespace plugins;
using Device = Library;
using Permissions = AndroidPermissionUtil;

TEST_F(Device, AnUnknownMethodIsLoggedAndGivesTheDefault) {
    Start();
    // The default follows the type asked for: none for a MaybeText here, 0 for the int below.
    EXPECT_FALSE(AndroidNativeManager::CallStatic<MaybeText>("no.such.Class", "method"));
    EXPECT_TRUE(Journalled("log", "no.such.Class"));
    EXPECT_EQ(AndroidNativeManager::CallStatic<int>(AndroidNativeManager::CLASS_UTIL, "getAppDataDir"), 0);
}

TEST_F(Device, ADialogHoldsTheGameAndAnswersWithItsButton) {
    Start();
    std::vector<DialogButton> answers;
    const auto open = [&] {
        AndroidUtil::ShowNativeDialog("Well?", "Yes", "No", "",
                                      [&](DialogButton button) { answers.push_back(button); });
        engine.Step();
    };
    open();
    const double heldAt = Time::Now();
    Press(engine, "No");
    // The game's time stands still while the dialog is open, so it reads the same after the press
    // as before it.
    EXPECT_EQ(Time::Now(), heldAt);
    open();
    engine.Back();
    EXPECT_FALSE(Input::IsWithheld());
    // Time moves again only with a frame that runs after the dialog has closed, so the comparison
    // at the end needs this step.
    engine.Step();
    // The Back key closes the dialog without a button, and that too is answered, as NONE. Both
    // answers land in one list, in the order the dialogs were closed.
    EXPECT_EQ(answers, (std::vector{DialogButton::NEGATIVE, DialogButton::NONE}));
    EXPECT_GT(Time::Now(), heldAt);
}

TEST_F(Device, EveryAskForAPermissionIsAnsweredAndAGrantIsRemembered) {
    Start({{"storagePermission", "false"}});
    EXPECT_TRUE(Answer<bool>([](auto done) {
        // The callback has to be in place before the asking starts, since Answer waits for it to
        // be called.
        Permissions::onAllRequiredPermissionGrantedCallback() = done;
        Permissions::AskOnlyOptionalPermissions();
    }));
    EXPECT_FALSE(FindNode(Permissions::GAME_OBJECT_NAME));
    EXPECT_FALSE(Answer<bool>([](auto done) { VKLocationManager::AskForLocationPermissionAndService({}, done); }));

    Permissions::RequestPermissionForAndroid(Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE);
    Press(engine, "Allow");
    // The setting still says that the permission is not granted, so the true below can only come
    // from what was kept of the press on Allow.
    Start({{"storagePermission", "false"}});
    EXPECT_TRUE(Permissions::IsPermissionGranted(Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE));
}

// What the device keeps for itself fills a few hundred bytes. A record far past the stores' bound in its place was not
// written by it, and is not read.
TEST_F(Device, ARecordPastTheStoresBoundStartsAfresh) {
    Start({{"storagePermission", "false"}});
    Permissions::RequestPermissionForAndroid(Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE);
    Press(engine, "Allow");
    Start({{"storagePermission", "false"}});
    // Without a grant that is known to outlast a start, the refusal at the end would prove nothing
    // about the size of the record.
    ASSERT_TRUE(Permissions::IsPermissionGranted(Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE));

    engine.Restart([&] {
        const std::filesystem::path record = engine.DataFolder() / "device.json";
        JsonValue json = JsonValue::Parse(ReadFile(record).value_or("{}"));
        json.Set("padding", std::string(kLargestStore, 'p'));
        // The padding alone is as long as the bound, so the whole record is past it. It is still
        // good JSON and still holds the grant, which leaves its size as the one reason to pass it
        // over. The spare copy is replaced too, or the grant could come back from there.
        for (const auto& copy : {record, BackgroundWriter::SpareOf(record)})
            ASSERT_TRUE(WriteFileSafely(copy, json.Dump()));
    });
    Start({{"storagePermission", "false"}});
    EXPECT_FALSE(Permissions::IsPermissionGranted(Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE));
}

TEST_F(Device, TheBootImageShowsThoughAskedForBeforeTheLibraryHasStarted) {
    // The request is made with no library running yet and has to be held until Start, which then
    // shows the picture.
    NativeBGImageManager::ShowImage("native_bg_image.jpg");
    Start();
    EXPECT_TRUE(Shows("BootPicture"));
    NativeBGImageManager::HideAndDestroyImage();
    EXPECT_FALSE(Shows("BootPicture"));
    // A picture that does not exist is answered with false; a caller that waits for the callback
    // is not left waiting.
    EXPECT_FALSE(Answer<bool>([](auto done) { NativeBGImageManager::InitializeImage("missing.jpg", done); }));
}

TEST_F(Device, BothLoadingIndicatorsFindTheirPictures) {
    Start();
    VKProgressBar::ShowFrameProgressBar(ProgressBarPosition::RIGHT_BOTTOM, 8, 1, 20);
    VKProgressBar_Circle::ShowProgressBar(ProgressBarPosition::CENTER, 3, {RotationDirection::Reverse}, 8, 0);
    // A whole second of frames is stepped because the indicators change as they run: a picture
    // missing from a later moment would not be seen in the first frame.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        engine.Step();
        const auto images = FindComponents<ui::Image>();
        ASSERT_EQ(images.size(), 5U);
        for (const auto& image : images) EXPECT_TRUE(image->sprite.Texture()) << image->sprite.Path();
    }
    VKProgressBar::HideProgressBar();
    VKProgressBar_Circle::HideProgressBar();
    EXPECT_FALSE(Shows("Indicator"));
}

TEST_F(Device, ALocalNotificationSurvivesARestartAndShowsWhenDueUnlessCancelled) {
    Start();
    for (const int id : {1, 2}) {
        PushNotificationData notification("payload", true);
        notification.pnid = id;
        notification.message = "Reminder " + ToText(id);
        VKPushNotification::ScheduleLocalNotification(notification, 60'000);
        EXPECT_EQ(notification.channelName, "VarnockGames");
    }
    VKPushNotification::CancelLocalNotification(2);
    // The start comes between scheduling and the due time, so the first reminder has to be read
    // back from what was kept. The second was cancelled in the run before, and must stay so.
    Start();
    EXPECT_FALSE(Shows("Toast"));
    Clock::AdvanceVirtual(60);
    engine.Step(3);
    EXPECT_TRUE(Shows("Reminder 1"));
    // Four seconds are enough for the first reminder to go. A toast still showing after that would
    // be the cancelled one.
    engine.StepSeconds(4);
    EXPECT_FALSE(Shows("Toast"));
}

TEST_F(Device, EachLocalNotificationShowsAtItsOwnTimeWhateverOrderTheyWereScheduledOrCancelledIn) {
    Start();
    // The due times are 30 seconds for reminder 2, 60 for 3 and 120 for 1, which is neither the
    // order of scheduling nor of the ids. Reminder 3 is cancelled from between the other two.
    for (const auto& [id, seconds] : {std::pair{1, 120}, {2, 30}, {3, 60}}) {
        PushNotificationData notification("payload", true);
        notification.pnid = id;
        notification.message = "Reminder " + ToText(id);
        VKPushNotification::ScheduleLocalNotification(notification, seconds * 1000);
    }
    VKPushNotification::CancelLocalNotification(3);
    Clock::AdvanceVirtual(30);
    engine.Step(3);
    EXPECT_TRUE(Shows("Reminder 2"));
    // Reminder 2 has to be gone before the clock reaches 60 seconds, or the check for no toast
    // would find it in place of the cancelled one.
    engine.StepSeconds(4);
    Clock::AdvanceVirtual(30);
    engine.Step(3);
    EXPECT_FALSE(Shows("Toast"));
    Clock::AdvanceVirtual(60);
    engine.Step(3);
    EXPECT_TRUE(Shows("Reminder 1"));
}

TEST_F(Device, TheNotificationThatBringsThePlayerBackIsHandedOverOnce) {
    Start();
    std::vector<VKPushNotification::Payloads> opened;
    VKPushNotification::onNotificationOpened().Add([&](const auto& payloads) { opened.push_back(payloads); });
    DeviceSettings::Set("pushPayload", R"([{"pnid": 3, "pushData": "spin"}])");
    // The player comes back twice while the payload was set once. The first return hands it over
    // and the second hands over none, though both call the listeners.
    for (const bool paused : {true, false, true, false}) engine.Running().SetPaused(paused);

    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0].value().at(0).DataForDeveloper(), "spin");
    EXPECT_FALSE(opened[1]);
}

TEST_F(Device, TheOffersServiceHearsOfEachThingOnceHoweverOftenItIsStarted) {
    Start({{"pushToken", "token-1"}});
    int pushes = 0;
    VK_GOWManager::Instance().onPushMessageReceived.Add([&](auto&&...) { ++pushes; });
    VK_GOWManager::Instance().Initialize();
    // A second subscription made here would count the one push below twice.
    VK_GOWManager::Instance().Initialize();
    VKPluginsManager::RegisterVKPushNotification();
    engine.Step();
    OffersSdk::Installed()->pushDelivered({}, "campaign", "title", "text");
    EXPECT_EQ(pushes, 1);
    EXPECT_TRUE(VK_GOWManager::Instance().IsGOWInitialized());

    server.On("/variables", Enciphered(R"({"gameVariables": {"GAMEOFWHALES_DISABLE": "True"}})"));
    Start();
    VK_GOWManager::Instance().Initialize();
    engine.Step();
    EXPECT_FALSE(VK_GOWManager::Instance().IsGOWInitialized());
    // The token was given to the first start alone and is found in the preferences after the
    // second, in which the service is switched off.
    EXPECT_EQ(VKPlayerPref::GetString("VK_GOW_PUSH_TOKEN"), "token-1");
}

TEST_F(Device, ALastKnownPlaceIsKeptUntilAnotherThatIsNotNowhere) {
    struct Reader final : LocationReader {
        MaybeText GetUserLastKnownLocation() override { return place; }
        MaybeText place;
    };
    Start();
    auto owned = std::make_unique<Reader>();
    // SetReader takes over the ownership, but the object itself does not move, so this reference
    // can go on changing the place that is read.
    Reader& reader = *owned;
    VKLocationManager::SetReader(std::move(owned));
    EXPECT_EQ(VKLocationManager::GetUserLocation().latitude, 0);

    const struct {
        const char* place;
        double latitude;
    } cases[] = {{R"({"latitude": -34.6, "longitude": -58.4, "locality": "Buenos Aires"})", -34.6},
                 {R"({"latitude": 0, "longitude": 0})", -34.6},
                 {"not a place", -34.6},
                 {R"({"latitude": 51.5, "longitude": 0})", 51.5}};
    // The cases build on one another and must stay in this order: the two in the middle expect the
    // latitude that the first one left. The last shows that a longitude of 0 is a real place as
    // long as the latitude is not 0 too.
    for (const auto& [place, latitude] : cases) {
        SCOPED_TRACE(place);
        reader.place = place;
        EXPECT_EQ(VKLocationManager::GetUserLocation().latitude, latitude);
    }
}

// The arguments of the last call of a device method whose name ends so, after the activity; none without a call.
std::optional<JsonValue::Array> LastCallOf(std::string_view method) {
    std::optional<JsonValue::Array> arguments;
    for (const JsonValue& entry : Journal::Take()) {
        if (entry["kind"].AsString() == "platform" && entry["call"].AsString().ends_with(method)) {
            // The first argument is the activity and is left out, so a call that matches must have
            // at least one argument.
            arguments = JsonValue::Array(entry["arguments"].AsArray().begin() + 1, entry["arguments"].AsArray().end());
        }
    }
    return arguments;
}

TEST_F(Device, TheNightConfigurationReachesOnlyAnAndroidDeviceAndWithoutBackslashes) {
    // Once the JSON is read, the variable's text is {\"from\": 22}, with the backslashes still in
    // it. They have to go before the device gets it.
    server.On("/variables", Enciphered(R"({"gameVariables": {"vk_night_push_config_data": "{\\\"from\\\": 22}"}})"));
    const struct {
        const char* platform;
        bool isSent;
    } cases[] = {{"Android", true}, {"Tizen", true}, {"TvOs", false}};
    for (const auto& [platform, isSent] : cases) {
        SCOPED_TRACE(platform);
        Start({{"platform", platform}});
        // Taking the journal empties it, so calls made during the start are not mistaken for the
        // one under test.
        Journal::Take();
        VKPushNotification::RegisterForPushNotification();
        const auto sent = LastCallOf(".updateNotificationConfigData");
        ASSERT_EQ(sent.has_value(), isSent);
        if (sent) EXPECT_EQ(sent->back().AsString(), R"({"from": 22})");
    }
}

TEST_F(Device, AnAnalyticsEventWithoutParametersGoesOutAsAnEmptyObjectAndOneWithoutANameNotAtAll) {
    Start();
    Journal::Take();
    VKFirebaseManager::LogFirebaseAnalyticEvent("User_Age");
    EXPECT_EQ(LastCallOf(".logFirebaseEvent"), (JsonValue::Array{"User_Age", "{}"}));
    VKFirebaseManager::LogFirebaseAnalyticEvent("", {{"Age", 12}});
    // The call of the line before was already taken from the journal, so one found here could only
    // come from the event without a name.
    EXPECT_FALSE(LastCallOf(".logFirebaseEvent"));
}

TEST_F(Device, EventsWaitInABoundedSpoolUntilThereIsAnAddressToSendThemTo) {
    Start();
    VKPluginsManager::InitializeVKAnalytics();
    // No address is set yet, so the events are kept. There are three more than the cap of 400 that
    // the variables give below.
    for (int i = 0; i < 403; ++i) {
        VKAEvent event;
        event.name = "Event";
        event.subEvent = ToText(i);
        event.param_2 = "B";
        event.Send();
    }
    server.On("/events", Reply::Ok(""));
    server.On("/variables",
              Enciphered(R"({"gameVariables": {"VK_PLUGINS_VKA_CONFIG_DATA": "{\\\"bulkVkaEventCap\\\": 400}"}})"));
    Start({{"vkaSendUrlDefaultAndroid", server.Url("/events")}});
    VKPluginsManager::InitializeVKAnalytics();
    Settle();

    ASSERT_EQ(Count("/events"), 1U);
    const JsonValue batch = JsonValue::Parse(LastBody("/events"));
    // Events 0 to 402 were sent and the batch begins with 3, so the oldest three were given up.
    // The empty first parameter still has its place between the semicolons, as do the unset ones
    // after B.
    EXPECT_EQ(batch["Events"][0]["Subevent"].AsString(), "3;;B" + std::string(23, ';'));
}

}  // namespace
}  // namespace wick::test
