/*
 * Runs the plugins without the game, against a loopback server that plays all their services.
 * Start points the service addresses at that server and initialises the plugins, Settle runs
 * frames until no outside wait is left, and ForEachFailure repeats a check under each way a
 * request can fail. The functions at the end build replies in the enciphered form that Seal gives
 * them.
 */
#include "support/test_library.h"

#include "device/device.h"
#include "engine/render/image.h"
#include "plugins/cipher/key_pairs.h"

namespace wick::test {
namespace {

using namespace plugins;

// Needs no engine, so that a reply can be prepared between two runs.
std::string Seal(const std::string& bytes) {
    const KeyPair pair{std::string(kLibraryKey.defaultValue), std::string(kLibraryIv.defaultValue)};
    return codec::ToBase64(codec::EncryptAesCbc(bytes, pair));
}

}  // namespace

void Library::Start(Settings settings) {
    // The first call uses the engine as it was made; later ones restart it, so the plugins start
    // afresh on the same data folder.
    if (std::exchange(hasStarted, true)) engine.Restart();
    // Merging keeps the keys that are there, so a setting passed by the test wins over the one
    // below.
    settings.merge(Settings{
        {"reachable", "true"},
        {"gameVariableApiUrl", server.Url("/variables")},
        {"inboxSystemUrl", server.Url("/inbox")},
        {"newsFeedPluginUrl", server.Url("/feeds")},
        {"pricingToolUrl", server.Url("/")},
        {"leaderboardUrl", server.Url("/")},
        {"qrCodeUrlDomain", server.Url("/")},
        {"redeemHost", server.Url("")},
        {"pictureHost", server.Url("")},
    });
    // Set after the restart and before the plugins are initialised, so that they start with these
    // addresses.
    for (const auto& [name, value] : settings) DeviceSettings::Set(name, value);
    device::Install();
    VKPluginsManager::Initialize();
    Answer<bool>([](auto done) {
        GameBalancingPlugin::Initialize(
            "English", false, [done] { done(true); }, false);
    });
}

void Library::Settle() {
    // Runs two frames before it first asks, so that work which starts its request only in a frame
    // is waited for too.
    do {
        engine.Step(2);
    } while (OutsideWait::Any());
}

void Library::ForEachFailure(const std::vector<std::string>& paths, const std::function<void()>& check) {
    const std::pair<const char*, Reply> failures[] = {
        {"an error status", Reply::Error(500)}, {"junk", Reply::Junk()}, {"silence", Reply::Silence()}};
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        for (const std::string& path : paths) server.On(path, reply);
        // Silence lasts an hour, so only that case gets a limit, of 150 ms, to make the request
        // fail quickly.
        DeviceSettings::Set("longestRequestMs", reply.delay.count() > 0 ? "150" : "0");
        check();
    }
    // The paths still answer with silence from here on, even after the return; a test that wants a
    // good answer next must set it with On.
    SCOPED_TRACE("no network");
    DeviceSettings::Set("reachable", "false");
    check();
    DeviceSettings::Set("reachable", "true");
    DeviceSettings::Set("longestRequestMs", "0");
}

void Library::ServeDataFiles(const Settings& files) {
    JsonValue answer;
    JsonValue::Array records;
    for (const auto& [name, contents] : files) {
        server.On("/files/" + name, Reply::Ok(contents));
        // The digest is that of the very contents served, so a change to a file's text changes its
        // record too.
        records.emplace_back(JsonValue::Object{
            {"name", name}, {"md5", codec::Md5Hex(contents)}, {"cdnUrl", server.Url("/files/" + name)}});
    }
    server.On("/variables", Enciphered(answer.Set("files", records).Dump()));
}

Reply Enciphered(const std::string& text) {
    return Reply::Ok(Seal(text));
}

Reply FeedsReply(const JsonValue& json) {
    // Deflated first and enciphered second, so a reader has to decipher before it inflates.
    return Enciphered(codec::Deflate(json.Dump()));
}

Reply PictureReply(int width) {
    return Reply::Ok(render::EncodePng(render::Image(width, 4, kWhite)));
}

}  // namespace wick::test
