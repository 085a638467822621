/*
 * Builds, reads, searches and edits a JSON value held in one variant. The typed readers end in
 * Expect, which throws on a value of the wrong kind, while the lookups answer a missing member
 * with a null pointer or a shared null value. An object is a list of pairs, so a lookup walks it
 * from the front and the first match wins.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/text.h"

namespace wick {
namespace {

// One lasting null to refer to, so that lookups can be chained through members that are absent.
const JsonValue& Null() {
    static const JsonValue null;
    return null;
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : value(value) {}
JsonValue::JsonValue(int value) : value(int64_t{value}) {}
JsonValue::JsonValue(int64_t value) : value(value) {}
JsonValue::JsonValue(double value) : value(value) {}
// Goes by way of the float's short text: 0.1f widened directly would be 0.10000000149011612, but
// read back from "0.1" it is the double 0.1.
JsonValue::JsonValue(float value) : value(ParseDouble(ToText(value)).value_or(value)) {}
JsonValue::JsonValue(const char* text) : value(std::string(text)) {}
JsonValue::JsonValue(std::string_view text) : value(std::string(text)) {}
JsonValue::JsonValue(std::string text) : value(std::move(text)) {}
JsonValue::JsonValue(Array items) : value(std::move(items)) {}
JsonValue::JsonValue(Object members) : value(std::move(members)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// Takes its argument by value, so a value can be assigned one of its own members: the copy is
// complete before the old contents go.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    value = std::move(other.value);
    return *this;
}

template <class T>
const T& JsonValue::Expect(const char* kind) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    // Quotes at most 40 characters of the value, to keep the message short.
    throw JsonError(fmt::format("expected {}, found {:.40}", kind, Dump()));
}

bool JsonValue::AsBool() const {
    return Expect<bool>("true or false");
}

int JsonValue::AsInt() const {
    const int64_t whole = AsLong();
    if (!std::in_range<int>(whole)) throw JsonError(fmt::format("{} is out of range", whole));
    return static_cast<int>(whole);
}

int64_t JsonValue::AsLong() const {
    if (!IsReal()) return Expect<int64_t>("a number");
    const double rounded = std::nearbyint(AsDouble());
    // Written as a negation so that NaN is refused too. The cast below is undefined for a real
    // that does not fit.
    if (!(std::abs(rounded) < 0x1p63)) throw JsonError(fmt::format("{} is out of range", rounded));
    return static_cast<int64_t>(rounded);
}

float JsonValue::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped because converting a double beyond the float's range is undefined: 1e300 becomes the
    // largest float.
    return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

double JsonValue::AsDouble() const {
    // AsLong and AsDouble call each other, but for different kinds, so neither call comes back.
    // Whole numbers beyond 2^53 may lose their last digits here.
    return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>("a number");
}

const std::string& JsonValue::AsString() const {
    return Expect<std::string>("a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
    return Expect<Array>("a list");
}

JsonValue::Array& JsonValue::AsArray() {
    // Shares the const version's check. Casting const away is allowed, as this object is not
    // const.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const JsonValue::Object& JsonValue::AsObject() const {
    return Expect<Object>("an object");
}

JsonValue::Object& JsonValue::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

const JsonValue* JsonValue::FindAnyCase(std::string_view key) const {
    // An exact match wins even over an earlier one in another case: in {"ID": 1, "id": 2}, "id"
    // finds 2 and "Id" finds 1.
    if (const JsonValue* exact = Find(key); exact || !IsObject()) return exact;
    for (const auto& [name, member] : AsObject()) {
        if (EqualsIgnoreCase(name, key)) return &member;
    }
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* member = Find(key);
    return member ? *member : Null();
}

const JsonValue& JsonValue::operator[](int index) const {
    // The kind is tested first, since AsArray throws for anything but an array.
    return IsArray() && index >= 0 && index < std::ssize(AsArray()) ? AsArray()[index] : Null();
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue member) {
    if (IsNull()) value = Object{};
    if (const JsonValue* existing = Find(key)) {
        const_cast<JsonValue&>(*existing) = std::move(member);
    } else {
        // Throws for a value that is neither null nor an object, such as a number, because Find
        // found nothing in it.
        AsObject().emplace_back(key, std::move(member));
    }
    return *this;
}

bool JsonValue::Remove(std::string_view key) {
    // Takes out every member with that key, as an object built from a list may hold it twice.
    // False when there was none.
    return IsObject() && std::erase_if(AsObject(), [&](const auto& member) { return member.first == key; }) > 0;
}

JsonValue& JsonValue::Push(JsonValue item) {
    if (IsNull()) value = Array{};
    AsArray().push_back(std::move(item));
    return *this;
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Kinds must match, so 1 and 1.0 differ, and so do objects with the same members in another
    // order.
    return value == other.value;
}

}  // namespace wick
