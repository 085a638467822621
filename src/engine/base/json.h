#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wick {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their keys, and whole numbers stay apart from reals.
///
///     JsonValue reply = JsonValue::Object{{"status", "ok"}, {"ids", JsonValue::Array{1, 2}}};
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(int64_t value);
    JsonValue(double value);
    /// Prints as short as the float does: 0.1f gives 0.1.
    JsonValue(float value);
    JsonValue(const char* text);
    JsonValue(std::string_view text);
    JsonValue(std::string text);
    JsonValue(Array items);
    JsonValue(Object members);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    /// Throws JsonError, saying where the text is wrong. Comments are allowed.
    static JsonValue Parse(std::string_view text);
    static std::optional<JsonValue> TryParse(std::string_view text);
    /// On one line, or indented by that many spaces a level.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return value.index() == 0; }
    bool IsBool() const { return value.index() == 1; }
    bool IsInteger() const { return value.index() == 2; }
    bool IsReal() const { return value.index() == 3; }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsString() const { return value.index() == 4; }
    bool IsArray() const { return value.index() == 5; }
    bool IsObject() const { return value.index() == 6; }

    // These throw JsonError for a value of another kind. A real becomes whole by rounding half to even.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// None when this is no object or lacks the key.
    const JsonValue* Find(std::string_view key) const;
    /// The same, but when the exact key is absent one in another letter case will do.
    const JsonValue* FindAnyCase(std::string_view key) const;
    /// Null when there is no such member or item.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](int index) const;

    /// Replaces the member or adds it at the end. Null becomes an object.
    JsonValue& Set(std::string_view key, JsonValue member);
    bool Remove(std::string_view key);
    /// Null becomes an array.
    JsonValue& Push(JsonValue item);

    bool operator==(const JsonValue& other) const;

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace wick
