/*
 * Checks that transfers stay within fixed numbers of threads and descriptors, and that files,
 * pictures and kept copies past their size bounds are refused. The load tests start many requests
 * against the test server, step the engine, and compare counts from /proc with those taken before.
 * The size tests put one item within a bound beside one past it, either served or planted on the
 * disk, and see whether it is used or something else answers. Fetches make progress only while the
 * engine is stepped, so each check on them follows a StepUntil.
 */
#include <sys/resource.h>

#include <filesystem>

#include "engine/net/transfer_pool.h"
#include "engine/render/texture.h"
#include "plugins/network/download_limits.h"
#include "plugins/network/network_util.h"
#include "plugins/network/vk_image_util.h"
#include "plugins/remote/cdn_file_info.h"
#include "plugins/remote/game_variable_api.h"
#include "plugins/remote/json_schema.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/services/news_feed/news_feed_manager.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;
using Transfers = Library;

// For /proc/self/fd the count includes the descriptor that reads the folder. Each count has it, so
// it cancels out where two are subtracted.
int Entries(const char* folder) {
    const auto entries = std::filesystem::directory_iterator(folder);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// For as long as it lives, the process may open only a few more descriptors than it has open, as a desktop whose
// limit is nearly used up.
class FewDescriptorsLeft {
public:
    explicit FewDescriptorsLeft(int more) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit fewer = saved_;
        // Only the soft limit moves, so the destructor can raise it again without privileges.
        fewer.rlim_cur = Entries("/proc/self/fd") + more;
        setrlimit(RLIMIT_NOFILE, &fewer);
    }
    // A copy would put the limit back a second time, when its own life ends.
    FewDescriptorsLeft(const FewDescriptorsLeft&) = delete;
    ~FewDescriptorsLeft() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

// The header of a PNG of that size, with nothing after it: enough to read its size, and far too little to decode.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the text starts with zero bytes, at which a plain literal would
    // end. The 0x0d counts the 13 bytes of the chunk's data: two sides of four bytes each and the
    // five bytes added after them.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (const std::uint32_t side : {width, height}) {
        // Highest byte first, as PNG has it: 8000 is written as 00 00 1F 40.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes + std::string(4, '\0');  // the checksum, which no reader of the size checks
}

TEST_F(Transfers, NewsPicturesThatNeverAnswerLeaveTheGamesOwnFilesTheirDescriptors) {
    constexpr int kFeeds = 50;  // of three pictures each
    JsonValue::Array feeds;
    for (int feed = 0; feed < kFeeds; ++feed) {
        JsonValue item = JsonValue::Object{{"feedId", feed}, {"feedName", fmt::format("feed{}", feed)}};
        for (const char* kind : {"urlBanner", "urlPreview", "urlThumbnail"}) {
            const std::string path = fmt::format("/pictures/{}/{}", feed, kind);
            server.On(path, Reply::Silence());
            item.Set(kind, server.Url(path));
        }
        feeds.push_back(std::move(item));
    }
    server.On("/feeds", FeedsReply(JsonValue().Set("newsFeeds", feeds)));
    server.On("/file", Reply::Ok("contents"));
    Start();
    // Both baselines are taken after Start, so that the bounds below measure what the transfers
    // add and not what the running engine holds anyway.
    const int threadsBefore = Entries("/proc/self/task");
    const int descriptorsBefore = Entries("/proc/self/fd");
    const auto pictureRequests = [&] {
        int count = 0;
        for (int feed = 0; feed < kFeeds; ++feed) {
            for (const char* kind : {"urlBanner", "urlPreview", "urlThumbnail"})
                count += static_cast<int>(Count(fmt::format("/pictures/{}/{}", feed, kind)));
        }
        return count;
    };
    {
        // Lives for this block alone, so the restart after it runs under the usual limit.
        const FewDescriptorsLeft limit(64);
        newsfeed::NewsFeedManager::GetUpdatedNewsFeedList(nullptr);
        ASSERT_TRUE(engine.StepUntil([&] { return pictureRequests() >= net::kBackgroundAtOnce; }, 300));
        // The background quota is full by now. Thirty more frames give a request too many the time
        // to show itself.
        engine.Step(30);

        EXPECT_EQ(pictureRequests(), net::kBackgroundAtOnce);
        // The rest wait their turn in the news service, which asks the pool for a few at a time.
        EXPECT_EQ(net::pool::CurrentLoad().waiting, newsfeed::NewsFeed::kPicturesAtOnce - net::kBackgroundAtOnce);
        net::Response file;
        // With the quota held by pictures that never answer, a data file must still find a free
        // transfer. `file` is filled in while the engine steps, so it has to outlive the wait.
        VKHostManager::Run(Fetch(DataFileRequest(server.Url("/file")), file));
        ASSERT_TRUE(engine.StepUntil([&] { return file.status != 0 || file.Failed(); }, 30));
        EXPECT_EQ(file.body, "contents");
        // Both ends of each connection are in this process, as the server is.
        EXPECT_LE(Entries("/proc/self/fd") - descriptorsBefore, 4 * net::kTransfersAtOnce + 4);
        EXPECT_LE(Entries("/proc/self/task") - threadsBefore, net::kTransfersAtOnce + 3);
        EXPECT_TRUE(Assets::ReadStreaming("VarnockGamesData/game_variable_api_files/cdn_files/TeamsData.txt"));
        EXPECT_TRUE(WriteFileSafely(engine.DataFolder() / "progress.json", "{}"));
    }
    // The pictures are still unanswered here, so a load of zero means that ending the run drops
    // its transfers, both running and waiting.
    engine.Restart();
    EXPECT_EQ(net::pool::CurrentLoad().inFlight + net::pool::CurrentLoad().waiting, 0);
}

TEST_F(Transfers, ThreeThousandDownloadsAtOnceAreServedBySoManyThreads) {
    constexpr int kFiles = 3000;  // as a long list of data files starts them
    server.On("/file", Reply::Ok("contents"));
    Start();
    const int threadsBefore = Entries("/proc/self/task");
    // Sized once and never grown, because each fetch is given a reference to its element and fills
    // it in later.
    std::vector<net::Response> responses(kFiles);
    for (net::Response& response : responses) VKHostManager::Run(Fetch(DataFileRequest(server.Url("/file")), response));
    int mostThreads = 0;
    const auto allFetched = [&] {
        // Sampled whenever the condition is asked, so the result is the highest count seen at
        // those moments.
        mostThreads = std::max(mostThreads, Entries("/proc/self/task"));
        return std::ranges::all_of(responses, [](const auto& response) { return response.status == 200; });
    };
    ASSERT_TRUE(engine.StepUntil(allFetched, 1800));
    EXPECT_LE(mostThreads - threadsBefore, net::kTransfersAtOnce + 3);
}

TEST_F(Transfers, ServedFilesAndPicturesBeyondTheirBoundsAreRefusedWhole) {
    const std::string tooLong(kLargestDataFileBytes + 1, '{');
    ServeDataFiles({{"TeamsData.txt", tooLong}, {"LocalPNData.txt", "{}"}});
    Start();
    // Asked for once: a file refused for its length is not fetched again during the start.
    EXPECT_EQ(Count("/files/TeamsData.txt"), 1U);
    EXPECT_NE(PluginsManager::GetFileData("TeamsData.txt"), tooLong);
    EXPECT_EQ(PluginsManager::GetFileData_Bytes("LocalPNData.txt"), "{}");

    // The two header rows are bodies of 33 bytes, so only the size they state can get them
    // refused; 8000 by 8000 is 64 million pixels. The last row is a good 4 by 4 picture with zeros
    // after it, which its length alone rules out.
    const struct {
        const char* path;
        Reply reply;
        int cached;
    } pictures[] = {
        {"/small", PictureReply(), 1},
        {"/wide", Reply::Ok(PngHeader(8000, 8000)), 0},
        {"/huge", Reply::Ok(PngHeader(60000, 60000)), 0},
        {"/long", Reply::Ok(render::EncodePng(render::Image(4, 4)) + std::string(kLargestPictureBytes, '\0')), 0},
    };
    for (const auto& [path, reply, cached] : pictures) {
        SCOPED_TRACE(path);
        server.On(path, reply);
        EXPECT_EQ(Answer<int>([&](auto done) { VKImageUtil::DownloadImagesFromUrl({server.Url(path)}, done); }),
                  cached);
        EXPECT_EQ(VKImageUtil::IsImageDownloaded(server.Url(path)), cached == 1);
    }
}

TEST_F(Transfers, ACopyInTheDataFolderBeyondItsBoundIsNotReadAndThePackedOneServes) {
    ServeDataFiles({{"TeamsData.txt", R"({"served": true})"}});
    Start();
    // Establishes that the served copy is in use, so that the packed text at the end is known to
    // be a fallback.
    ASSERT_EQ(PluginsManager::GetFileData("TeamsData.txt"), "{\"served\": true}\n");
    const std::string copy = *GameVariableAPI::GetFilePath("TeamsData.txt");
    ASSERT_TRUE(WriteFileSafely(copy, std::string(kLargestDataFileBytes + 1, ' ')));
    EXPECT_EQ(PluginsManager::GetFileData("TeamsData.txt"), JsonSchema::GetLocalFileData("TeamsData.txt", false));
}

TEST_F(Transfers, AKeptCopyOfTheVariablesBeyondAnAnswersBoundIsNotReadAndThePackedOnesServe) {
    Start({{"reachable", "false"}});
    const MaybeText packed = PluginsManager::GetVariableValue("FreeCoins");
    // Enciphered and in Base64, the copy takes four bytes for every three of the text.
    const struct {
        const char* name;
        // With a bound of 4000, the second row's padding would be 3000 bytes, which alone make
        // 4000 characters of Base64. The JSON around the padding then takes the copy past the
        // bound.
        std::size_t padding;
        MaybeText coins;
    } cases[] = {
        {"within", 1000, "777"},
        {"beyond", kLargestAnswerBytes / 4 * 3, packed},
    };
    for (const auto& [name, padding, coins] : cases) {
        SCOPED_TRACE(name);
        const JsonValue variables = JsonValue::Object{{"FreeCoins", 777}, {"Padding", std::string(padding, 'x')}};
        const MaybeText copy = CryptoUtil::EncryptData(JsonValue().Set("gameVariables", variables).Dump());
        ASSERT_TRUE(copy && WriteFileSafely(PluginFolder() / "GameVariable_JSON.bin", *copy));
        Start({{"reachable", "false"}});
        EXPECT_EQ(PluginsManager::GetVariableValue("FreeCoins"), coins);
    }
    // Nor is a copy written that could not be read back.
    const auto copyOf = [](std::size_t padding) {
        return JsonValue().Set("gameVariables", JsonValue::Object{{"Padding", std::string(padding, 'x')}});
    };
    // The same padding as in the row refused above, so that writing and reading agree on a copy
    // that is too long.
    EXPECT_FALSE(GameVariableAPI::UpdateLocalUpdatedJson(copyOf(kLargestAnswerBytes / 4 * 3)));
    EXPECT_TRUE(GameVariableAPI::UpdateLocalUpdatedJson(copyOf(1000)));
}

TEST_F(Transfers, AKeptListOfNewsItemsBeyondAnAnswersBoundIsNotRead) {
    // The server has version 2 of item 8 and the kept list version 1, so a list that is read costs
    // the item its picture. A picture still there shows that the list was not read.
    server.On("/variables", Enciphered(R"({"newsFeeds": [{"feedId": 8, "feedName": "first", "feedVersion": "2"}]})"));
    const std::filesystem::path picture = PluginFolder() / "News_Feeds_Images/8/en/banner.png";
    // A kept item of another version loses its pictures.
    const struct {
        const char* name;
        std::size_t padding;
        bool kept;
    } cases[] = {
        {"within", 1000, false},
        {"beyond", kLargestAnswerBytes, true},
    };
    for (const auto& [name, padding, kept] : cases) {
        SCOPED_TRACE(name);
        const JsonValue item =
            JsonValue::Object{{"feedId", 8}, {"feedName", std::string(padding, 'x')}, {"feedVersion", "1"}};
        ASSERT_TRUE(
            WriteFileSafely(PluginFolder() / "updated_news_feed_data.txt", JsonValue(JsonValue::Array{item}).Dump()));
        // Written in each pass, since the first one is expected to delete it.
        ASSERT_TRUE(WriteFileSafely(picture, render::EncodePng(render::Image(4, 4))));
        Start();
        EXPECT_EQ(std::filesystem::exists(picture), kept);
    }
}

TEST_F(Transfers, ACachedPictureBeyondTheBoundOfADownloadIsNotRead) {
    Start();
    const std::string picture = render::EncodePng(render::Image(4, 4));
    const struct {
        const char* url;
        std::string bytes;
        bool shown;
    } cases[] = {
        {"http://127.0.0.1/small", picture, true},
        {"http://127.0.0.1/long", picture + std::string(kLargestPictureBytes, '\0'), false},
    };
    for (const auto& [url, bytes, shown] : cases) {
        SCOPED_TRACE(url);
        // Planted straight at the path of a cached download. Both rows start with the same good
        // picture and differ only in what follows it.
        ASSERT_TRUE(WriteFileSafely(*VKImageUtil::GetImagePath(url), bytes));
        EXPECT_EQ(VKImageUtil::GetImageFromUrl(url, false, true) != nullptr, shown);
    }
}

TEST_F(Transfers, APicturesSizeIsReadFromItsHeaderBeforeAnythingDecodesIt) {
    Start();
    // The rows at the side's bound and one past it are 16 high, so the long side alone decides. A
    // bare header at the bound still gives a texture, since no pixels have been decoded by then.
    // 60000 by 60000 is 3.6 billion pixels, more than a signed 32-bit number holds.
    const struct {
        std::string bytes;
        bool shown;
    } cases[] = {
        {render::EncodePng(render::Image(4, 4)), true},
        {PngHeader(kLargestPictureSide, 16), true},
        {PngHeader(kLargestPictureSide + 1, 16), false},
        {PngHeader(8000, 8000), false},
        {PngHeader(60000, 60000), false},
    };
    for (const auto& [bytes, shown] : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(Util::TextureFromBytes(bytes) != nullptr, shown);
    }
}

}  // namespace
}  // namespace wick::test
