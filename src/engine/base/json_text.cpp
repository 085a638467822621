// Reading and writing JSON text.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace wick {
namespace {

// With 200 containers already open, the next `[` or `{` throws. Writer recurses once per level, so
// this also bounds its recursion for parsed values.
constexpr int kMaxDepth = 200;  // hostile input must not exhaust the stack

// Builds the value as the parser reads it, so that every member costs the same however many its object has. (A
// document tree of ordered objects looks each key up among all before it, which is quadratic in the member count.)
class Builder {
public:
    using Json = nlohmann::ordered_json;

    // Moves the document out, so call it once, after sax_parse has returned.
    JsonValue Take() { return std::move(root); }

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(int64_t{value}); }
    bool number_unsigned(Json::number_unsigned_t value) {
        // Up to 9223372036854775807 a number stays an integer. One more no longer fits int64_t and
        // becomes a double, which may lose its last digits.
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<int64_t>(value));
    }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    // JSON text has no binary values; the parser's interface requires the method all the same.
    bool binary(Json::binary_t& /*value*/) { return Add({}); }

    bool start_object(std::size_t /*count*/) { return Open(JsonValue::Object()); }
    // The name waits in its own object's level until the value is complete, so keys inside a
    // nested object can't overwrite it.
    bool key(Json::string_t& name) {
        open.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        // Must come before Close, which moves the object out of `open`.
        KeepLastOfEachKey(open.back().value.AsObject());
        return Close();
    }
    bool start_array(std::size_t /*count*/) { return Open(JsonValue::Array()); }
    bool end_array() { return Close(); }

    // Also called for numbers too large for a double. The library's text starts with a bracketed
    // identifier, which is cut off up to "] ". Throwing here means the result of sax_parse needs
    // no check.
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // A container whose closing bracket has not been read yet.
    struct Level {
        JsonValue value;
        std::string key;  // of the member that comes next, in an object
    };

    bool Open(JsonValue container) {
        if (open.size() >= static_cast<std::size_t>(kMaxDepth)) throw JsonError("nested too deeply");
        open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        // The value is moved out before the pop destroys it, and added after the pop, so that it
        // lands in its parent or, for the outermost container, in `root`.
        JsonValue done = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(done));
    }

    bool Add(JsonValue value) {
        // Nothing is open either for a document that is a bare value, such as `5`, or once the
        // outermost container has closed.
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().value.IsArray()) {
            open.back().value.AsArray().push_back(std::move(value));
        } else {
            open.back().value.AsObject().emplace_back(std::move(open.back().key), std::move(value));
        }
        return true;
    }

    // A key given twice keeps its first place and takes its last value, as it always has.
    static void KeepLastOfEachKey(JsonValue::Object& members) {
        // The keys are views into the members' own names, so the first loop may move values but
        // not names. Members move only in the second loop, when the map is no longer consulted.
        std::unordered_map<std::string_view, std::size_t> firstPlace;
        firstPlace.reserve(members.size());
        std::vector<bool> repeats(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto [place, isNew] = firstPlace.try_emplace(members[i].first, i);
            // For {"a":1,"b":2,"a":3}, the third member finds place 0 and puts 3 there, and is
            // marked as a repeat. The second loop then keeps two members, a = 3 and b = 2.
            if (!isNew) members[place->second].second = std::move(members[i].second);
            repeats[i] = !isNew;
        }
        if (std::ranges::find(repeats, true) == repeats.end()) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (repeats[i]) continue;
            // Skips moving a member onto itself, which could lose its contents.
            if (kept != i) members[kept] = std::move(members[i]);
            ++kept;
        }
        members.resize(kept);
    }

    // Outermost first; the last one receives whatever value is completed next.
    std::vector<Level> open;
    JsonValue root;
};

// Appends to `out` while walking the value recursively. `depth` counts the containers around a
// value and affects only the indentation; an `indent` of 0 puts everything on one line without
// spaces.
struct Writer {
    int indent = 0;
    std::string out;

    void Write(const JsonValue& value, int depth) {
        if (value.IsString()) {
            WriteString(value.AsString());
        } else if (value.IsArray()) {
            WriteList(value.AsArray(), "[]", depth, [&](const JsonValue& item) { Write(item, depth + 1); });
        } else if (value.IsObject()) {
            WriteList(value.AsObject(), "{}", depth, [&](const auto& member) {
                WriteString(member.first);
                out += indent > 0 ? ": " : ":";
                Write(member.second, depth + 1);
            });
        } else if (value.IsInteger()) {
            out += std::to_string(value.AsLong());
        } else if (value.IsReal() && std::isfinite(value.AsDouble())) {
            const std::string digits = ToText(value.AsDouble());
            // A real whose digits show neither point nor exponent gets ".0", so 3 is written as
            // 3.0 and is read back as a real, not an integer.
            out += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
        } else {
            // Infinities and not-a-number end up here too and become null, since JSON cannot
            // express them.
            out += !value.IsBool() ? "null" : value.AsBool() ? "true" : "false";
        }
    }

    void WriteList(const auto& items, const char* brackets, int depth, const auto& writeItem) {
        out += brackets[0];
        for (const auto& item : items) {
            // The first item is recognised by its address, so the loop must bind by reference, not
            // copy.
            if (&item != &items.front()) out += ',';
            NewLine(depth + 1);
            writeItem(item);
        }
        // An empty list keeps its brackets together, as `[]` or `{}`.
        if (!items.empty()) NewLine(depth);
        out += brackets[1];
    }

    void NewLine(int depth) {
        if (indent > 0) out.append("\n").append(static_cast<size_t>(depth) * indent, ' ');
    }

    /// Bytes that are not UTF-8 are replaced, so that what is written can always be read again.
    void WriteString(const std::string& text) {
        // The library does the quoting and escaping. The `false` leaves valid non-ASCII characters
        // as they are; its default error handler would throw on bad bytes.
        out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    // The last two arguments make text after the value an error and allow comments in the input.
    nlohmann::ordered_json::sax_parse(text, &builder, nlohmann::ordered_json::input_format_t::json, true, true);
    return builder.Take();
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        // Only JsonError means "no value"; other exceptions, such as running out of memory, pass
        // through.
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string JsonValue::Dump(int indent) const {
    Writer writer{indent};
    writer.Write(*this, 0);
    // A member of a local is not moved implicitly on return, hence the explicit move.
    return std::move(writer.out);
}

}  // namespace wick
