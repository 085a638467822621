/*
 * Takes options out of a list of words and checks their values. Each Take method removes what it
 * recognises, so the order of calls matters for plain words, and ExpectNoMore comes last to refuse
 * the rest. Bad input is thrown as StartUpError with a message for the person at the command line.
 */
#include "app/options.h"

#include <algorithm>

#include "engine/base/text.h"

namespace wick::app {
namespace {

constexpr int kSmallestSide = 120, kLargestSide = 8192;  // pixels

void ReadSize(const std::string& text, Options& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and falls to the check for the smallest side. The count
    // of sides is needed as well: in 1280x9x720 the first and last are fine, and in 1280 alone
    // they are the same word.
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
        throw StartUpError(fmt::format("--size takes a size such as 1280x720, not '{}'", text));
    }
}

}  // namespace

bool Arguments::TakeFlag(std::string_view name) {
    return std::erase(words, name) > 0;
}

std::vector<std::string> Arguments::TakeAll(std::string_view name) {
    std::vector<std::string> values;
    // The word after the name is its value even if it begins with dashes. Erasing the pair gives
    // the place to search on from, so "--set a=1 --set b=2" yields a=1 and b=2 in that order.
    for (auto word = std::ranges::find(words, name); word != words.end(); word = std::find(word, words.end(), name)) {
        if (word + 1 == words.end() || word[1].empty()) throw StartUpError(fmt::format("{} needs a value", name));
        values.push_back(word[1]);
        word = words.erase(word, word + 2);
    }
    return values;
}

std::optional<std::string> Arguments::Take(std::string_view name) {
    const std::vector<std::string> values = TakeAll(name);
    return values.empty() ? std::nullopt : std::optional(values.back());
}

int Arguments::TakeNumber(std::string_view name, int fallback, int lowest, int highest) {
    const std::optional<std::string> text = Take(name);
    // Text that is no number fails the same check as a number out of range. The fallback is
    // checked too, so it must lie within the limits.
    const std::optional<int> number = text ? ParseInt(*text) : fallback;
    if (!number || *number < lowest || *number > highest) {
        throw StartUpError(fmt::format("{} takes a number from {} to {}", name, lowest, highest));
    }
    return *number;
}

std::string Arguments::TakeWord(std::string_view what) {
    if (words.empty() || words.front().starts_with("--")) throw StartUpError(fmt::format("give {}; see --help", what));
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

void Arguments::ExpectNoMore() const {
    if (!words.empty()) throw StartUpError(fmt::format("unknown option '{}'; see --help", words.front()));
}

Options Options::Take(Arguments& arguments) {
    Options options;
    if (const auto folder = arguments.Take("--data-dir")) options.dataFolder = std::filesystem::absolute(*folder);
    if (const auto size = arguments.Take("--size")) ReadSize(*size, options);
    for (const std::string& setting : arguments.TakeAll("--set")) {
        // Splits at the first equals sign: a=b=c gives a the value b=c, and a= gives it an empty
        // one. A name set twice keeps the later value.
        const size_t equals = setting.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw StartUpError(fmt::format("--set takes NAME=VALUE, not '{}'", setting));
        }
        options.deviceSettings[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    return options;
}

}  // namespace wick::app
