#include "playtest/hostile_server.h"

#include "playtest/hostile_replies.h"
#include "playtest/loopback_listener.h"

#include <httplib.h>

#include <charconv>
#include <climits>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>

#include "engine/base/text.h"
#include "engine/render/image.h"
#include "plugins/cipher/codecs.h"
#include "plugins/cipher/key_pairs.h"

namespace wick::playtest {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kServerThreads = 512;           // a silent reply holds one, and a start may open hundreds
constexpr auto kLongestSilence = 45s;         // then the server hangs up; the game's own time-outs are shorter
constexpr auto kDripPause = 150ms;            // between two bytes of a dripping reply
constexpr auto kLongestDrip = 30s;            // then the drip ends the reply early, as a cut connection does
constexpr std::size_t kHugeBytes = 60 << 20;  // a body, a picture or a table of texts
constexpr int kManyVariables = 100'000, kManyFiles = 3'000, kManyFeeds = 150, kBombs = 20;
constexpr std::size_t kBombBytes = 300 << 20;           // what a bomb inflates to: beyond any sane cap
constexpr int kBigSide = 8000, kClaimedSide = 100'000;  // of a huge picture, in pixels

// How one reply is given. The first three are the real reply, as it is or changed; the rest is the manner.
NAMED_ENUM(Form, Real, Mutated, Extreme, Error, Junk, Empty, Silent, Drip, Huge, Truncated, WrongType, Redirect,
           RedirectToFile);
// What a service that the start's headline leaves free may answer.
constexpr Form kFreeForms[] = {Form::Real,  Form::Real,      Form::Mutated,   Form::Mutated,  Form::Extreme,
                               Form::Error, Form::Junk,      Form::Empty,     Form::Silent,   Form::Drip,
                               Form::Huge,  Form::Truncated, Form::WrongType, Form::Redirect, Form::RedirectToFile};
constexpr Form kBrokenForms[] = {Form::Truncated,      Form::WrongType, Form::Redirect,
                                 Form::RedirectToFile, Form::Error,     Form::Empty};

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Rfc1123(std::time_t when) {
    char text[64];
    std::tm parts{};
    gmtime_r(&when, &parts);
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

// One reply, before its manner is applied.
struct Body {
    std::string bytes;
    std::string type = "application/octet-stream";
    std::multimap<std::string, std::string> headers;
    int status = 200;
};

}  // namespace

struct HostileServer::State {
    std::uint64_t seed;
    std::map<std::string, std::string> packedFiles;  // by their name in the list of data files
    httplib::Server server;
    std::optional<LoopbackListener> listener;
    std::string origin;

    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<int, Headline> headlines;
    std::map<std::pair<int, std::string>, int> asked;  // how often a start has asked for a path
    std::map<int, std::vector<Served>> served;
    std::map<std::string, int> reached, unknown;

    std::mutex filesMutex;
    std::map<Headline, std::map<std::string, std::string>> filesByHeadline;
    std::once_flag madeBomb, madePictures;
    std::string bomb, bigPicture, claimedPicture;

    std::string Url(int start, std::string_view rest) const { return fmt::format("{}/{}/{}", origin, start, rest); }

    Headline HeadlineOf(int start) {
        const std::scoped_lock lock(mutex);
        const auto found = headlines.find(start);
        return found == headlines.end() ? Headline::Honest : found->second;
    }

    // --- What each service really answers -----------------------------------------------------------------------

    JsonValue FileRecord(int start, const std::string& name, const std::string& contents, bool compressed = false) {
        return JsonValue::Object{{"name", name},
                                 {"md5", plugins::codec::Md5Hex(contents)},
                                 {"cdnUrl", Url(start, "files/" + name)},
                                 {"isCompressed", compressed ? "yes" : "no"},
                                 {"isRequiredOnLaunch", "0"}};
    }

    JsonValue Feed(int start, int id, bool game) {
        const std::string picture = Url(start, fmt::format("pictures/{}.png", id));
        JsonValue feed = JsonValue::Object{{"feedId", id},
                                           {"feedVersion", std::to_string(start)},
                                           {"position", id},
                                           {"feedName", fmt::format("MR_feed{}", id)},
                                           {"urlThumbnail", picture},
                                           {"urlBanner", picture},
                                           {"urlPreview", picture}};
        if (game) {
            const JsonValue game = JsonValue::Object{{"m_IconImageName", fmt::format("game{}", id)},
                                                     {"m_BannerImageName", fmt::format("game{}", id)},
                                                     {"m_GooglePlayStoreLink", "https://store.invalid/game"},
                                                     {"m_DownloadBtnTxt", "Get it"}};
            feed.Set("callOfAction", game.Dump());
        }
        return feed;
    }

    JsonValue Feeds(int start, Headline headline) {
        JsonValue::Array feeds;
        const int count = headline == Headline::ManyFeeds ? kManyFeeds : headline == Headline::HugePictures ? 6 : 3;
        for (int id = 0; id < count; ++id) feeds.push_back(Feed(start, id, id < 3));
        return feeds;
    }

    // The data files of a start, by name and contents, as its headline has them.
    const std::map<std::string, std::string>& DataFiles(Headline headline) {
        const std::scoped_lock lock(filesMutex);
        auto [kept, isNew] = filesByHeadline.try_emplace(headline);
        if (isNew) kept->second = MakeDataFiles(headline);
        return kept->second;
    }

    std::map<std::string, std::string> MakeDataFiles(Headline headline) {
        std::map<std::string, std::string> files = packedFiles;
        const auto replaceNumbers = [&](const std::string& name, std::string_view key, std::int64_t value) {
            std::optional<JsonValue> json = JsonValue::TryParse(files[name]);
            if (!json) return;
            ReplaceUnder(*json, key, value, false);
            files[name] = json->Dump(2);
        };
        if (headline == Headline::NegativeFees) replaceNumbers("ModesData.txt", "EntryFee", -1000);
        if (headline == Headline::LeastFees) {
            replaceNumbers("ModesData.txt", "EntryFee", INT_MIN);
            replaceNumbers("DailyBonusData.txt", "RewardAmount", INT_MAX);
        }
        if (headline == Headline::HugeTable) {
            for (auto& [name, contents] : files) {
                if (!name.ends_with(".csv") || contents.empty()) continue;
                std::string huge = contents;
                while (huge.size() < kHugeBytes) huge += contents.substr(contents.find('\n') + 1);
                contents = std::move(huge);
            }
        }
        return files;
    }

    // Every number under a member whose name holds `key`.
    static void ReplaceUnder(JsonValue& value, std::string_view key, std::int64_t number, bool under) {
        if (under && value.IsNumber()) value = JsonValue(number);
        if (value.IsArray()) {
            for (JsonValue& item : value.AsArray()) ReplaceUnder(item, key, number, under);
        } else if (value.IsObject()) {
            for (auto& [name, member] : value.AsObject()) {
                ReplaceUnder(member, key, number, under || name.find(key) != std::string::npos);
            }
        }
    }

    JsonValue Variables(int start, Headline headline) {
        JsonValue variables = JsonValue::Object{{"FreeCoins", "100"},         {"RewardedAdsEnable", "1"},
                                                {"SpinCoinsPercent", "30"},   {"ShowGPGSName", "1"},
                                                {"DefaultStadiumIndex", "1"}, {"VK_COUNTRY_SERVER_REFRESH_DAYS", "0"}};
        const std::optional<std::int64_t> coins = headline == Headline::TopCoins ? std::optional<std::int64_t>(INT_MAX)
                                                  : headline == Headline::BigCoins ? 1'500'000'000
                                                  : headline == Headline::LeastCoins
                                                      ? std::optional<std::int64_t>(INT_MIN)
                                                      : std::nullopt;
        if (coins) variables.Set("FreeCoins", std::to_string(*coins));
        if (headline == Headline::ManyVariables) {
            for (int i = 0; i < kManyVariables; ++i)  // as members, since setting each would look for it first
                variables.AsObject().emplace_back(fmt::format("Variable{}", i), std::to_string(i));
        }
        JsonValue::Array files;
        for (const auto& [name, contents] : DataFiles(headline)) files.push_back(FileRecord(start, name, contents));
        if (headline == Headline::Bombs) {
            for (int i = 0; i < kBombs; ++i) {
                files.push_back(
                    FileRecord(start, fmt::format("Bomb{}.txt", i), "the digest of what it should be", true));
            }
        }
        if (headline == Headline::ManyFiles) {
            for (int i = 0; i < kManyFiles; ++i) files.push_back(FileRecord(start, fmt::format("Many{}.txt", i), ""));
        }
        return JsonValue::Object{
            {"status", "OK"},  {"gameVariableVersion", start + 1},  // so that every start keeps its reply
            {"cohortId", 1},   {"gameVariables", variables},         {"files", files},
            {"enabled", "ok"}, {"newsFeeds", Feeds(start, headline)}};
    }

    // The real reply to a path, and whether it is JSON that the manner may change before it is sealed.
    Body Real(int start, Headline headline, const std::string& rest, Form form, Mutator& mutator) {
        const auto json = [&](JsonValue value, bool deflated = false) {
            if (form == Form::Mutated || form == Form::Extreme) mutator.Mutate(value, form == Form::Extreme);
            const std::string text = value.Dump();
            return Body{.bytes = Seal(deflated ? plugins::codec::Deflate(text) : text)};
        };
        if (rest == "variables") return json(Variables(start, headline));
        if (rest == "feeds") return json(JsonValue::Object{{"newsFeeds", Feeds(start, headline)}}, true);
        if (rest == "inbox") {
            return json(JsonValue::Parse(fmt::format(
                R"({{"status": "OK", "sortBy": "PRIORITY", "rewardVersion": "{}", "serverTime": 1000000,
                    "rewardResponseList": [{{"rwd_id": 1, "priority": 1, "expire_ts": 9000000000000,
                    "rwd_name": "Coins", "rwd_data": "500", "rwd_img_url": "{}"}}]}})",
                start, Url(start, "pictures/icon.png"))));
        }
        if (rest == "getVersion") return json(JsonValue::Object{{"Version", std::to_string(start + 1)}});
        if (rest == "getItemData") {
            return json(JsonValue::Parse(R"({"Items": [{"ItemName": "Sample_Small", "OnSale": "Y",
                "Price": {"Price1": 40}}, {"ItemName": "Sample_Large", "Price": {"Price1": 400}}]})"));
        }
        if (rest == "getLeaderboard") return json(JsonValue::Parse(R"({"status": "OK", "leaderboard": []})"));
        if (rest.starts_with("files/")) return File(headline, rest.substr(6), form, mutator);
        if (rest.starts_with("pictures/")) return Picture(headline, rest, form);
        if (rest == "date") {
            const std::time_t when =
                form == Form::Extreme ? (mutator.Chance(0.5) ? 0 : 32'503'680'000) : std::time(nullptr);
            return {.headers = {{"Date", form == Form::Mutated ? "Sun, 99 Foo 1994 99:99:99 GMT" : Rfc1123(when)}},
                    .status = 204};
        }
        if (rest == "country") {
            const std::string code = form == Form::Real      ? "IN"
                                     : form == Form::Extreme ? std::string(60'000, 'Z')
                                                             : "../x";
            return {.headers = {{"country_code", code}, {"country_name", "India"}}};
        }
        return json(JsonValue::Object{{"status", "OK"}});
    }

    Body File(Headline headline, const std::string& name, Form form, Mutator& mutator) {
        if (name.starts_with("Bomb")) {
            std::call_once(madeBomb, [this] { bomb = plugins::codec::ToBase64(DeflatedZeros(kBombBytes)); });
            return {.bytes = bomb};
        }
        if (name.starts_with("Many")) return {.bytes = std::string(64, 'm')};
        const std::map<std::string, std::string>& files = DataFiles(headline);
        const auto found = files.find(name);
        if (found == files.end()) return {.bytes = "<html>Not found</html>", .status = 404};
        std::string contents = found->second;
        if (form == Form::Mutated || form == Form::Extreme) {
            if (std::optional<JsonValue> json = JsonValue::TryParse(contents)) {
                mutator.Mutate(*json, form == Form::Extreme);
                contents = json->Dump(2);
            } else {
                contents = mutator.MutateText(std::move(contents));
            }
        }
        return {.bytes = std::move(contents)};
    }

    Body Picture(Headline headline, const std::string& rest, Form form) {
        if (headline == Headline::HugePictures) {
            std::call_once(madePictures, [this] {
                bigPicture = PngOfSide(kBigSide, true);
                claimedPicture = PngOfSide(kClaimedSide, false);
            });
            if (rest.starts_with("pictures/3")) return {.bytes = bigPicture, .type = "image/png"};
            if (rest.starts_with("pictures/4")) return {.bytes = claimedPicture, .type = "image/png"};
        }
        const int width = form == Form::Extreme ? 2048 : 4;
        return {.bytes = render::EncodePng(render::Image(width, 4, kWhite)), .type = "image/png"};
    }

    // --- The manner of a reply ------------------------------------------------------------------------------------

    Form FormOf(int start, Headline headline, const std::string& rest) const {
        const bool feedsOrPictures = rest == "feeds" || rest.starts_with("pictures/");
        switch (headline) {
            case Headline::Honest: return Form::Real;
            case Headline::Silence: return Form::Silent;
            case Headline::Drip: return Form::Drip;
            case Headline::Mutated: return Form::Mutated;
            case Headline::Extremes: return Form::Extreme;
            case Headline::Broken: return kBrokenForms[HashOf(seed, start, rest) % std::size(kBrokenForms)];
            case Headline::ManyFiles:
                if (rest.starts_with("files/Many")) return Form::Drip;
                break;
            case Headline::ManyFeeds:
                if (rest.starts_with("pictures/")) return Form::Silent;
                if (rest == "feeds") return Form::Real;
                break;
            case Headline::HugePictures:
                if (rest.starts_with("pictures/0") || rest.starts_with("pictures/1") || rest.starts_with("pictures/2"))
                    return Form::Huge;
                if (feedsOrPictures) return Form::Real;
                break;
            default: break;
        }
        // The headline's own services answer as it has them.
        if (rest == "variables" || rest.starts_with("files/")) return Form::Real;
        return kFreeForms[HashOf(seed, start, rest) % std::size(kFreeForms)];
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::size_t slash = request.path.find('/', 1);
        const std::optional<int> start = ParseInt(request.path.substr(1, slash - 1));
        const std::string rest = slash == std::string::npos ? "" : request.path.substr(slash + 1);
        if (!start) {
            response.status = 404;
            return;
        }
        const Headline headline = HeadlineOf(*start);
        const Form form = FormOf(*start, headline, rest);
        int nth = 0;
        {
            const std::scoped_lock lock(mutex);
            nth = asked[{*start, rest}]++;
            ++reached[ServiceOf(rest)];
            if (ServiceOf(rest) == "other") ++unknown[rest];
        }
        Mutator mutator(HashOf(seed, *start, rest, nth));
        Give(*start, rest, form, Real(*start, headline, rest, form, mutator), response);
        const std::scoped_lock lock(mutex);
        served[*start].push_back(
            {rest, NameOf(form),
             std::chrono::duration<double, std::milli>(SteadyClock::now().time_since_epoch()).count()});
    }

    static std::string ServiceOf(const std::string& rest) {
        constexpr std::pair<std::string_view, std::string_view> kServices[] = {{"variables", "variables"},
                                                                               {"files/", "data files"},
                                                                               {"feeds", "news feed"},
                                                                               {"pictures/", "pictures"},
                                                                               {"inbox", "inbox"},
                                                                               {"getVersion", "prices"},
                                                                               {"getItemData", "prices"},
                                                                               {"date", "trusted time"},
                                                                               {"country", "country"},
                                                                               {"getLeaderboard", "leaderboards"},
                                                                               {"submitScoreVK", "leaderboards"},
                                                                               {"events", "analytics"},
                                                                               {"eventCheck", "analytics"},
                                                                               {"push", "notifications"},
                                                                               {"qr", "reward codes"},
                                                                               {"vkgamesapi/", "reward codes"}};
        for (const auto& [prefix, service] : kServices) {
            if (rest.starts_with(prefix)) return std::string(service);
        }
        return "other";
    }

    void Give(int start, const std::string& rest, Form form, Body body, httplib::Response& response) {
        response.status = body.status;
        for (const auto& [name, value] : body.headers) response.set_header(name, value);
        switch (form) {
            case Form::Error:
                response.status = 500;
                response.set_content("<html>It went wrong</html>", "text/html");
                break;
            case Form::Junk: response.set_content("\x01\xFF<not what was asked for>", body.type); break;
            case Form::Empty: response.set_content("", body.type); break;
            case Form::WrongType:
                response.set_content("<html><body>" + body.bytes + "</body></html>", "text/html");
                break;
            case Form::Redirect:
                response.status = 302;
                response.set_header("Location", Url(start, rest));  // to itself, for ever
                break;
            case Form::RedirectToFile:
                response.status = 302;
                response.set_header("Location", "file:///etc/passwd");
                break;
            case Form::Silent:
                Wait(kLongestSilence);
                response.status = 504;
                break;
            case Form::Drip: Drip(std::move(body), response); break;
            case Form::Huge: Huge(std::move(body), response); break;
            case Form::Truncated: Truncate(std::move(body), response); break;
            default: response.set_content(body.bytes, body.type); break;
        }
    }

    // False when the server stops first.
    bool Wait(SteadyClock::duration time) {
        std::unique_lock lock(mutex);
        return !stopping.wait_for(lock, time, [this] { return stopped; });
    }

    void Drip(Body body, httplib::Response& response) {
        const auto shared = std::make_shared<std::string>(std::move(body.bytes));
        const auto until = SteadyClock::now() + kLongestDrip;
        response.set_chunked_content_provider(
            body.type, [this, shared, until](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= shared->size()) {
                    sink.done();
                    return true;
                }
                return SteadyClock::now() < until && Wait(kDripPause) && sink.write(shared->data() + offset, 1);
            });
    }

    void Huge(Body body, httplib::Response& response) {
        const auto pattern = std::make_shared<std::string>(body.bytes.empty() ? std::string(4096, 'x') : body.bytes);
        while (pattern->size() < (1 << 16)) *pattern += *pattern;
        response.set_content_provider(kHugeBytes, body.type,
                                      [this, pattern](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          const std::size_t at = offset % pattern->size();
                                          const std::size_t now = std::min(length, pattern->size() - at);
                                          return !IsStopped() && sink.write(pattern->data() + at, now);
                                      });
    }

    void Truncate(Body body, httplib::Response& response) {
        const auto shared = std::make_shared<std::string>(std::move(body.bytes));
        const std::size_t length = std::max<std::size_t>(shared->size(), 2);
        response.set_content_provider(length, body.type,
                                      [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          const std::size_t half = shared->size() / 2;
                                          if (offset < half) return sink.write(shared->data() + offset, half - offset);
                                          return false;  // hangs up with the rest unsent
                                      });
    }

    bool IsStopped() {
        const std::scoped_lock lock(mutex);
        return stopped;
    }
};

HostileServer::HostileServer(int seed, const fs::path& packedDataFiles) : state(std::make_unique<State>()) {
    state->seed = static_cast<std::uint64_t>(seed);
    for (const auto& entry : fs::recursive_directory_iterator(packedDataFiles)) {
        if (entry.is_regular_file())
            state->packedFiles[fs::relative(entry.path(), packedDataFiles).generic_string()] = ReadWhole(entry.path());
    }
    httplib::Server& server = state->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    state->listener.emplace(server, answer);
    state->origin = "http://" + state->listener->Address();
}

HostileServer::~HostileServer() {
    {
        const std::scoped_lock lock(state->mutex);
        state->stopped = true;
    }
    state->stopping.notify_all();
    state->listener.reset();
}

std::map<std::string, std::string> HostileServer::SettingsFor(int start, Headline headline) {
    {
        const std::scoped_lock lock(state->mutex);
        state->headlines[start] = headline;
    }
    const auto url = [&](std::string_view rest) { return state->Url(start, rest); };
    return {
        {"reachable", headline == Headline::Offline ? "false" : "true"},
        {"gameVariableApiUrl", url("variables")},
        {"countryUrl", url("country")},
        {"newsFeedPluginUrl", url("feeds")},
        {"inboxSystemUrl", url("inbox")},
        {"pushNotificationUrl", url("push")},
        {"vkaSendUrlDefaultAndroid", url("events")},
        {"vkaCheckUrl", url("eventCheck")},
        {"pricingToolUrl", url("")},
        {"leaderboardUrl", url("")},
        {"qrCodeUrlDomain", url("")},
        {"redeemHost", url("").substr(0, url("").size() - 1)},
        {"pictureHost", url("pictures")},
        {"dateUrl", url("date")},
        {"timeServers", url("date")},
        {"sponsorUrl", url("sponsor")},
        {"contestHost", url("contest")},
    };
}

std::vector<Served> HostileServer::TakeServed(int start) {
    const std::scoped_lock lock(state->mutex);
    std::vector<Served> served = std::move(state->served[start]);
    state->served.erase(start);
    return served;
}

int HostileServer::RequestsOf(int start) const {
    const std::scoped_lock lock(state->mutex);
    int count = 0;
    for (auto asked = state->asked.lower_bound({start, ""}); asked != state->asked.end() && asked->first.first == start;
         ++asked) {
        count += asked->second;
    }
    return count;
}

JsonValue HostileServer::Reached() const {
    const std::scoped_lock lock(state->mutex);
    JsonValue reached = JsonValue::Object{}, unknown = JsonValue::Object{};
    for (const auto& [service, count] : state->reached) reached.Set(service, count);
    for (const auto& [path, count] : state->unknown) unknown.Set(path, count);
    return JsonValue::Object{{"requests", reached}, {"unknownPaths", unknown}};
}

}  // namespace wick::playtest
