/*
 * Searches, reshapes and parses text by ASCII rules. The number parsers are thin calls to one
 * template that trims, converts and refuses leftovers. Trim returns a view into its argument, so
 * that text must outlive the result, while Split and the functions that build text return strings
 * of their own.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>

namespace wick {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and is
    // refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end means that something was left over, as in "12px". The finite test
    // turns away "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For " ab " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at once for ever, so it is ruled out first and the text comes
    // back unchanged. Inserted text is not searched again: replacing "a" with "aa" in "aba" gives
    // "aabaa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string WithThousands(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the places still to come from shifting. "-25000" has 6
    // characters, so a comma goes in at 3 and the next place, 0, ends the loop. "-250" starts at
    // 1, which is not past the first digit, so no comma follows the minus.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

}  // namespace wick
