/*
 * Converts stored values to text, int or flag, and whole dictionaries to and from the bytes of the
 * preference file. Writer and Reader mirror each other: the kind byte is the value's index in the
 * PrefValue variant, so a change to one side, or to the variant's order, must be matched in the
 * other.
 */
#include "plugins/prefs/pref_value.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <stdexcept>

namespace wick::plugins {
namespace {

// Numbers are copied as they lie in memory, so the file is little-endian only where the machine
// is.
static_assert(std::endian::native == std::endian::little);
constexpr std::string_view kSignature = "VKP1";

struct Writer {
    std::string bytes{kSignature};

    // An empty value has no payload; its kind byte alone records it.
    void operator()(std::monostate /*none*/) {}
    void operator()(const std::string& text) {
        (*this)(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    template <class Number>
    void operator()(Number number) {
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
};

struct Reader {
    std::string_view rest;

    std::string_view Take(std::size_t count) {
        // Each read passes through here, so a damaged length throws before anything is copied or
        // allocated for it.
        if (count > rest.size()) throw std::runtime_error("The preference file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }
    template <class T>
    T Number() {
        T number{};
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }
    std::string Text() { return std::string(Take(Number<std::uint32_t>())); }
    PrefValue Value() {
        switch (Number<std::uint8_t>()) {
            case 0: return {};
            case 1: return Text();
            case 2: return Number<std::int32_t>();
            case 3: return Number<std::int64_t>();
            case 4: return Number<float>();
            // Read as a byte and compared, because copying a byte other than 0 or 1 straight into
            // a bool would be undefined.
            case 5: return Number<std::uint8_t>() != 0;
            case 6: return Number<double>();
            default: throw std::runtime_error("The preference file holds a value of an unknown kind");
        }
    }
};

// Applies `fromText` or `fromNumber`, whichever fits the value. A flag counts as the number 1 or 0.
template <class T>
std::optional<T> Convert(const PrefValue& value, auto fromText, auto fromNumber) {
    return std::visit(
        [&]<class Held>(const Held& held) -> std::optional<T> {
            if constexpr (std::is_same_v<Held, std::string>) return fromText(held);
            if constexpr (std::is_arithmetic_v<Held>) return fromNumber(held);
            return std::nullopt;
        },
        value);
}

}  // namespace

MaybeText PrefAsText(const PrefValue& value) {
    // Taken out first, since Convert would treat the flag as a number and leave its wording to
    // fmt.
    if (const bool* flag = std::get_if<bool>(&value)) return ToText(*flag);
    return Convert<std::string>(value, std::identity(), [](auto number) { return fmt::format("{}", number); });
}

std::optional<int> PrefAsInt(const PrefValue& value) {
    // Every int fits a double exactly, and the 64-bit values that the cast rounds lie far outside
    // int's range.
    return Convert<int>(value, ParseNumber<int>,
                        [](auto number) { return RoundIfInRange(static_cast<double>(number)); });
}

std::optional<bool> PrefAsBool(const PrefValue& value) {
    return Convert<bool>(value, ParseBool, [](auto number) { return number != 0; });
}

// One entry "a" with the int 5 takes 18 bytes: signature 4, count 4, key length 4, key 1, kind 1,
// number 4.
std::string EncodePrefs(const PrefDictionary& prefs) {
    Writer write;
    write(static_cast<std::uint32_t>(prefs.size()));
    for (const auto& [key, value] : prefs) {
        write(key);
        write(static_cast<std::uint8_t>(value.index()));
        std::visit(write, value);
    }
    return write.bytes;
}

PrefDictionary DecodePrefs(std::string_view bytes) {
    Reader read{bytes};
    if (read.Take(kSignature.size()) != kSignature) throw std::runtime_error("This is not a preference file");
    PrefDictionary prefs;
    for (auto left = read.Number<std::uint32_t>(); left > 0; --left) {
        // The key needs its own statement: in a single assignment the right side is evaluated
        // first, and the value would be read before its key. A repeated key keeps its last value.
        const std::string key = read.Text();
        prefs[key] = read.Value();
    }
    return prefs;
}

}  // namespace wick::plugins
