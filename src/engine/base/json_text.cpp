// Reading and writing JSON text.

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace wick {
namespace {

constexpr int kMaxDepth = 200;  // hostile input must not exhaust the stack

JsonValue Convert(const nlohmann::ordered_json& parsed) {
    if (parsed.is_boolean()) return parsed.get<bool>();
    if (parsed.is_string()) return parsed.get<std::string>();
    if (parsed.is_number_float() || (parsed.is_number_unsigned() && parsed.get<uint64_t>() > INT64_MAX)) {
        return parsed.get<double>();
    }
    if (parsed.is_number()) return parsed.get<int64_t>();
    if (parsed.is_array()) {
        JsonValue::Array items;
        for (const auto& item : parsed) items.push_back(Convert(item));
        return items;
    }
    if (parsed.is_object()) {
        JsonValue::Object members;
        for (const auto& [key, member] : parsed.items()) members.emplace_back(key, Convert(member));
        return members;
    }
    return {};
}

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
            out += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
        } else {
            out += !value.IsBool() ? "null" : value.AsBool() ? "true" : "false";
        }
    }

    void WriteList(const auto& items, const char* brackets, int depth, const auto& writeItem) {
        out += brackets[0];
        for (const auto& item : items) {
            if (&item != &items.front()) out += ',';
            NewLine(depth + 1);
            writeItem(item);
        }
        if (!items.empty()) NewLine(depth);
        out += brackets[1];
    }

    void NewLine(int depth) {
        if (indent > 0) out.append("\n").append(static_cast<size_t>(depth) * indent, ' ');
    }

    /// Bytes that are not UTF-8 are replaced, so that what is written can always be read again.
    void WriteString(const std::string& text) {
        out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, auto, auto&) {
        if (depth > kMaxDepth) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return Convert(nlohmann::ordered_json::parse(text, limitDepth, true, true));
    } catch (const nlohmann::ordered_json::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string JsonValue::Dump(int indent) const {
    Writer writer{indent};
    writer.Write(*this, 0);
    return std::move(writer.out);
}

}  // namespace wick
