/*
 * Holds any JSON value in one class, where the kind decides which field counts and the unused
 * fields keep their defaults. Readers such as `AsString` pass through `Require`, which throws on a
 * mismatch before the field is read. Object members lie in a vector searched from the front, so
 * their order survives and a lookup takes time in proportion to their number.
 */
#include "Engine/Core/Json.h"

#include "Engine/Core/Errors.h"

#include <charconv>
#include <limits>
#include <utility>

namespace Quill::Engine {

namespace {

std::string DescribeJsonKind(Json::Kind kind) {
    // Indexed by the kind's number, so the order must match `Json::Kind`.
    constexpr const char* names[] = {"null", "true or false", "a whole number", "a number",
                                     "text", "a list",        "an object"};
    return names[static_cast<int>(kind)];
}

// Widening 0.1f directly gives 0.10000000149..., so the float is written as its shortest digits,
// "0.1", and those are read back as a double.
double ShortestDecimalOf(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double widened = value;
    std::from_chars(digits, end, widened);
    return widened;
}

} // namespace

Json::Json() = default;
// A bool shares `_integer` as 0 or 1, yet true does not equal the number 1, since the kinds
// differ.
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int value) : Json(static_cast<int64_t>(value)) {}
Json::Json(int64_t value) : _kind(Kind::Integer), _integer(value) {}
Json::Json(float value) : Json(ShortestDecimalOf(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}

Json Json::FromUnsigned(uint64_t value) {
    if (std::in_range<int64_t>(value)) {
        return Json(static_cast<int64_t>(value));
    }
    Json json(static_cast<double>(value));
    // `_real` may be rounded, so the exact bits are kept here: 2^64 - 1 is stored as -1, and
    // `TryGetUnsigned` casts it back.
    json._integer = static_cast<int64_t>(value);
    json._isLargeUnsigned = true;
    return json;
}
// Without this overload a string literal would become a `bool`, a conversion preferred to the one
// through `std::string`.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is a value of its own, so assigning one of this value's own items to it works. A new
// field must be added here by hand.
Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _real = other._real;
    _isLargeUnsigned = other._isLargeUnsigned;
    _text = std::move(other._text);
    _items = std::move(other._items);
    _members = std::move(other._members);
    return *this;
}

Json Json::MakeArray(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

Json Json::MakeObject() {
    return MakeObject({});
}

Json Json::MakeObject(std::vector<Member> members) {
    Json object;
    object._kind = Kind::Object;
    object._members = std::move(members);
    return object;
}

bool Json::AsBool() const {
    Require(Kind::Bool);
    return _integer != 0;
}

int Json::AsInt() const {
    // `AsInt64` checks the kind first, which lets the lines below read `_integer` directly.
    if (!std::in_range<int>(AsInt64())) {
        throw FormatError(std::to_string(_integer) + " is out of range");
    }
    return static_cast<int>(_integer);
}

int64_t Json::AsInt64() const {
    Require(Kind::Integer);
    return _integer;
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    // Whole numbers also read as reals, but not the reverse: `AsInt64` throws for 2.0.
    if (IsInteger()) {
        return static_cast<double>(_integer);
    }
    Require(Kind::Real);
    return _real;
}

bool Json::TryGetUnsigned(uint64_t& value) const {
    // The flag is tested first because a large number's `_integer` is negative.
    if (_isLargeUnsigned || (IsInteger() && _integer >= 0)) {
        value = static_cast<uint64_t>(_integer);
        return true;
    }
    return false;
}

const std::string& Json::AsString() const {
    Require(Kind::String);
    return _text;
}

const std::vector<Json>& Json::Items() const {
    Require(Kind::Array);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Require(Kind::Object);
    return _members;
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : _members) {
        if (member.key == key) {
            // Points into `_members`, so it is good only until the object next changes.
            return &member.value;
        }
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    Require(Kind::Object);
    const Json* value = Find(key);
    if (!value) {
        throw FormatError("\"" + std::string(key) + "\" is missing");
    }
    return *value;
}

void Json::Add(Json item) {
    Require(Kind::Array);
    _items.push_back(std::move(item));
}

// A known key keeps its place and a new one goes last; the search is what keeps keys unique.
void Json::Set(std::string_view key, Json value) {
    Require(Kind::Object);
    for (Member& member : _members) {
        if (member.key == key) {
            member.value = std::move(value);
            return;
        }
    }
    _members.push_back({std::string(key), std::move(value)});
}

void Json::Remove(std::string_view key) {
    std::erase_if(_members, [key](const Member& member) { return member.key == key; });
}

bool Json::operator==(const Json& other) const {
    // Lets 1 equal 1.0. Numbers of one kind go on to the fields below, where `_integer` tells
    // apart large numbers that round to the same double.
    if (IsNumber() && other.IsNumber() && _kind != other._kind) {
        return AsDouble() == other.AsDouble();
    }
    // Members compare in order, so objects with the same members in another order differ.
    return _kind == other._kind && _integer == other._integer && _real == other._real && _text == other._text &&
           _items == other._items && _members == other._members;
}

void Json::Require(Kind kind) const {
    if (_kind != kind) {
        throw FormatError("expected " + DescribeJsonKind(kind) + " but found " + DescribeJsonKind(_kind));
    }
}

} // namespace Quill::Engine
