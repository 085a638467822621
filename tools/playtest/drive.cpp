/*
 * Lets another program play the game through text: one command a line in, one JSON answer out.
 * `Drive` reads the lines and `Answer` looks the first word up in two tables. Queries return their
 * own JSON, while actions change the session and are answered with the game's state as it stands
 * afterwards. `Words` hands out a command's arguments from left to right, and a missing or
 * malformed one throws, which `Answer` turns into an error reply.
 */
#include "playtest/drive.h"

#include <iostream>

#include "engine/ui/inspection.h"
#include "playtest/game_state.h"

namespace wick::playtest {
namespace {

/// What is left of a command's line.
class Words {
public:
    // Keeps views into the line, so the line must outlive this object and the words taken from it.
    explicit Words(std::string_view line) : rest(Trim(line)) {}

    std::string_view Next(std::string_view what) {
        // `Rest` throws on an empty line before anything is cut. With no space left, `find` gives
        // npos and the whole remainder is the word: "tap 10 20" yields "tap" and leaves "10 20".
        const std::string_view word = Rest(what).substr(0, rest.find(' '));
        rest = Trim(rest.substr(word.size()));
        return word;
    }
    std::string_view Rest(std::string_view what) const {
        if (rest.empty()) throw std::runtime_error(fmt::format("give {}", what));
        return rest;
    }
    int Frames(int fallback) {
        // The fallback serves only when no word is left. Text that is not a number becomes -1 and
        // is refused like a negative count, while 0 is accepted.
        const int frames = rest.empty() ? fallback : ParseInt(Next("")).value_or(-1);
        if (frames < 0) throw std::runtime_error("give a number of frames");
        return frames;
    }
    Vec2 Position() {
        const std::optional<float> x = ParseFloat(Next("X and Y")), y = ParseFloat(Next("X and Y"));
        if (!x || !y) throw std::runtime_error("give X and Y as numbers");
        return {*x, *y};
    }

private:
    std::string_view rest;
};

void Until(Session& session, Words& words) {
    const std::string_view field = words.Next("a field"), value = words.Next("a value");
    const auto reached = [&] {
        const std::string present = GameStateField(field);
        // Equal as text, or else as numbers, so 12.0 matches 12. The first `ParseDouble(value)` is
        // needed because two texts that are not numbers both parse to nothing, and would compare
        // equal.
        return present == value || (ParseDouble(value) && ParseDouble(value) == ParseDouble(present));
    };
    // Waits up to 1800 frames unless the command gives a number. The error reads the field anew,
    // to show where it stood at the end.
    if (!session.StepUntil(reached, words.Frames(1800))) {
        throw std::runtime_error(fmt::format("{} is {}, not {}", field, GameStateField(field), value));
    }
}

JsonValue Widgets() {
    JsonValue widgets = JsonValue::Array();
    for (const auto& [name, text, rect, tappable] : ui::VisibleWidgets()) {
        JsonValue pixels = JsonValue::Array();
        for (float number : {rect.x, rect.y, rect.width, rect.height}) pixels.Push(RoundToInt(number));
        widgets.Push(JsonValue().Set("name", name).Set("text", text).Set("rect", pixels).Set("tappable", tappable));
    }
    return JsonValue().Set("widgets", widgets);
}

/// These are answered with the state.
const std::map<std::string_view, void (*)(Session&, Words&)> kActions = {
    {"step", [](Session& session, Words& words) { session.Step(words.Frames(1)); }},
    {"until", Until},
    {"down", [](Session& session, Words& words) { session.Down(words.Position()); }},
    {"move", [](Session& session, Words& words) { session.Move(words.Position()); }},
    {"up", [](Session& session, Words& words) { session.Up(words.Position()); }},
    {"tap", [](Session& session, Words& words) { session.Tap(words.Position()); }},
    {"press", [](Session& session, Words& words) { session.Press(words.Rest("a name or a text")); }},
    {"back", [](Session& session, Words&) { session.Back(); }},
    {"suspend", [](Session& session, Words&) { session.SetSuspended(true); }},
    {"resume", [](Session& session, Words&) { session.SetSuspended(false); }},
    {"shot", [](Session& session, Words& words) { session.SavePicture(words.Rest("a file")); }},
    {"state", [](Session&, Words&) {}},
    {"quit", [](Session&, Words&) { Application::Quit(); }},
};

const std::map<std::string_view, JsonValue (*)()> kQueries = {
    {"prefs", Prefs::ToJson},
    {"ui", Widgets},
    {"events", [] { return JsonValue().Set("events", Journal::Take()); }},
};

}  // namespace

// Failures become answers, so one bad command does not end the session. Nothing is undone: an
// `until` that gives up has still played its frames.
JsonValue Answer(Session& session, std::string_view line) {
    try {
        Words words(line);
        const std::string_view command = words.Next("a command");
        if (kQueries.contains(command)) return kQueries.at(command)();
        if (!kActions.contains(command)) throw std::runtime_error(fmt::format("unknown command '{}'", command));
        kActions.at(command)(session, words);
        return GameState();
    } catch (const std::exception& error) {
        return JsonValue().Set("error", error.what());
    }
}

int Drive(const SessionOptions& options, app::Arguments& arguments) {
    arguments.ExpectNoMore();
    Session session(options);
    // The quit request is tested before reading, so that after `quit` the loop does not block
    // waiting for another line.
    for (std::string line; !Application::IsQuitRequested() && std::getline(std::cin, line);) {
        // `endl` flushes, which a caller on a pipe needs, as it may wait for this answer before
        // sending more. Blank lines get no answer.
        if (!Trim(line).empty()) std::cout << Answer(session, line).Dump() << std::endl;
    }
    return 0;
}

}  // namespace wick::playtest
