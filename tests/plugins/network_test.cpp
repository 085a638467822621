/*
 * Checks what the plug-ins do over the network: requests, the server clock, the connection
 * monitor, the country, the picture cache and QR codes. The fixture's loopback server plays the
 * remote side, and its record of requests shows what was asked and how often. Start takes the
 * addresses as settings, and Answer turns a call that ends in a callback into a value. Several
 * tests shift the device's clock or a file's times, so that what falls due after days can be seen
 * at once.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "plugins/network/network_util.h"
#include "plugins/network/time_sources.h"
#include "plugins/network/timer.h"
#include "plugins/network/vk_country_util.h"
#include "plugins/network/vk_image_util.h"
#include "plugins/network/vk_internet.h"
#include "plugins/network/vk_internet_config_data.h"
#include "plugins/services/pricing/pricing_tool.h"
#include "plugins/services/qr/vk_qr_code_manager.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;
using Network = Library;

// The same moment as the Date header in DateReply, in milliseconds since the Unix epoch. The two
// have to be changed together.
constexpr std::int64_t kDateMillis = 784'111'777'000;
constexpr std::int64_t kSlackMillis = 9000;  // the clock runs on while a test waits

Reply DateReply() {
    return {.status = 204, .headers = {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}};
}

TEST_F(Network, ASelfSignedServerIsRefusedUnlessItsCertificateIsTrusted) {
    const std::string certificate = engine.DataFolder() / "server.pem";
    LoopbackServer secure(certificate);
    secure.On("/", Reply::Ok("hello"));
    Start();
    const auto asynchronous = [&] {
        return Answer<MaybeText>(
            [&](auto done) { NetworkUtil::WebRequest_Post(secure.Url("/"), "secret", 0, done, ""); });
    };
    EXPECT_FALSE(asynchronous());
    EXPECT_TRUE(net::Perform({.url = secure.Url("/")}).Failed());
    // The refusal comes while the connection is being made: no request, and so nothing of the
    // secret body, has reached the server.
    EXPECT_TRUE(secure.Requests("/").empty());

    DeviceSettings::Set("caFile", certificate);
    EXPECT_EQ(asynchronous(), "hello");
    // Trust in the certificate does not extend to another host name, though it leads to the same
    // server.
    EXPECT_TRUE(net::Perform({.url = ReplaceAll(secure.Url("/"), "127.0.0.1", "localhost")}).Failed());
}

TEST_F(Network, ABlockingDownloadSucceedsOnlyWithAFileToShowForIt) {
    Start();
    const std::string path = engine.DataFolder() / "new/file";
    // The success comes last because it leaves a file at the path, which would spoil the check
    // that a failed download leaves none.
    for (const auto& [reply, stored] :
         {std::pair{Reply::Error(404), false}, {Reply::Ok(""), false}, {Reply::Ok("x"), true}}) {
        server.On("/file", reply);
        EXPECT_EQ(NetworkUtil::DownloadFileByWebClient(server.Url("/file"), path, 5), stored);
        EXPECT_EQ(std::filesystem::exists(path), stored);
    }
}

TEST_F(Network, TheClockIsSetFromADateHeaderAndDroppedInTheBackground) {
    server.On("/date", DateReply());
    Start({{"timeServers", server.Url("/date")}});
    const VKTimer& clock = VKTimer::Instance();
    EXPECT_NEAR(clock.CurrentMilliSeconds(), kDateMillis, kSlackMillis);
    EXPECT_EQ(server.Requests("/date").at(0).method, "HEAD");
    // The device's clock jumps by a day, but the time that was fetched runs on unmoved by it.
    Clock::ShiftVirtualDeviceClock(86'400);
    EXPECT_NEAR(clock.CurrentMilliSeconds(), kDateMillis, kSlackMillis);

    engine.Running().SetPaused(true);
    // In the background the fetched time is dropped and the device's own time is given. After the
    // return the clock is set again without being asked.
    EXPECT_EQ(clock.CurrentMilliSeconds(), Clock::UtcNow().millis);
    engine.Running().SetPaused(false);
    EXPECT_TRUE(engine.StepUntil([&] { return clock.IsInitialized(); }));
}

TEST_F(Network, APassGoesOnFromAFailedSourceToATimeServer) {
    const LoopbackTimeServer ntp(3'913'056'000, 1U << 31);
    Start({{"ntpPort", ToText(ntp.Port())}});
    // A source with a full URL is asked for its Date header, and a bare host name is asked as an
    // NTP server. The first has no reply set for it, so the pass has to go on to the second.
    const auto config =
        VKInternetConfigData::Parse(fmt::format(R"({{"timeServersList": ["{}", "localhost"]}})", server.Url("/gone")));
    const TimeAnswer answer = GetCurrentMillis(*config, {});
    // NTP counts seconds from 1900, which is 2,208,988,800 before the Unix epoch: 3,913,056,000
    // less that is 1,704,067,200. The fraction of 2^31 out of 2^32 is half a second, which adds
    // the 500 milliseconds.
    EXPECT_EQ(answer.millis, 1'704'067'200'500);
    EXPECT_EQ(answer.statusCode, 200);
    EXPECT_EQ(Count("/gone"), 1U);
    EXPECT_EQ(GetCurrentMillis(*VKInternetConfigData::Parse(R"({"timeServersList": []})"), {}).statusCode, 404);

    Start({{"ntpPort", ToText(ntp.Port())}, {"timeServers", "127.0.0.1"}});
    EXPECT_NEAR(VKTimer::Instance().CurrentMilliSeconds(), answer.millis, kSlackMillis);
}

TEST_F(Network, ARunningClockTakesOnlyATimeThatIsFarOffOrForced) {
    // A time is far off when it differs by more than 10,000 milliseconds in either direction;
    // exactly 10,000 is not enough. Forcing lifts that rule, but the last case comes to a time of
    // 0, which is refused even so.
    const struct {
        std::int64_t ahead;
        bool forced, taken;
    } cases[] = {{10'000, false, false},
                 {10'001, false, true},
                 {-10'001, false, true},
                 {5, true, true},
                 {-kDateMillis, true, false}};
    for (const auto& [ahead, forced, taken] : cases) {
        const Timer clock;
        clock.SetServerTimeInMillis(kDateMillis, false);
        clock.SetServerTimeInMillis(kDateMillis + ahead, forced);
        EXPECT_EQ(clock.CurrentMilliSeconds() - kDateMillis, taken ? ahead : 0) << ahead;
    }
    // A date that is not in the full form of the header gives 0, the same value that the clock
    // above refuses.
    EXPECT_EQ(Util::GetMillisFromServerTime("6 Nov 1994"), 0);
}

TEST_F(Network, TheMonitorComesBackAfterAPauseButNotAfterAStop) {
    server.On("/date", DateReply());
    Start({{"timeServers", server.Url("/date")}});
    const VKInternet& internet = VKInternet::Instance();
    const auto hasFetched = [&] {
        const OutsideWait inRealTime;
        // The time can be compared exactly, without slack, because the monitor gives the time as
        // it was fetched and does not run it on.
        return engine.StepUntil([&] { return internet.CurrentRealTimeMillis() == kDateMillis; }, 300);
    };
    VKInternetConnection::StartInternetMonitoring();
    EXPECT_TRUE(hasFetched());
    EXPECT_TRUE(VKInternetConnection::IsInternetConnected());

    VKInternetConnection::PauseInternetMonitoring();
    // A pause forgets the time at once. Nothing here resumes the monitor, so the time fetched next
    // shows that it came back by itself.
    EXPECT_EQ(internet.CurrentRealTimeMillis(), -1);
    EXPECT_TRUE(hasFetched());

    VKInternetConnection::StopInternetMonitoring();
    engine.Step(3);
    EXPECT_FALSE(internet.IsInternetMonitoringInProgress());
}

TEST_F(Network, QuittingAbandonsEveryRequestWithoutCallingBack) {
    Start({{"developmentBuild", "true"}});
    for (const char* path : {"/date", "/slow", "/getVersion"}) server.On(path, Reply::Silence());
    DeviceSettings::Set("timeServers", server.Url("/date"));
    // The address was set after the start, so the monitor has to read its settings again before it
    // is used.
    VKInternet::Instance().UpdateConfigData();
    int calls = 0;
    VKTimer::Instance().RefreshCurrentTimeFromServer([&](auto) { ++calls; });
    VKInternetConnection::StartInternetMonitoring();
    NetworkUtil::WebRequest_Post(
        server.Url("/slow"), "", 3600, [&](auto, auto) { ++calls; }, "");
    pricing::PricingTool::Initialize([&](auto) { ++calls; });
    // Quitting is tried only once all four requests have reached the server: two for the date,
    // from the timer and the monitor, and one each for the other two paths. None of them is ever
    // answered.
    ASSERT_TRUE(engine.StepUntil([&] { return Count("/date") >= 2 && Count("/slow") + Count("/getVersion") == 2; }));

    engine.Restart();
    EXPECT_FALSE(OutsideWait::Any());
    EXPECT_EQ(calls, 0);
}

TEST_F(Network, TheCountryIsReadFromExactHeadersAndRefreshedOnlyWhenDue) {
    const Settings settings{{"countryUrl", server.Url("/country")}};
    server.On("/variables", Enciphered(R"({"gameVariables": {"VK_COUNTRY_SERVER_REFRESH_DAYS": "30"}})"));
    server.On("/country", {.headers = {{"Country_Code", "in"}, {"country_name", "India"}}});
    Start(settings);
    EXPECT_EQ(VKCountryUtil::GetCountry(), "INDIA");
    // The code was sent as Country_Code, and the name must match in case as well, so there is a
    // country but no code.
    EXPECT_FALSE(Answer<MaybeText>(VKCountryUtil::GetCountryCode_Callback));

    server.On("/country", {.headers = {{"country_code", "in"}, {"country_name", "India"}}});
    const std::size_t before = Count("/country");
    EXPECT_EQ(Answer<MaybeText>(VKCountryUtil::GetCountryCode_Callback), "IN");
    // The days add up. After 29 the one request made above is still enough; after 31, past the 30
    // that the variables give, a second is made.
    for (const auto& [days, requests] : {std::pair{29, 1U}, {2, 2U}}) {
        Clock::ShiftVirtualDeviceClock(days * 86'400);
        Start(settings);
        EXPECT_EQ(Count("/country") - before, requests);
    }
    engine.StepSeconds(5);
    EXPECT_TRUE(Journalled("analytics", ";INDIA;IN;"));
}

TEST_F(Network, TheImageCacheCountsWhatItHoldsAndForgetsWhatGoesUnread) {
    server.On("/a", PictureReply());
    server.On("/b", PictureReply());
    server.On("/empty", Reply::Ok(""));
    const auto download = [&](const std::vector<std::string>& paths) {
        std::vector<std::string> urls;
        urls.reserve(paths.size());
        for (const std::string& path : paths) urls.push_back(server.Url(path));
        return Answer<int>([&](auto done) { VKImageUtil::DownloadImagesFromUrl(urls, done); });
    };
    Start();
    // The answer counts the URLs whose picture is held: /a twice and /b once. A picture listed
    // twice is still fetched once.
    EXPECT_EQ(download({"/a", "/gone", "/empty", "/b", "/a"}), 3);
    EXPECT_EQ(Count("/a"), 1U);

    for (const auto& [path, days] : {std::pair{"/a", 15}, {"/b", 16}}) {
        // The first entry is the time of last reading and the second, left as it is, that of last
        // writing. The extra minute keeps the ages clear of the day's edge: 15 days unread is
        // kept, 16 is forgotten.
        const timespec times[] = {{std::time(nullptr) - days * 86'400 - 60, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, VKImageUtil::GetImagePath(server.Url(path))->c_str(), times, 0), 0);
    }
    server.On("/c", PictureReply());
    Start();
    EXPECT_EQ(download({"/c"}), 1);
    EXPECT_TRUE(VKImageUtil::IsImageDownloaded(server.Url("/a")));
    EXPECT_FALSE(VKImageUtil::IsImageDownloaded(server.Url("/b")));
}

TEST_F(Network, AQrCodeTravelsUnderItsOwnKeyAndItsAcknowledgementIsQuotedTwice) {
    Start();
    const KeyPair pair = CryptoUtil::QrPair();
    const auto check = [&] {
        return Answer<std::optional<VKQRCodeManager::ServerResponse>>(
            [](auto done) { VKQRCodeManager::CheckCodeWithServer("ABC", done); });
    };
    const auto acknowledge = [&] {
        return Answer<bool>([](auto done) { VKQRCodeManager::SendAckToServer("ABC", "a@b", done); });
    };
    server.On("/qr", Reply::Ok(*CryptoUtil::EncryptData(R"({"status": "ok", "developerData": "50 coins"})", pair)));
    server.On("/qrConfirmation", Reply::Junk());
    EXPECT_EQ(check()->developerData, "50 coins");
    // The junk reply does not matter: an acknowledgement counts once the server has answered it.
    EXPECT_TRUE(acknowledge());
    const JsonValue asked = JsonValue::Parse(LastBody("/qr")), told = JsonValue::Parse(LastBody("/qrConfirmation"));
    EXPECT_TRUE(CryptoUtil::DecryptData(asked["data"].AsString(), pair)->starts_with(R"({"code":"ABC","uniqueId":)"));
    // The data is a JSON text inside a JSON text, so it is parsed once more before it can be
    // deciphered.
    EXPECT_TRUE(CryptoUtil::DecryptData(JsonValue::Parse(told["data"].AsString()).AsString(), pair)
                    ->ends_with(R"("email":"a@b"})"));

    DeviceSettings::Set("qrCipherKey", "too short");
    EXPECT_EQ(check()->status, "");
    EXPECT_FALSE(acknowledge());
    // With a key of the wrong length nothing is sent. The two requests counted are those made
    // before it was set.
    EXPECT_EQ(Count("/qr") + Count("/qrConfirmation"), 2U);

    DeviceSettings::Set("qrCipherKey", pair.key);
    ForEachFailure({"/qr"}, [&] { EXPECT_EQ(check().value_or(VKQRCodeManager::ServerResponse()).status, ""); });
}

}  // namespace
}  // namespace wick::test
