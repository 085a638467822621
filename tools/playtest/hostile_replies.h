#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/base/json.h"

// The bodies that the hostile server sends: sealed texts, endless streams, huge pictures and mutated real replies.
namespace wick::playtest {

inline constexpr std::int64_t kExtremes[] = {INT_MAX, 1'500'000'000, INT_MIN,  -1000, -1,
                                             0,       4'294'967'296, INT64_MIN};  // numbers a careless server sends

/// A fixed hash of where a reply goes, so that a reply depends only on the seed, the start, the path and its turn.
std::uint64_t HashOf(std::uint64_t seed, int start, std::string_view path, int nth = 0);

/// The text enciphered and wrapped as the game's servers send it, with the library's default keys.
std::string Seal(std::string_view text);

/// A zlib stream of `bytes` zeros, made a megabyte at a time.
std::string DeflatedZeros(std::size_t bytes);

/// A PNG of that many transparent pixels; its pixel data is cut to a megabyte when `whole` is false.
std::string PngOfSide(int side, bool whole);

// Seeded mutations of a real reply, each of a kind that a careless or hostile server sends.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : luck(seed) {}

    void Mutate(JsonValue& value, bool extremesOnly) {
        if (value.IsObject()) {
            auto& members = value.AsObject();
            if (!extremesOnly && !members.empty() && Chance(0.05))
                members.erase(members.begin() + Pick(members.size()));
            for (auto& [name, member] : members) Mutate(member, extremesOnly);
        } else if (value.IsArray()) {
            auto& items = value.AsArray();
            if (!extremesOnly && !items.empty() && Chance(0.05)) {
                const JsonValue first = items.front();
                items.resize(Chance(0.5) ? 0 : std::min<std::size_t>(items.size() * 50, 5000), first);
            }
            for (JsonValue& item : items) Mutate(item, extremesOnly);
        } else if (value.IsNumber() || (value.IsString() && ParseLong(value.AsString()))) {
            if (extremesOnly || Chance(0.3)) {
                const std::int64_t extreme = kExtremes[Pick(std::size(kExtremes))];
                value = value.IsString() ? JsonValue(std::to_string(extreme)) : JsonValue(extreme);
            }
        } else if (!extremesOnly && Chance(0.15)) {
            value = Strange();
        }
    }

    std::string MutateText(std::string text) {
        if (text.empty()) return Strange().Dump();
        for (int edits = 1 + static_cast<int>(Pick(8)); edits > 0; --edits) {
            const std::size_t at = Pick(text.size());
            switch (Pick(4)) {
                case 0: text[at] = static_cast<char>(Pick(256)); break;
                case 1: text.erase(at, Pick(64)); break;
                case 2: text.insert(at, text.substr(at, 4096)); break;
                default: text.insert(at, std::to_string(kExtremes[Pick(std::size(kExtremes))])); break;
            }
            if (text.empty()) text = "\xff";
        }
        return text;
    }

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(luck) < p; }
    std::size_t Pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(luck); }

private:
    static std::optional<std::int64_t> ParseLong(const std::string& text) {
        if (text.empty() || text.size() > 19) return std::nullopt;
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    }

    JsonValue Strange() {
        switch (Pick(6)) {
            case 0: return JsonValue("");
            case 1: return JsonValue(std::string(10'000, 'W'));
            case 2: return JsonValue("../../../../etc/passwd");
            case 3: return JsonValue(JsonValue::Array{});
            case 4: return JsonValue(1e308);
            default: return JsonValue();
        }
    }

    std::mt19937_64 luck;
};

}  // namespace wick::playtest
