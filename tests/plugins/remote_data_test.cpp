/*
 * Checks the remote data: game variables, listed files, news items and update offers, from the
 * server's answer to what is kept for later starts. Serve sets the one enciphered answer that they
 * all come from, and Start runs a launch that fetches it, keeps a copy and falls back on that copy
 * when the fetch fails. Tests therefore go in rounds of Serve and Start, and count requests to
 * tell a fresh fetch from a kept file. The tests with very long answers also count frames, to see
 * that the work is spread out or done beside them.
 */
#include <set>

#include "engine/render/texture.h"
#include "plugins/network/download_limits.h"
#include "plugins/remote/json_schema.h"
#include "plugins/remote/news_feed.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/project_manager.h"
#include "plugins/update/vk_game_update_manager.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;
namespace fs = std::filesystem;

// Tests write their answers with @ for the server, whose address is known only when they run. A
// text that needs a real @ cannot go through Serve.
class RemoteData : public Library {
protected:
    // "@" stands for the server's own address.
    void Serve(const std::string& json) { server.On("/variables", Enciphered(ReplaceAll(json, "@", server.Url("")))); }
    static MaybeText Coins() { return PluginsManager::GetVariableValue("FreeCoins"); }
};

TEST_F(RemoteData, VariablesComeFromTheServerThenTheLocalCopyThenThePackedDefault) {
    Serve(R"({"status": "OK", "gameVariableVersion": 2.5, "cohortId": 3,
              "gameVariables": {"FreeCoins": 250, "Flag": true, "Blank": ""}})");
    Start({{"version", "1 beta"}});
    // Values come back as text whatever their JSON type: 250 as "250" and true as "True". An empty
    // text counts as missing, so the fallback is given for it.
    EXPECT_EQ(Coins(), "250");
    EXPECT_EQ(PluginsManager::GetVariableValue("Flag"), "True");
    EXPECT_EQ(GameVariableAPI::GetVariableValue("Blank", "fallback"), "fallback");
    EXPECT_FALSE(PluginsManager::GetVariableValue("Absent"));

    // An answer whose status is an error is not taken, though it has variables of its own, so the
    // 250 of the first start stays.
    Serve(R"({"status": "error", "gameVariables": {"FreeCoins": 1}})");
    Start({{"version", "1 beta"}});
    EXPECT_EQ(Coins(), "250");
    // The version and the cohort come from the first start's answer: they were kept and are sent
    // back with the next question. The space in the build version has to be escaped.
    EXPECT_EQ(
        server.Requests("/variables").back().target,
        "/variables?gameId=wickmere-android&uniqueId=" + *DeviceInfoManager::GetDeviceUniqueIdentifier() +
            "&gameVariableVersion=2.5&cohortId=3&buildVersion=1%20beta&isNewsFeedRequired=false&language=English");

    // The server still answers with an error and now the local copy cannot be read either, which
    // leaves the packed default.
    ASSERT_TRUE(WriteFileSafely(PluginFolder() / "GameVariable_JSON.bin", "damaged"));
    Start({{"version", "1 beta"}});
    EXPECT_EQ(Coins(), "100");
}

TEST_F(RemoteData, EveryFailureEndsInTheLocalCopyWithOneCallback) {
    Serve(R"({"gameVariableVersion": 1, "gameVariables": {"FreeCoins": 250}})");
    Start();
    // The failures reach different steps: the status, the deciphering, the wait, the shape and an
    // empty body. The text [1] deciphers and parses well but is a list where an object is needed.
    for (const Reply& failure :
         {Reply::Error(404), Reply::Junk(), Reply::Silence(), Enciphered("[1]"), Reply::Ok("")}) {
        server.On("/variables", failure);
        // The short limit is there for the silent reply, which would otherwise hold the start up
        // for as long as a request may take.
        Start({{"longestRequestMs", "150"}});
        EXPECT_EQ(Coins(), "250");
    }
}

TEST_F(RemoteData, AnAnswerWithoutVariablesDoesNotEraseThoseOfTheLocalCopy) {
    Serve(R"({"gameVariableVersion": 1, "gameVariables": {"FreeCoins": 250}})");
    Start();
    Serve(R"({"gameVariableVersion": 2, "gameVariables": {}})");
    Start();
    // With no server to reach, this start can read nothing but the copy on disk. It shows that the
    // second answer moved the version on to 2 and left the variables of the first in place.
    Start({{"reachable", "false"}});
    EXPECT_EQ(Coins(), "250");
    EXPECT_EQ(GameVariableAPI::GetLocalGameVariablesVersion(), 2);
}

TEST_F(RemoteData, AVersionIsNotStoredWithoutItsCopy) {
    // A folder with something in it stands where the copy would go, so the copy cannot be written
    // while the rest of the start goes on.
    fs::create_directories(PluginFolder() / "GameVariable_JSON.bin/in the way");
    Serve(R"({"gameVariableVersion": 4, "gameVariables": {"FreeCoins": 250}})");
    Start();
    EXPECT_EQ(Coins(), "250");
    // The variables hold for this run but the version stays 0. A stored 4 would be sent with the
    // next question, as if this device had the variables that belong to it.
    EXPECT_EQ(GameVariableAPI::GetLocalGameVariablesVersion(), 0);
}

TEST_F(RemoteData, FilesArriveInAllFourEncodingsAndAgainOnlyWithANewDigest) {
    // The word yes is taken in either case and with a space after it, as the second record shows.
    const std::string answer = R"({"files": [
        {"name": "plain.txt", "cdnUrl": "@/plain", "md5": "DIGEST"},
        {"name": "sealed.txt", "cdnUrl": "@/sealed", "md5": "b", "isEncrypted": "YES "},
        {"name": "packed.txt", "cdnUrl": "@/packed", "md5": "c", "isCompressed": "yes"},
        {"name": "sub/both.txt", "cdnUrl": "@/both", "md5": "d", "isEncrypted": "yes", "isCompressed": "yes"}]})";
    Serve(answer);
    server.On("/plain", Reply::Ok("text"));
    server.On("/sealed", Enciphered("text"));
    server.On("/packed", Reply::Ok(codec::ToBase64(codec::Deflate("text"))));
    // A file that is both is compressed first and enciphered after. The enciphered form is text
    // already, so the Base64 that a merely compressed file needs is not added in between.
    server.On("/both", Enciphered(codec::Deflate("text")));
    Start();
    for (const char* name : {"plain.txt", "sealed.txt", "packed.txt", "sub/both.txt"}) {
        EXPECT_EQ(PluginsManager::GetFileData_Bytes(name), "text") << name;
    }

    Serve(ReplaceAll(answer, "DIGEST", "changed"));
    server.On("/plain", Reply::Ok("newer"));
    Start();
    EXPECT_EQ(PluginsManager::GetFileData_Bytes("plain.txt"), "newer");
    EXPECT_EQ(PluginsManager::GetFileData_Bytes("sub/both.txt"), "text");
    EXPECT_EQ(Count("/plain"), 2U);
    // One request for each of the three over both starts: only the file whose digest changed was
    // fetched again.
    EXPECT_EQ(Count("/sealed") + Count("/packed") + Count("/both"), 3U);
}

TEST_F(RemoteData, AFailedRequiredFileLeavesThePackedCopyAndHoldsTheOthersBackUntilAStartFetchesIt) {
    // The required file that fails is listed second, and the flag is written once as true and once
    // as 1; both forms count.
    Serve(R"({"files": [{"name": "later.txt", "cdnUrl": "@/later", "md5": "a", "isRequiredOnLaunch": true},
        {"name": "TeamsData.txt", "cdnUrl": "@/teams", "md5": "b", "isRequiredOnLaunch": 1, "isEncrypted": "yes"}]})");
    server.On("/later", Reply::Ok("later"));
    std::size_t starts = 0;
    for (const Reply& failure : {Reply::Error(404), Reply::Silence(), Reply::Junk()}) {
        server.On("/teams", failure);
        // Only the silent reply has a delay, and it gets a limit of its own so that the start need
        // not wait it out.
        Start({{"longestRequestMs", failure.delay.count() > 0 ? "300" : "0"}});
        // One request more for each start: a failed file is not tried again in the same run, but
        // is in the next.
        EXPECT_EQ(Count("/teams"), ++starts);
        EXPECT_EQ(PluginsManager::GetFileData("TeamsData.txt"),
                  *GameBalancingPlugin::GetDefaultFileData("TeamsData.txt"));
        EXPECT_FALSE(GameBalancingPlugin::IsAllRequiredFilesDownload());
        // The other file is held back even though it is listed first and is required itself.
        EXPECT_EQ(Count("/later"), 0U);
    }
    // The last could not be deciphered, and is fetched again under the same digest.
    server.On("/teams", Enciphered("teams"));
    Start();
    EXPECT_TRUE(GameBalancingPlugin::IsAllRequiredFilesDownload());
    // GetFileData gives the text with a newline after it, which the server did not send;
    // GetFileData_Bytes, used in other tests, gives the bytes as they are.
    EXPECT_EQ(PluginsManager::GetFileData("later.txt"), "later\n");
}

TEST_F(RemoteData, AFileThatCannotBeDecodedIsFetchedAgainAtTheNextStartUnderTheSameDigest) {
    // The first two are sound streams that grow too large: 40 MiB of NULs, and one byte more than
    // a data file may have. The others fail at the inflating or already at the Base64.
    const std::pair<const char*, Reply> undecodable[] = {
        {"inflates without end", Reply::Ok(codec::ToBase64(codec::Deflate(std::string(std::size_t{40} << 20, '\0'))))},
        {"inflates past what is read back",
         Reply::Ok(codec::ToBase64(codec::Deflate(std::string(kLargestDataFileBytes + 1, ' '))))},
        {"no zlib stream", Reply::Ok(codec::ToBase64("not a stream"))},
        {"no Base64", Reply::Junk()},
        {"a captive portal's page", Reply::Ok("<html><body>Sign in to use this network</body></html>")},
    };
    const std::string answer =
        R"({"files": [{"name": "big.txt", "cdnUrl": "@/big", "md5": "DIGEST", "isCompressed": "yes"}]})";
    for (const auto& [name, reply] : undecodable) {
        SCOPED_TRACE(name);
        server.On("/big", reply);
        // The case's name serves as its digest, so each case begins with a digest that the device
        // has not seen and the file is asked for again.
        Serve(ReplaceAll(answer, "DIGEST", name));
        const std::size_t before = Count("/big");
        Start();
        Start();
        // Two starts make two requests, so the digest of a file that could not be decoded is not
        // kept.
        EXPECT_EQ(Count("/big"), before + 2);
        // From the second case on, the good copy of the case before was there when the start
        // began. It must not be given out under the new digest either.
        EXPECT_FALSE(PluginsManager::GetFileData("big.txt"));
        EXPECT_FALSE(Util::IsFileExist(GameVariableAPI::GetFilePath("big.txt").value_or("")));

        server.On("/big", Reply::Ok(codec::ToBase64(codec::Deflate("mended"))));
        Start();
        Start();
        // Of these two starts only the first fetches. It adds one to the two above, and the second
        // finds the digest kept.
        EXPECT_EQ(Count("/big"), before + 3);
        EXPECT_EQ(PluginsManager::GetFileData_Bytes("big.txt"), "mended");
    }
}

TEST_F(RemoteData, AHundredThousandVariablesAreReadWhileTheFramesGoOnFromTheServerAndTheKeptCopy) {
    JsonValue::Object variables;
    for (int i = 0; i < 100'000; ++i) variables.emplace_back(fmt::format("Var{:06}", i), i);
    variables.emplace_back("FreeCoins", 250);
    Serve(JsonValue().Set("gameVariableVersion", 1).Set("gameVariables", variables).Dump());
    int framesWhileReading = 0;
    // Counts the frames that pass while work is being done off the frame. With the reading done
    // inside a frame, the count would stay at 0.
    eachFrame = [&] { framesWhileReading += OffFrame::Busy() ? 1 : 0; };
    for (const char* reachable : {"true", "false"}) {
        SCOPED_TRACE(reachable);
        // Each round counts afresh, so the frames of the served answer cannot make up for a kept
        // copy that was read in one go.
        framesWhileReading = 0;
        Start({{"reachable", reachable}});
        EXPECT_GT(framesWhileReading, 0);
        EXPECT_EQ(Coins(), "250");
        EXPECT_EQ(PluginsManager::GetVariableValue("Var099999"), "99999");
    }
}

TEST_F(RemoteData, ThreeThousandListedFilesWaitForTheRequiredOneThenAreAllKeptByTheirDigests) {
    constexpr int kFiles = 3000;
    // The digests are the files' own numbers, except for the last, which the caller chooses. A
    // second answer can so differ from the first in exactly one file.
    const auto answer = [&](const std::string& lastDigest) {
        JsonValue::Array records{JsonValue::Object{
            {"name", "TeamsData.txt"}, {"cdnUrl", "@/teams"}, {"md5", "teams"}, {"isRequiredOnLaunch", "1"}}};
        for (int i = 0; i < kFiles; ++i) {
            // The number goes after a question mark, so that all the requests count under /many
            // and can still be told apart by their targets.
            records.emplace_back(JsonValue::Object{{"name", fmt::format("Many{}.txt", i)},
                                                   {"cdnUrl", fmt::format("@/many?{}", i)},
                                                   {"md5", i + 1 == kFiles ? lastDigest : fmt::format("{}", i)}});
        }
        return JsonValue().Set("files", records).Dump();
    };
    const auto fetched = [&](std::size_t count) { return engine.StepUntil([&] { return Count("/many") >= count; }); };
    server.On("/many", Reply::Ok("many"));
    server.On("/teams", Reply::Error(404));
    Serve(answer("last"));
    Start();
    EXPECT_FALSE(GameBalancingPlugin::IsAllRequiredFilesDownload());
    EXPECT_EQ(Count("/many"), 0U);

    server.On("/teams", Enciphered("teams"));
    Start();
    ASSERT_TRUE(fetched(kFiles));
    // The wait above ends at the 3000th request. Settling gives the last replies time to be
    // stored, and any request too many time to show.
    Settle();
    EXPECT_TRUE(GameBalancingPlugin::IsAllRequiredFilesDownload());
    EXPECT_EQ(Count("/teams"), 2U);
    std::set<std::string> asked;
    for (const ReceivedRequest& request : server.Requests("/many")) asked.insert(request.target);
    EXPECT_EQ(asked.size(), std::size_t{kFiles});  // each once
    for (int i = 0; i < kFiles; ++i) {
        ASSERT_EQ(PluginsManager::GetFileData_Bytes(fmt::format("Many{}.txt", i)), "many") << i;
    }

    Serve(answer("changed"));
    Start();
    ASSERT_TRUE(fetched(kFiles + 1));
    Settle();
    // One request more than before, and its target names the last file, the one with the new
    // digest. The required file keeps its digest and its count.
    EXPECT_EQ(Count("/many"), kFiles + 1U);
    EXPECT_EQ(server.Requests("/many").back().target, fmt::format("/many?{}", kFiles - 1));
    EXPECT_EQ(Count("/teams"), 2U);
}

TEST_F(RemoteData, AHostileAnswerReachesNoFileOfThePlayers) {
    const fs::path victim = engine.DataFolder() / "victim.txt";
    ASSERT_TRUE(WriteFileSafely(victim, "private"));
    server.On("/evil", Reply::Ok("overwritten"));
    server.On("/redirect", {.status = 302, .headers = {{"Location", "file://" + victim.string()}}});
    // The folder is made beforehand because a path that climbs out by way of a folder that does
    // not exist would fail for that reason alone.
    fs::create_directories(PluginFolder() / "CDN_Files");
    // Three records try to write through their names: by climbing, by an absolute path and by an
    // empty one. The other two try to read a local file, one through its address and one through a
    // redirect.
    Serve(ReplaceAll(R"({"files": [
        {"name": "../../victim.txt", "cdnUrl": "@/evil", "md5": "a"}, {"name": "VICTIM", "cdnUrl": "@/evil", "md5": "a"},
        {"name": "", "cdnUrl": "@/evil", "md5": "a"}, {"name": "stolen.txt", "cdnUrl": "file:///VICTIM", "md5": "a"},
        {"name": "led.txt", "cdnUrl": "@/redirect", "md5": "a"}]})",
                     "VICTIM", victim.string()));
    Start();
    EXPECT_EQ(ReadFile(victim), "private");
    // A record with such a name is dropped before anything is fetched. The redirect can be judged
    // only once it has been answered, hence its single request.
    EXPECT_EQ(Count("/evil"), 0U);
    EXPECT_EQ(Count("/redirect"), 1U);
    EXPECT_FALSE(PluginsManager::GetFileData("stolen.txt"));
    EXPECT_FALSE(PluginsManager::GetFileData("led.txt"));
}

TEST_F(RemoteData, TheServerCanBeAskedWhetherARequiredFileHasChanged) {
    const std::string answer =
        R"({"status": "ok", "files": [{"name": "a.txt", "cdnUrl": "@/a", "md5": "DIGEST", "isRequiredOnLaunch": "1"}]})";
    Serve(answer);
    server.On("/a", Reply::Ok("a"));
    Start();
    const auto hasChanged = [&] { return Answer<bool>(GameBalancingPlugin::IsAnyRequiredFileChangeOnServer); };
    EXPECT_FALSE(hasChanged());
    // A question that fails is answered with no change, so a broken connection does not pass for a
    // new file.
    ForEachFailure({"/variables"}, [&] { EXPECT_FALSE(hasChanged()); });
    Serve(ReplaceAll(answer, "DIGEST", "changed"));
    EXPECT_TRUE(hasChanged());
}

// The platform None has no game id to ask with, and so nothing has changed that could be told.
TEST_F(RemoteData, OnAPlatformWithNoGameIdNoRequiredFileHasChanged) {
    Serve(
        R"({"status": "ok", "files": [{"name": "a.txt", "cdnUrl": "@/a", "md5": "new", "isRequiredOnLaunch": "1"}]})");
    server.On("/a", Reply::Ok("a"));
    Start();
    ProjectManager& project = ProjectManager::Current();
    // The project is shared, so its platform is put back before anything is checked.
    const Plateform platform = std::exchange(project.platform, Plateform::None);
    const std::size_t asked = Count("/variables");
    // The digest is a new one, so a question sent in spite of the missing id would be answered
    // with a change. The false below can then only mean that nothing was asked, as the count
    // confirms.
    Serve(
        R"({"status": "ok", "files": [{"name": "a.txt", "cdnUrl": "@/a", "md5": "newer", "isRequiredOnLaunch": "1"}]})");
    const bool hasChanged = Answer<bool>(GameBalancingPlugin::IsAnyRequiredFileChangeOnServer);
    project.platform = platform;
    EXPECT_FALSE(hasChanged);
    EXPECT_EQ(Count("/variables"), asked);
}

TEST_F(RemoteData, AskingWhetherARequiredFileHasChangedReadsALongAnswerWhileTheFramesGoOn) {
    JsonValue::Object variables;
    for (int i = 0; i < 100'000; ++i) variables.emplace_back(fmt::format("Var{:06}", i), i);
    const JsonValue files = JsonValue::Array{JsonValue::Object{
        {"name", "a.txt"}, {"cdnUrl", server.Url("/a")}, {"md5", "DIGEST"}, {"isRequiredOnLaunch", "1"}}};
    const auto serve = [&](const char* digest) {
        // The variables have no part in the question. They are there to make the answer long
        // enough to take several frames to read.
        JsonValue answer = JsonValue().Set("status", "ok").Set("gameVariables", variables).Set("files", files);
        Serve(ReplaceAll(answer.Dump(), "DIGEST", digest));
    };
    server.On("/a", Reply::Ok("a"));
    serve("first");
    Start();
    ASSERT_TRUE(engine.StepUntil([] { return !OffFrame::Busy(); }));  // what the start kept is written
    serve("changed");
    int framesWhileReading = 0;
    // Counting begins only now, after the start's own work is over, so the frames counted belong
    // to the question.
    eachFrame = [&] { framesWhileReading += OffFrame::Busy() ? 1 : 0; };
    EXPECT_TRUE(Answer<bool>(GameBalancingPlugin::IsAnyRequiredFileChangeOnServer));
    EXPECT_GT(framesWhileReading, 0);
}

TEST_F(RemoteData, NewsItemsComeInOrderAndLoseTheirPicturesAndFlagsWithANewVersion) {
    const std::string answer = R"({"newsFeeds": [
        {"feedId": 7, "position": 2, "feedName": "second", "language": "../..", "urlBanner": "@/p.png", "urlThumbnail": "@/p.png"},
        {"feedId": 8, "position": 1, "feedName": "first", "feedVersion": "VERSION", "urlBanner": "@/p.png"}]})";
    const auto feeds = [&] {
        return *Answer<std::optional<NewsFeedList>>([](auto done) { PluginsManager::GetNewsFeedList(done, true); });
    };
    server.On("/p.png", PictureReply(6));
    Serve(ReplaceAll(answer, "VERSION", "1"));
    Start();
    NewsFeedList list = feeds();
    ASSERT_EQ(list.size(), 2U);
    // The items are sorted by position, so the one listed second comes first.
    EXPECT_EQ(list[0]->name, "first");
    EXPECT_TRUE(list[1]->Texture(FeedImage::Banner) && list[1]->Texture(FeedImage::Thumbnail));
    // The language given would climb out of the item's folder, and en is used in its place.
    EXPECT_TRUE(fs::exists(PluginFolder() / "News_Feeds_Images/7/en/banner.png"));
    // The two flags are set against each other, so that the start below has to bring back both
    // values and not one default.
    list[0]->SetCanShowFlag(false);
    list[1]->SetCanShowFlag(true);

    Start({{"reachable", "false"}});
    list = feeds();
    EXPECT_FALSE(list[0]->canShow);
    EXPECT_TRUE(list[1]->canShow);

    // Only the item with feedId 8 carries the version, so the other one has to keep its pictures.
    Serve(ReplaceAll(answer, "VERSION", "2"));
    Start();
    EXPECT_FALSE(fs::exists(PluginFolder() / "News_Feeds_Images/8"));
    EXPECT_TRUE(list[1]->IsImageDownloaded(FeedImage::Banner));
    // The flag was set to false two starts ago; the new version puts it back to true.
    EXPECT_TRUE(feeds()[0]->canShow);
}

// A picture that cannot be taken would be the same when asked for again, so in that run it is not.
TEST_F(RemoteData, ANewsPictureRefusedForItsSizeIsNotAskedForAgainInTheRun) {
    // One byte more than a picture may have, so it is refused for its size before it could matter
    // that it is no picture.
    server.On("/large.png", Reply::Ok(std::string(kLargestPictureBytes + 1, 'x')));
    server.On("/p.png", PictureReply(6));
    Serve(R"({"newsFeeds": [
        {"feedId": 7, "position": 1, "feedName": "one", "urlBanner": "@/large.png", "urlThumbnail": "@/p.png"}]})");
    Start();
    for (int asked = 0; asked < 2; ++asked) {
        const NewsFeedList list =
            *Answer<std::optional<NewsFeedList>>([](auto done) { PluginsManager::GetNewsFeedList(done, true); });
        ASSERT_EQ(list.size(), 1U);
        EXPECT_FALSE(list[0]->Texture(FeedImage::Banner));
        // The refused banner does not stop the same item's thumbnail from being fetched.
        EXPECT_TRUE(list[0]->Texture(FeedImage::Thumbnail));
    }
    EXPECT_EQ(Count("/large.png"), 1U);
    EXPECT_EQ(Count("/p.png"), 1U);
    EXPECT_TRUE(fs::exists(PluginFolder() / "News_Feeds_Images/7/en/thumbnail.png"));
}

// Each item reads the store and makes its folder as it is built, so a long list is built a few items a frame, and what
// the last start stored is compared in linear time.
TEST_F(RemoteData, TwentyThousandNewsItemsAreBuiltWhileTheFramesGoOnInOrderAndTheGoneOnesCleared) {
    constexpr int kItems = 20'000;
    const auto serve = [&](int count, const char* lastVersion) {
        JsonValue::Array feeds;
        for (int id = 0; id < count; ++id) {
            feeds.push_back(JsonValue::Object{{"feedId", id},
                                              {"position", count - id},
                                              {"feedName", fmt::format("item{}", id)},
                                              {"feedVersion", id + 1 == count ? lastVersion : "1"}});
        }
        Serve(JsonValue().Set("newsFeeds", feeds).Dump());
    };
    const fs::path images = PluginFolder() / "News_Feeds_Images";
    int framesHalfBuilt = 0;
    // The items are built in the order served, so a frame in which the folder of id 0 exists and
    // that of id 19999 does not was drawn with the list half built.
    eachFrame = [&] { framesHalfBuilt += fs::exists(images / "0") && !fs::exists(images / "19999") ? 1 : 0; };
    serve(kItems, "1");
    Start();
    EXPECT_GT(framesHalfBuilt, 0);
    const std::optional<NewsFeedList>& list = GameVariableAPI::jsonSchema()->newsFeedList;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), std::size_t{kItems});
    EXPECT_EQ(list->front()->name, "item19999");
    EXPECT_EQ(list->back()->name, "item0");
    const auto stored =
        JsonValue::TryParse(ReadFile(PluginFolder() / JsonSchema::FILE_UPDATED_NEWS_FEED_DATA).value_or(""));
    ASSERT_TRUE(stored && stored->IsArray());
    ASSERT_EQ(stored->AsArray().size(), std::size_t{kItems});
    // The stored list is in the order of the positions too, so its first record is the last one
    // served.
    EXPECT_EQ(stored->AsArray().front()["feedId"].AsInt(), kItems - 1);

    // Ids 0 to 19899 are left and 19900 to 19999 are gone. Id 19899 goes from version 1 to 2 and
    // so loses its banner, while id 5000 keeps its own, although its position moves from 15,000 to
    // 14,900.
    constexpr int kLeft = kItems - 100;  // the last of which changes its version
    ASSERT_TRUE(WriteFileSafely(images / fmt::format("{}/en/banner.jpg", kLeft - 1), "of the old version"));
    ASSERT_TRUE(WriteFileSafely(images / "5000/en/banner.jpg", "kept"));
    serve(kLeft, "2");
    Start();
    EXPECT_FALSE(fs::exists(images / fmt::format("{}/en/banner.jpg", kLeft - 1)));
    EXPECT_EQ(ReadFile(images / "5000/en/banner.jpg"), "kept");
    EXPECT_FALSE(fs::exists(images / fmt::format("{}", kLeft)));
    EXPECT_FALSE(fs::exists(images / "19999"));
}

// Whether the answer is served, or read from the kept copy when the server fails or cannot be reached, the news
// pictures have their folder, in the plug-in folder and nowhere else.
TEST_F(RemoteData, EveryStartMakesTheNewsPicturesFolderInsideThePluginFolder) {
    const fs::path images = PluginFolder() / "News_Feeds_Images";
    const struct {
        const char* start;
        Reply reply;
        Settings settings;
    } cases[] = {
        {"served", Enciphered(R"({"gameVariableVersion": 1, "gameVariables": {"FreeCoins": 250}})"), {}},
        {"kept", Reply::Error(404), {}},
        {"offline", Reply::Error(404), {{"reachable", "false"}}},
    };
    // The served case has to come first, since it leaves the copy that the other two read.
    for (const auto& [start, reply, settings] : cases) {
        SCOPED_TRACE(start);
        // The folder is taken away before each start, so finding it afterwards shows that this
        // start made it.
        fs::remove_all(images);
        server.On("/variables", reply);
        Start(settings);
        EXPECT_TRUE(fs::is_directory(images));
    }
    for (const auto& entry : fs::recursive_directory_iterator(engine.DataFolder())) {
        if (entry.path().filename() == "News_Feeds_Images") EXPECT_EQ(entry.path(), images);
    }
}

TEST_F(RemoteData, ANewsItemHasItsPictureFolderFromTheStartAndOnlyInsideTheirs) {
    // Where the language is missing, or would lead to another folder than its own, it becomes en.
    // An id that is no number becomes 0 and a missing one -1.
    const struct {
        const char* record;
        const char* folder;
    } cases[] = {
        {R"({"feedId": 5, "language": "fr"})", "5/fr"},    {R"({"feedId": 6})", "6/en"},
        {R"({"feedId": 7, "language": "../.."})", "7/en"}, {R"({"feedId": 8, "language": "a/../../b"})", "8/en"},
        {R"({"feedId": "x", "language": "."})", "0/en"},   {R"({"language": "/tmp"})", "-1/en"},
    };
    Start();
    const fs::path images = PluginFolder() / "News_Feeds_Images";
    for (const auto& [record, folder] : cases) {
        SCOPED_TRACE(record);
        // Building the item is enough to make its folder; no picture has to be fetched.
        const NewsFeed feed(JsonValue::Parse(record));
        EXPECT_TRUE(fs::is_directory(images / folder));
        EXPECT_EQ(fs::path(feed.ImagePath(FeedImage::Banner)).parent_path(), fs::path(images.string() + "/" + folder));
    }
    for (const auto& entry : fs::recursive_directory_iterator(engine.DataFolder())) {
        // Had the odd languages been followed as paths, they would have left folders called b or
        // tmp somewhere under the data folder.
        if (entry.is_directory()) EXPECT_FALSE(entry.path().filename() == "b" || entry.path().filename() == "tmp");
    }
}

TEST_F(RemoteData, AnUpdateIsOfferedOnlyWhereEveryConditionHolds) {
    // The capital letter is on purpose: the cases write 1.0b, and both the comparison with the new
    // version and the list of excluded ones take no notice of case.
    Start({{"version", "1.0B"}});
    const std::pair<const char*, bool> cases[] = {
        {R"("IsForceUpdate": true)", true},         {R"("IsSDKEnable": false)", false},
        {R"("NewVersion": "1.0b")", false},         {R"("ExcludedVersions": ["1.0b"])", false},
        {R"("EligibleCountry": ["INDIA"])", false}, {R"("AppStoreUrlAndroid": "")", false},
    };
    for (const auto& [change, offered] : cases) {
        // The configuration is made anew for each case and would be offered as it stands, so a
        // refusal comes from the one key that the case sets.
        JsonValue config =
            JsonValue::Parse(R"({"IsSDKEnable": true, "NewVersion": "2", "AppStoreUrlAndroid": "market://x"})");
        // The doubled braces print as single ones and make an object of the case's text. The pair
        // is copied out of it, since the parsed object is gone by the next line.
        const auto [key, value] = JsonValue::Parse(fmt::format("{{{}}}", change)).AsObject().front();
        EXPECT_EQ(GameUpdateConfigData::ParseGameUpdateConfigData(config.Set(key, value).Dump())->IsVersionChanged,
                  offered)
            << change;
    }
}

TEST_F(RemoteData, AnUpdateNeedsItsTextsAndPicturesAndCanBeSkipped) {
    const std::string config =
        ReplaceAll(R"({"IsSDKEnable": true, "NewVersion": "2", "AppStoreUrlAndroid": "market://x",
        "LocalizationFileUrl": "@/texts", "Images": {"top": "@/top"}})",
                   "@", server.Url(""));
    const auto prepare = [&] {
        return Answer<GameUpdateConfigData::Pointer>(
            [&](auto done) { GameUpdateConfigData::ParseGameUpdateConfigData(config, done); });
    };
    // The configuration is itself a variable whose value is a JSON text. The test also hands that
    // text straight to the parser, through prepare.
    Serve(JsonValue().Set("gameVariables", JsonValue().Set("forceUpdateConfig", config)).Dump());
    server.On("/texts", {.body = "Key,English,French\nTitle,\"New, now\",Nouveau\n", .headers = {{"ETag", "\"a-1\""}}});
    // The empty reply gives no picture, and without all of its parts the update is not offered,
    // though the conditions on it hold.
    server.On("/top", Reply::Ok(""));
    Start();
    EXPECT_FALSE(prepare()->IsVersionChanged);

    server.On("/top", PictureReply(9));
    const auto ready = prepare();
    EXPECT_TRUE(ready->IsVersionChanged);
    // The quoted comma belongs to the text and does not end the column.
    EXPECT_EQ(ready->GetLocalizedValueForKey("Title", "?"), "New, now");
    EXPECT_EQ(ready->GetImage()->Width(), 9);
    // The texts were kept from the first attempt, so this time the last request for them is a
    // HEAD, which gives the ETag without the body.
    EXPECT_EQ(server.Requests("/texts").back().method, "HEAD");

    EXPECT_TRUE(VKGameUpdateManager::CheckForGameUpdate()->IsVersionChanged);
    VKGameUpdateManager::SetSkipUpdateState(true);
    Start();
    // The wish to skip was kept across the start, and it holds back an update that was offered
    // just before.
    EXPECT_FALSE(VKGameUpdateManager::CheckForGameUpdate()->IsVersionChanged);
}

}  // namespace
}  // namespace wick::test
