#pragma once

#include <gtest/gtest.h>

#include "plugins/cipher/crypto_util.h"
#include "plugins/plugins.h"
#include "support/engine/test_engine.h"
#include "support/loopback_server.h"

namespace wick::test {

using Settings = std::map<std::string, std::string>;

/// The plug-in library on the desktop's device layer, with no game, and every service's address on one loopback server:
/// "/variables", "/inbox", "/feeds", and "/" before the paths that the other services add.
class Library : public testing::Test {
protected:
    /// Starts the library and waits for the game variables, as the boot scene does. A second call is a new run on the
    /// same data folder.
    void Start(Settings settings = {});
    /// Runs frames until no request is open.
    void Settle();

    /// Calls `ask` with a callback, and gives the first thing that the callback is given. It must be called just once.
    template <class Result>
    Result Answer(const auto& ask) {
        const auto results = std::make_shared<std::vector<Result>>();
        ask([results](const auto& result, const auto&... /*more*/) { results->push_back(result); });
        const auto answered = [&] {
            if (eachFrame) eachFrame();
            return !results->empty();
        };
        if (!engine.StepUntil(answered)) throw std::runtime_error("Nothing called back");
        Settle();
        EXPECT_EQ(results->size(), 1U);
        return results->front();
    }

    /// Runs `check` while the paths answer in each way that gives nothing usable, and once more with no network.
    void ForEachFailure(const std::vector<std::string>& paths, const std::function<void()>& check);

    /// Has the game-variable service list these files, by name and contents.
    void ServeDataFiles(const Settings& files);
    std::string LastBody(const std::string& path) const { return server.Requests(path).at(Count(path) - 1).body; }
    std::size_t Count(const std::string& path) const { return server.Requests(path).size(); }
    std::filesystem::path PluginFolder() const { return engine.DataFolder() / "fennicgames"; }

    LoopbackServer server;
    TestEngine engine;
    /// Called after each frame that waits for an answer.
    std::function<void()> eachFrame;

private:
    bool hasStarted = false;
};

/// In the library's envelope.
Reply Enciphered(const std::string& text);
/// As the news-feed service answers.
Reply FeedsReply(const JsonValue& json);
/// A PNG of that width.
Reply PictureReply(int width = 4);

}  // namespace wick::test
