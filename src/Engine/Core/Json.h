#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// A JSON value. Objects keep their members in order; reading a value as the wrong kind throws `FormatError`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    /// Stored as the shortest decimal that gives the float back: 0.1f is written "0.1".
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// A whole number beyond the signed range is kept as a real that remembers its exact value.
    static Json FromUnsigned(uint64_t value);
    static Json MakeArray(std::vector<Json> items = {});
    static Json MakeObject();
    /// The members' keys must differ, as those of every object do.
    static Json MakeObject(std::vector<Member> members);

    /// Comments are allowed. Throws `FormatError`, with line and column, for bad text or a repeated key.
    static Json Parse(std::string_view text);
    std::string Dump(bool indented = false) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// Exact for any whole number from 0 to 2^64 - 1 that was given as one; false for anything else.
    bool TryGetUnsigned(uint64_t& value) const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The member of that name, or null; also null when this is no object.
    const Json* Find(std::string_view key) const;
    /// The member of that name; throws `FormatError` when there is none.
    const Json& At(std::string_view key) const;

    void Add(Json item);
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    void Require(Kind kind) const;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0.0;
    /// A real that stands for a whole number beyond the signed range.
    bool _isLargeUnsigned = false;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace Quill::Engine
