/*
 * Drives the price list, news feed, leaderboard and sign-in code against a scripted server, and
 * checks what each hands back, what it asked the server for and what it left on disk. Each fixture
 * pairs a way to set the server's replies with a call that waits for one answer and boils it down
 * to names or rows that are easy to compare. Calling Start() again in the middle of a test begins
 * a new run over the same stored files, while the server's request counts carry on. So the order
 * of serving, refreshing and restarting is itself part of what most of these tests check.
 */
#include <atomic>
#include <thread>

#include "engine/net/transfer_pool.h"
#include "engine/render/image.h"
#include "plugins/network/download_limits.h"
#include "plugins/root/off_frame.h"
#include "plugins/services/leaderboard/leaderboard_manager.h"
#include "plugins/services/news_feed/news_feed_manager.h"
#include "plugins/services/pricing/pricing_tool.h"
#include "plugins/services/sign_in/vk_sign_in.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;
using namespace plugins::leaderboard;
using namespace plugins::pricing;
using newsfeed::NewsFeedManager;
using Names = std::vector<std::string>;

class Prices : public Library {
protected:
    Prices() { Start({{"developmentBuild", "true"}}); }
    // The items go out as raw text rather than as a built value, so that a test can send a list
    // that is wrapped, empty or nameless. Both replies are enciphered, as the pricing code expects
    // to decipher them.
    void Serve(const std::string& version, const std::string& items) {
        server.On("/getVersion", Enciphered(JsonValue().Set("Version", version).Dump()));
        server.On("/getItemData", Enciphered(items));
    }
    // The list is dereferenced unchecked, so this counts on an answer coming with a list even when
    // the server fails. Names come in the list's own order, which the comparisons rely on.
    Names Refresh() {
        const auto list = Answer<PriceList>(PricingTool::Initialize);
        Names names;
        for (const auto& [name, item] : list->items) names.push_back(name);
        return names;
    }
};

TEST_F(Prices, AreDownloadedOnlyForANewVersionAndKeptThroughEveryFailure) {
    // No reply has been set yet, so these two names come from the list packed with the program.
    EXPECT_EQ(Refresh(), (Names{"Sample_Small", "Sample_Large"}));

    // "Bat" comes twice: the first entry, with a price of 40, has to win over the later one with a
    // price of 1. "Ball" would sort before "Bat", so the expected names also show that the reply's
    // order is kept. The quotes inside Extra_1 test the escaping on the way into the kept file and
    // back out.
    Serve("3", R"({"Items": [{"ItemName": "Bat", "Extra_1": "the \"Mace\"", "OnSale": "Y", "Price": {"Price1": 40}},
                             {"ItemName": "Ball"}, {"ItemName": "Bat", "Price": {"Price1": 1}}]})");
    EXPECT_EQ(Refresh(), (Names{"Bat", "Ball"}));
    EXPECT_TRUE(
        LastBody("/getItemData").starts_with(R"({"Action":"GetAllItems","GameId":"wickmere-android","UniqueId)"));
    // Taken as a baseline, so that the check after the restart depends on new requests alone and
    // not on how many came before.
    const std::size_t downloads = Count("/getItemData");

    Start();
    // The server still gives version 3, which is also the version kept on disk, so the names must
    // come from the kept file with no second download.
    EXPECT_EQ(Refresh(), (Names{"Bat", "Ball"}));
    EXPECT_TRUE(LastBody("/getVersion").ends_with(R"("GameVersion":"3"})"));
    EXPECT_EQ(Count("/getItemData"), downloads);
    const Item bat = *ItemCollection::GetItem("Bat");
    EXPECT_TRUE(bat.IsOnSale());
    EXPECT_EQ(bat.PriceAt(1), 40);
    // A price that the item does not have reads as 0.
    EXPECT_EQ(bat.PriceAt(5), 0);
    EXPECT_EQ(bat.Extra_1, "the \"Mace\"");

    Start();
    ForEachFailure({"/getVersion", "/getItemData"}, [&] { EXPECT_EQ(Refresh(), (Names{"Bat", "Ball"})); });
}

TEST_F(Prices, AWrappedListIsReadAndAnEmptyOrNamelessOneIsNotSaved) {
    // Dumping a JSON string that itself holds JSON gives a quoted, escaped text, so the reader has
    // to unwrap it once before it finds the list.
    Serve("1", JsonValue(R"({"Items": [{"ItemName": "Bat"}]})").Dump());
    EXPECT_EQ(Refresh(), Names{"Bat"});
    Serve("2", R"({"Items": []})");
    EXPECT_EQ(Refresh(), Names{});
    // Version 2 is served again on purpose. The empty list before it was handed to the caller but
    // not saved, so version 1's "Bat" is still the kept list, and it comes back once the nameless
    // item is turned down. Had the empty list been saved, the names here would be empty.
    Serve("2", R"({"Items": [{"ItemId": 4}]})");
    EXPECT_EQ(Refresh(), Names{"Bat"});
}

TEST_F(Prices, AKeptListBeyondAnAnswersBoundIsNotReadAndThePackedOneServes) {
    Serve("3", R"({"Items": [{"ItemName": "Bat"}]})");
    ASSERT_EQ(Refresh(), Names{"Bat"});
    const struct {
        const char* name;
        std::size_t padding;
        Names names;
    } cases[] = {
        {"within", 1000, {"Planted"}},
        {"beyond", kLargestAnswerBytes / 4 * 3, {"Sample_Small", "Sample_Large"}},
    };
    for (const auto& [name, padding, names] : cases) {
        SCOPED_TRACE(name);
        // The kept file is an object keyed by item name, unlike the reply, which holds an array
        // under "Items".
        const JsonValue item = JsonValue::Object{{"ItemName", "Planted"}, {"Extra_1", std::string(padding, 'x')}};
        const MaybeText kept = CryptoUtil::EncryptData(JsonValue().Set("Planted", item).Dump());
        // Replaces the file that the first refresh saved. The served version stays at 3, so no
        // download puts the list back, and the names show whether the planted file was read.
        ASSERT_TRUE(kept && WriteFileSafely(PluginFolder() / "item_data.bin", *kept));
        EXPECT_EQ(Refresh(), names);
    }
}

class NewsFeeds : public Library {
protected:
    NewsFeeds() { Start(); }
    // Every "@" in the text becomes the server's own address, so a feed under test cannot hold
    // that character for any other purpose.
    void Serve(const std::string& json) {
        server.On("/feeds", FeedsReply(JsonValue::Parse(ReplaceAll(json, "@", server.Url("")))));
    }
    // An empty optional means that the refresh failed, which is different from a list with no
    // feeds in it. Each feed's name is dereferenced unchecked, so the feeds a test serves or
    // stores must have one.
    std::optional<Names> Refresh() {
        const auto feeds = Answer<std::optional<NewsFeedManager::Feeds>>(NewsFeedManager::GetUpdatedNewsFeedList);
        if (!feeds) return std::nullopt;
        Names names;
        for (const auto& feed : *feeds) names.push_back(*feed.feedName);
        return names;
    }
    // As a screen does each time it shows, for the pictures that it lacks.
    static void AskForEveryPicture() {
        // Held in a local so that the list outlives the loop; looping straight over value() of a
        // temporary would leave the loop on a destroyed list under the rules before C++23. A
        // refresh must have brought a list first.
        const auto feeds = NewsFeedManager::GetNewsFeedList();
        for (const auto& feed : feeds.value()) feed.DownloadImages();
    }
};

TEST_F(NewsFeeds, AReplyIsMergedIntoTheStoredListWhichNoFailureLoses) {
    server.On("/banner", PictureReply());
    Serve(R"({"newsFeeds": [
        {"feedId": 1, "feedVersion": "a", "position": 5, "feedName": "kept", "urlBanner": "@/banner"},
        {"feedId": 2, "feedVersion": "b", "position": 1, "feedName": "goes", "urlBanner": "@/later", "isConditional": true},
        {"feedId": 3, "feedVersion": "c", "position": 0, "feedName": "hidden", "canShow": false}]})");
    // Position decides the order: 1 comes before 5. The feed with canShow false is left out here,
    // yet it is still stored, as the ids sent with the later request show.
    EXPECT_EQ(Refresh(), (Names{"goes", "kept"}));
    EXPECT_TRUE(LastBody("/feeds").ends_with(R"("language":"English","newsFeedsOnDevice":{},"newsfeedIds":null})"));
    EXPECT_TRUE(NewsFeedManager::GetNewsFeedList()->back().GetBannerImage());

    Start();
    ForEachFailure({"/feeds"}, [&] { EXPECT_FALSE(Refresh()); });
    Serve(R"({"newsFeeds": [{"feedId": 4, "position": 5, "feedName": "new"}], "deletedNewsFeed": [2]})");
    // Feeds 4 and 1 share position 5, and the one from the new reply goes first. Feed 2 is gone by
    // the reply's deletion list.
    EXPECT_EQ(Refresh(), (Names{"new", "kept"}));
    // The request was sent before the deletion took effect, so it still names feed 2. The ids
    // follow the stored positions 0, 1 and 5, hence 3, 2, 1.
    EXPECT_TRUE(Contains(LastBody("/feeds"), R"("newsFeedsOnDevice":{"3":"c","2":"b","1":"a"})"));
    // One fetch over two runs: the picture was kept on disk. The conditional feed's picture is not
    // fetched by a refresh at all.
    EXPECT_EQ(Count("/banner"), 1U);
    EXPECT_EQ(Count("/later"), 0U);
}

// Only a picture is kept for a picture's address, since what is kept there is never fetched again: a page that a
// network's sign-in or a server's error put in its place would stand for good in front of the picture.
TEST_F(NewsFeeds, APageServedForAPictureIsNotKeptAndThePictureComesAtTheNextStart) {
    server.On("/banner", Reply::Ok("<html>Sign in to the network</html>"));
    Serve(R"({"newsFeeds": [{"feedId": 1, "feedName": "odd", "urlBanner": "@/banner"}]})");
    EXPECT_EQ(Refresh(), Names{"odd"});
    EXPECT_FALSE(NewsFeedManager::GetNewsFeedList()->front().IsBannerImageDownloaded());

    server.On("/banner", PictureReply());
    Start();
    EXPECT_EQ(Refresh(), Names{"odd"});
    EXPECT_TRUE(NewsFeedManager::GetNewsFeedList()->front().GetBannerImage());
    // A third run shows that the real picture, unlike the page, is kept: the count stays at two,
    // one request for each of the first two runs.
    Start();
    EXPECT_EQ(Refresh(), Names{"odd"});
    EXPECT_EQ(Count("/banner"), 2U);
}

TEST_F(NewsFeeds, EachDeletedIdTakesAwayTheFirstStoredFeedOfThatIdOnly) {
    // Written after the fixture has started, which works because a refresh reads the stored list
    // from disk when nothing newer has been handed over.
    ASSERT_TRUE(WriteFileSafely(NewsFeedManager::GetNewsFeedFolderPath() + "LocalNewsFeedData.txt",
                                R"([{"feedId": 5, "position": 1, "feedName": "first"},
                                    {"feedId": 5, "position": 2, "feedName": "second"},
                                    {"feedId": 6, "position": 3, "feedName": "other"},
                                    {"feedId": 7, "position": 4, "feedName": "twice"},
                                    {"feedId": 7, "position": 5, "feedName": "again"}])"));
    // Each entry removes one feed. The single 5 takes "first" and leaves "second", while 7 is
    // listed twice and so takes both "twice" and "again".
    Serve(R"({"deletedNewsFeed": [5, 7, 7]})");
    EXPECT_EQ(Refresh(), (Names{"second", "other"}));
}

TEST_F(NewsFeeds, ALongReplyIsReadWhileTheFramesGoOn) {
    constexpr int kFeeds = 20'000;  // some 1.5 MB of list, near what a reply may inflate to
    JsonValue::Array feeds;
    for (int id = 0; id < kFeeds; ++id) {
        // Positions run against the ids: id 0 gets 20000 and id 19999 gets 1. The answer must
        // therefore come out reversed, which shows that the sort was done and not just the
        // reading.
        feeds.push_back(JsonValue::Object{{"feedId", id},
                                          {"position", kFeeds - id},
                                          {"feedName", fmt::format("feed{:05}", id)},
                                          {"isConditional", true}});
    }
    server.On("/feeds", FeedsReply(JsonValue().Set("newsFeeds", feeds)));
    // Without this wait, frames spent on the start's own writing would be counted as frames spent
    // reading, and the check below could pass for the wrong reason.
    ASSERT_TRUE(engine.StepUntil([] { return !OffFrame::Busy(); }));  // what the start kept is written
    int framesWhileReading = 0;
    eachFrame = [&] { framesWhileReading += OffFrame::Busy() ? 1 : 0; };
    const std::optional<Names> names = Refresh();
    EXPECT_GT(framesWhileReading, 0);
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), std::size_t{kFeeds});
    EXPECT_EQ(names->front(), "feed19999");
    EXPECT_EQ(names->back(), "feed00000");
}

// A list of many thousands takes long to print and write, so it is written beside the frames; the next refresh reads
// what was last handed over, and the end of the run waits for a change made just before it.
TEST_F(NewsFeeds, ALongListIsWrittenBesideTheFramesAndNoWriteIsLostToARefreshOrTheEndOfTheRun) {
    constexpr int kFeeds = 20'000;
    JsonValue::Array feeds;
    for (int id = 0; id < kFeeds; ++id) {
        feeds.push_back(JsonValue::Object{
            {"feedId", id}, {"position", id}, {"feedName", fmt::format("feed{:05}", id)}, {"isConditional", true}});
    }
    server.On("/feeds", FeedsReply(JsonValue().Set("newsFeeds", feeds)));
    const std::string list = NewsFeedManager::GetNewsFeedFolderPath() + "LocalNewsFeedData.txt";
    // Makes sure that whatever is found at the end was written by this test.
    ASSERT_FALSE(std::filesystem::exists(list));
    // Whether the write is done by the callback depends on how busy the machine is, so only its outcome is checked.
    const auto refreshed = Answer<std::optional<NewsFeedManager::Feeds>>(
        [&](auto done) { NewsFeedManager::GetUpdatedNewsFeedList([done](const auto& given) { done(given); }); });
    ASSERT_TRUE(refreshed && refreshed->size() == std::size_t{kFeeds});

    // One more feed while the long list may still be on its way to disk. A refresh that read a
    // stale or missing file would end up with far fewer than 20001 feeds.
    Serve(R"({"newsFeeds": [{"feedId": 20000, "position": 20000, "feedName": "late"}]})");
    const std::optional<Names> names = Refresh();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), std::size_t{kFeeds} + 1);
    // Changes the feed at position 0 as the very last act of the run, so that the restart has to
    // wait for this write too. The change must reach the stored list through the feed that the
    // list hands out.
    NewsFeedManager::GetNewsFeedList()->front().SetCanShowFlag(false);

    Start();
    const auto stored = NewsFeedManager::GetLocalSavedNewsFeeds();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), std::size_t{kFeeds} + 1);
    EXPECT_FALSE(stored->front().canShow);
    EXPECT_EQ(stored->back().feedName, "late");
}

TEST_F(NewsFeeds, AStoredListBeyondAnAnswersBoundIsNotRead) {
    // The reply adds nothing, so the ids sent with the request tell whether the stored list was
    // read: feed 1 is named if it was, and none are if it was not.
    Serve(R"({"newsFeeds": []})");
    const struct {
        const char* name;
        std::size_t padding;
        const char* onDevice;
    } cases[] = {
        {"within", 1000, R"("newsFeedsOnDevice":{"1":"a"})"},
        {"beyond", kLargestAnswerBytes, R"("newsFeedsOnDevice":{})"},
    };
    for (const auto& [name, padding, onDevice] : cases) {
        SCOPED_TRACE(name);
        const JsonValue feed =
            JsonValue::Object{{"feedId", 1}, {"feedVersion", "a"}, {"feedName", std::string(padding, 'x')}};
        ASSERT_TRUE(WriteFileSafely(NewsFeedManager::GetNewsFeedFolderPath() + "LocalNewsFeedData.txt",
                                    JsonValue(JsonValue::Array{feed}).Dump()));
        Refresh();
        EXPECT_TRUE(Contains(LastBody("/feeds"), onDevice));
    }
}

// A list of thousands whose pictures all fail had each asked for again whenever a screen asked for the pictures it
// lacked, every one waiting in the pool at once. Each is fetched once, in turn with a few others, however often they
// are asked for.
TEST_F(NewsFeeds, PicturesThatFailAreFetchedOnceInTurnHoweverOftenTheyAreAskedFor) {
    constexpr int kFeeds = 500;
    JsonValue::Array feeds;
    for (int id = 0; id < kFeeds; ++id) {
        // The query keeps every address distinct, such as /gone?7b, /gone?7p and /gone?7t, while
        // the server still groups them all under one path.
        const std::string gone = server.Url(fmt::format("/gone?{}", id));  // no reply: 404
        feeds.push_back(JsonValue::Object{{"feedId", id},
                                          {"position", id},
                                          {"feedName", fmt::format("feed{}", id)},
                                          {"urlBanner", gone + "b"},
                                          {"urlPreview", gone + "p"},
                                          {"urlThumbnail", gone + "t"}});
    }
    server.On("/feeds", FeedsReply(JsonValue().Set("newsFeeds", feeds)));
    std::size_t mostOpen = 0;
    // Requests in flight and those waiting are added up, because a long queue in the pool is as
    // much a failure here as too many open at once.
    eachFrame = [&] {
        const net::pool::Load load = net::pool::CurrentLoad();
        mostOpen = std::max(mostOpen, static_cast<std::size_t>(load.inFlight + load.waiting));
    };
    ASSERT_TRUE(Refresh());
    // Three showings ten frames apart, so that pictures are asked for again while earlier ones are
    // still waiting their turn.
    for (int shown = 0; shown < 3; ++shown) {
        AskForEveryPicture();
        for (int frame = 0; frame < 10; ++frame) {
            engine.Step();
            eachFrame();
        }
    }
    constexpr int kMostFrames = 5 * 60 * kFramesPerSecond;
    // With few fetched at a time, 1500 pictures take many frames; the limit is five minutes'
    // worth. The load is sampled on each frame here too, since the peak may come late.
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            eachFrame();
            return !OutsideWait::Any();
        },
        kMostFrames));
    // Counted by full target, query included, so that two fetches of one picture cannot hide
    // behind another that was never fetched: 500 feeds with three pictures each must give 1500
    // targets, each seen once.
    std::map<std::string, int> asked;
    for (const ReceivedRequest& request : server.Requests("/gone")) ++asked[request.target];
    EXPECT_EQ(asked.size(), std::size_t{3 * kFeeds});
    EXPECT_TRUE(std::ranges::all_of(asked, [](const auto& target) { return target.second == 1; }));
    EXPECT_LE(mostOpen, newsfeed::NewsFeed::kPicturesAtOnce);
}

// A picture that cannot be taken would be the same when asked for again, so it is not, until the next run; one that
// failed in passing is.
TEST_F(NewsFeeds, APictureRefusedForItsSizeOrKindIsNotAskedForAgainInTheRun) {
    const struct {
        const char* path;
        Reply reply;
        // Totals since the test began, not per run. A refused picture is asked for by the refresh
        // and not by the screen, giving 1, then once more in the next run, giving 2. Status 500 is
        // tried by both and again after the restart, giving 2 and 3. The good picture is kept, so
        // it stays at 1.
        std::size_t askedInTheRun, askedInTheNext;
    } cases[] = {
        {"/large", Reply::Ok(std::string(kLargestPictureBytes + 1, 'x')), 1, 2},
        {"/wide", Reply::Ok(render::EncodePng(render::Image(kLargestPictureSide + 1, 1, kWhite))), 1, 2},
        {"/junk", Reply::Junk(), 1, 2},
        {"/none", Reply::Error(404), 1, 2},
        {"/failing", Reply::Error(500), 2, 3},
        {"/picture", PictureReply(), 1, 1},
    };
    JsonValue::Array feeds;
    for (const auto& [path, reply, inTheRun, inTheNext] : cases) {
        server.On(path, reply);
        feeds.push_back(JsonValue::Object{{"feedId", std::ssize(feeds)},
                                          {"position", std::ssize(feeds)},
                                          {"feedName", path},
                                          {"urlBanner", server.Url(path)}});
    }
    server.On("/feeds", FeedsReply(JsonValue().Set("newsFeeds", feeds)));
    ASSERT_TRUE(Refresh());
    AskForEveryPicture();
    // Asking for pictures returns before they have come, so the counts are settled first.
    Settle();
    for (const auto& [path, reply, inTheRun, inTheNext] : cases) EXPECT_EQ(Count(path), inTheRun) << path;

    Start();
    ASSERT_TRUE(Refresh());
    // Read straight after the refresh, with no settling, so by the time a refresh answers it must
    // have asked for these pictures.
    for (const auto& [path, reply, inTheRun, inTheNext] : cases) EXPECT_EQ(Count(path), inTheNext) << path;
}

// The write is synced, and a busy disk makes that long: while the worker beside the frames is held, the frames go on
// and the picture waits there to be written.
TEST_F(NewsFeeds, APictureIsWrittenBesideTheFrames) {
    // The delay leaves time to occupy the worker after the request has arrived but before the
    // picture does.
    server.On("/slow",
              {.body = render::EncodePng(render::Image(4, 4, kWhite)), .delay = std::chrono::milliseconds(300)});
    Serve(R"({"newsFeeds": [{"feedId": 1, "position": 1, "feedName": "slow", "urlBanner": "@/slow"}]})");
    // Called without waiting for an answer, as the test has to step in while the picture is still
    // on its way.
    NewsFeedManager::GetUpdatedNewsFeedList({});
    ASSERT_TRUE(engine.StepUntil([&] { return Count("/slow") == 1; }));

    const std::string picture = newsfeed::NewsFeed::GetFilePath(server.Url("/slow"));
    // Shared with the job rather than captured by reference: a failed assertion returns from the
    // test while the job may still be looking at the flag.
    const auto release = std::make_shared<std::atomic<bool>>(false);
    {
        const auto held = OffFrame::Start<bool>([release] {
            // Gives up after 1000 waits of 10 ms, about ten seconds, so a test that fails before
            // the release does not hold the worker for good.
            for (int wait = 0; wait < 1000 && !*release; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return true;
        });
        // An idle pool means that the picture has arrived, and that writing it is what remains.
        ASSERT_TRUE(engine.StepUntil([] {
            const net::pool::Load load = net::pool::CurrentLoad();
            return load.inFlight == 0 && load.waiting == 0;
        }));
        // A few frames more, in which a write made on the frame's own thread would show up as a
        // file.
        engine.Step(5);
        EXPECT_FALSE(std::filesystem::exists(picture));
        *release = true;
    }
    Settle();
    EXPECT_TRUE(std::filesystem::exists(picture));
}

// Each reply adds the feeds it carries to the kept list, which is read back within an answer's bound: one printed past
// it was not read at the next start, and every kept feed was lost. It keeps as many as can be read back, the reply's
// first.
TEST_F(NewsFeeds, TheKeptListHoldsNoMoreThanCanBeReadBackAndTheReplysFeedsFirst) {
    // Each feed prints to a little over 10,000 bytes, so the number of feeds sets the size of the
    // list almost directly.
    const auto feedsOf = [](int first, int count) {
        JsonValue::Array feeds;
        for (int id = first; id < first + count; ++id) {
            feeds.push_back(JsonValue::Object{
                {"feedId", id}, {"feedVersion", "v"}, {"position", id}, {"feedName", std::string(10'000, 'n')}});
        }
        return feeds;
    };
    // Ids and positions of the reply's feeds start at 100,000, so they sort after every stored
    // one. Cutting the sorted list from its end would then drop exactly the feeds that have to
    // stay.
    constexpr int kStored = 1600, kReplied = 100, kNew = 100'000;  // some 16.2 MB kept, and 1 MB more in the reply
    const std::string list = NewsFeedManager::GetNewsFeedFolderPath() + "LocalNewsFeedData.txt";
    ASSERT_TRUE(WriteFileSafely(list, JsonValue(feedsOf(0, kStored)).Dump()));
    // The stored list has to fit by itself; otherwise it would not be read, and nothing would be
    // shown about merging.
    ASSERT_LT(std::filesystem::file_size(list), kLargestAnswerBytes);
    server.On("/feeds", FeedsReply(JsonValue().Set("newsFeeds", feedsOf(kNew, kReplied))));
    const std::optional<Names> names = Refresh();
    ASSERT_TRUE(names);
    // The exact number depends on the printed size, so it is only bracketed: more than 800, which
    // shows that the old feeds were not thrown away wholesale, and fewer than 1700, which shows
    // that some were dropped.
    EXPECT_GT(names->size(), std::size_t{kStored / 2});
    EXPECT_LT(names->size(), std::size_t{kStored + kReplied});

    // The restart waits for the pending write, so the file measured next is the finished one.
    Start();
    EXPECT_LE(std::filesystem::file_size(list), kLargestAnswerBytes);
    const auto stored = NewsFeedManager::GetLocalSavedNewsFeeds();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), names->size());
    // All 100 of the reply's feeds survive, so the room was made among the older ones.
    EXPECT_EQ(std::ranges::count_if(*stored, [](const auto& feed) { return feed.feedId >= kNew; }), kReplied);
    EXPECT_TRUE(std::ranges::is_sorted(*stored, {}, &newsfeed::NewsFeed::position));
}

class Leaderboards : public Library {
protected:
    Leaderboards() { Start(); }
    bool Post() {
        return Answer<bool>([](auto done) { LeaderboardManager::PostScore("me", 120, "Asha", done); });
    }
    // The optional is dereferenced unchecked, so a failed fetch must still answer with boards, if
    // empty ones; the failure checks below depend on that.
    Boards Fetch(LeaderBoardCategory category) {
        return *Answer<std::optional<Boards>>([&](auto done) {
            LeaderboardManager::GetLeaderboardFromServer("Asha", "7", {.id = "me", .count = 3, .lbCategory = category},
                                                         done);
        });
    }
    static Names IdsOf(const Rows& rows) {
        Names ids;
        for (const auto& row : rows) ids.push_back(row.id);
        return ids;
    }
};

TEST_F(Leaderboards, AScoreIsAcceptedOnlyByAStatusOfOk) {
    server.On("/submitScoreVK", Reply::Ok(R"({"status": "OK"})"));
    EXPECT_TRUE(Post());
    // The body is deciphered and compared as text, so the order of the fields counts as well as
    // their values. The score of 120 is sent as a string.
    EXPECT_EQ(CryptoUtil::DecryptData(LastBody("/submitScoreVK")),
              R"({"id":"me","gameId":"wickmere-android","point":"120","facebookId":"","countryCode":"","count":0,)"
              R"("lbCategory":0,"userDetail":{"name":"Asha","pic":"","lan":"en"}})");
    // The transport succeeds here and the status in the body alone says no, so success cannot be
    // judged by the HTTP code.
    server.On("/submitScoreVK", Reply::Ok(R"({"status": "error", "message": "bad facebookId"})"));
    EXPECT_FALSE(Post());
    ForEachFailure({"/submitScoreVK"}, [&] { EXPECT_FALSE(Post()); });
}

TEST_F(Leaderboards, RowsAreSortedAsWideNumbersAndTheLastGivesWayToThePlayer) {
    // Compared as text, "9" would come out on top, and 5000000000 does not fit in 32 bits. Sorted
    // as wide numbers the rows are top, mid, low. The player's 7 is not among the three rows asked
    // for, so "me" takes the place of "low". The empty daily list produces no board.
    server.On("/getLeaderboard", Reply::Ok(R"({"global": {"daily": [], "lifetime": [
        {"id": "low", "point": 9}, {"id": "mid", "point": 10, "userDetail": {"name": "Asha"}}, {"id": "top", "point": 5000000000}]}})"));
    const Boards boards = Fetch(LeaderBoardCategory::GLOBAL);
    EXPECT_EQ(LastBody("/getLeaderboard"),
              R"({"id":"me","gameId":"wickmere-android","point":"7","count":3,"lbCategory":0,"lbType":[2]})");
    ASSERT_EQ(boards.size(), 1U);
    const Rows rows = boards.at(LeaderBoardType::LIFETIME);
    EXPECT_EQ(IdsOf(rows), (Names{"top", "mid", "me"}));

    // The row "mid" bears the player's name but not the id, and its score stays at 10, so the row
    // to update is found by id. The player's own goes from 7 to 8.
    const Rows updated = LeaderboardManager::AddCurrentPlayerDetails("me", "Asha", 8, "IN", rows);
    EXPECT_EQ(updated[1].score, "10");
    EXPECT_EQ(updated[2].score, "8");

    ForEachFailure({"/getLeaderboard"}, [&] { EXPECT_TRUE(Fetch(LeaderBoardCategory::GLOBAL).empty()); });
    // The failed fetches gave empty boards but did not wipe the cache, which still holds the last
    // good rows.
    EXPECT_EQ(
        IdsOf(LeaderboardManager::GetLeaderboardFromCache(LeaderBoardCategory::GLOBAL, LeaderBoardType::LIFETIME)),
        IdsOf(rows));
}

TEST_F(Leaderboards, FriendsComeWithTheirPicturesAndAnIdCannotSteerTheAddress) {
    EXPECT_TRUE(Fetch(LeaderBoardCategory::FRIENDS).empty());
    server.On("/getLeaderboard", Reply::Ok(R"({"friends": {"weekly": [{"id": "../a?b", "point": 9}, {"id": "me"}]}})"));
    server.On("/../a?b/picture", PictureReply());
    // The first fetch sets the friends' pictures loading, and the second hands out a row that has
    // its picture. The count below stays at one, so the second does not load it again.
    Fetch(LeaderBoardCategory::FRIENDS);
    EXPECT_TRUE(Fetch(LeaderBoardCategory::FRIENDS).at(LeaderBoardType::WEEKLY).front().GetProfileImage());
    ASSERT_EQ(Count("/../a?b/picture"), 1U);
    // The slash and question mark in the id are percent-encoded. Left raw, "../a?b" would climb
    // out of its path segment and turn its tail into a query.
    EXPECT_EQ(server.Requests("/../a?b/picture")[0].target, "/..%2Fa%3Fb/picture?type=square");
}

using SignIn = Library;

TEST_F(SignIn, AnUnsupportedProviderIsNoValidLogin) {
    using namespace signin;
    // The refusal has to come through the callback like any other result; without a call to it,
    // the wait for an answer would get nothing.
    const auto result = Answer<LogInResult>([](auto done) { VK_SignIn::Login(Provider::Apple, done); });
    EXPECT_EQ(result.errorMsg, "SignIn Provide Apple not supported");
    EXPECT_FALSE(result.IsLoginValid());
}

}  // namespace
}  // namespace wick::test
