#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wick::app {

/// Something that the person at the command line can put right. Its message is the one line they see.
struct StartUpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a command line. Each option is taken out by whoever understands it; what is left over is an error.
class Arguments {
public:
    Arguments(int argc, char** argv) : words(argv + 1, argv + argc) {}
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    bool TakeFlag(std::string_view name);
    /// The word after the option, for each time that it is given.
    std::vector<std::string> TakeAll(std::string_view name);
    /// The last, when it is given more than once.
    std::optional<std::string> Take(std::string_view name);
    int TakeNumber(std::string_view name, int fallback, int lowest, int highest);
    /// The first word that is no option; `what` names it in the error. Take the options first.
    std::string TakeWord(std::string_view what);
    void ExpectNoMore() const;

private:
    std::vector<std::string> words;
};

/// The options that the game and playtest share.
struct Options {
    std::filesystem::path dataFolder;  // empty unless given
    int width = 1280, height = 720;
    std::map<std::string, std::string> deviceSettings;

    static constexpr const char* kHelp =
        "  --data-dir DIR     where progress is kept\n"
        "  --size WxH         the size of the picture (1280x720)\n"
        "  --set NAME=VALUE   one device setting; repeatable\n";

    static Options Take(Arguments& arguments);
};

}  // namespace wick::app
