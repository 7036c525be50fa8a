/*
 * Ties an enumeration to a table of its members' names, built from the text of the macro's own
 * arguments. `QUILL_ENUM` turns those arguments into both a string and a list of values, and a
 * function-local static in `DescribeEnum` holds the resulting `EnumInfo` from the first call on.
 * The templates further down pick that function by the enumeration's type, pass values through
 * `int64_t` and cast them back. The flag helpers work on the bits alone and need no table.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quill::Engine {

/// The member names of one enumeration.
class EnumInfo {
public:
    // An unsigned 64-bit value above the signed maximum is held as a negative number, and the cast
    // back to `E` restores it.
    struct Member {
        std::string name;
        int64_t value = 0;
    };

    // Delegating has a bad name unwind through the destructor, compiled once in Enum.cpp rather than in every file
    // with a `QUILL_ENUM`.
    template <class E>
    EnumInfo(std::string_view names, std::initializer_list<E> values) : EnumInfo() {
        // Names and values come from the same arguments in the same order, so the first value
        // belongs to the first name. Each call cuts its name off the front of `names`.
        for (const E value : values) {
            AddNextMember(names, static_cast<int64_t>(value));
        }
    }
    ~EnumInfo();

    const std::vector<Member>& Members() const { return _members; }
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    EnumInfo() = default;

    void AddNextMember(std::string_view& names, int64_t value);

    // Filled only by the constructor, in the order of the macro's arguments; a member's index says
    // nothing about its value.
    std::vector<Member> _members;
};

/// Names an enumeration's members, for content files and for text. Write it at namespace scope, after the
/// enumeration (or after the class that holds it): `QUILL_ENUM(Loader::Mode, WhenCreated, Manual);`
#define QUILL_ENUM(E, ...)                                                                                             \
    [[maybe_unused]] inline const ::Quill::Engine::EnumInfo& DescribeEnum(E) {                                         \
        using enum E;                                                                                                  \
        static const ::Quill::Engine::EnumInfo info(#__VA_ARGS__, {__VA_ARGS__});                                      \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(std::is_enum_v<E>)

/// Gives an enumeration of bit flags `|`, `&`, `~`, `|=` and `&=`.
#define QUILL_FLAGS(E)                                                                                                 \
    [[maybe_unused]] constexpr E operator|(E left, E right) {                                                          \
        return static_cast<E>(static_cast<int64_t>(left) | static_cast<int64_t>(right));                               \
    }                                                                                                                  \
    [[maybe_unused]] constexpr E operator&(E left, E right) {                                                          \
        return static_cast<E>(static_cast<int64_t>(left) & static_cast<int64_t>(right));                               \
    }                                                                                                                  \
    [[maybe_unused]] constexpr E operator~(E flags) {                                                                  \
        return static_cast<E>(~static_cast<int64_t>(flags));                                                           \
    }                                                                                                                  \
    [[maybe_unused]] constexpr E& operator|=(E& left, E right) {                                                       \
        return left = left | right;                                                                                    \
    }                                                                                                                  \
    [[maybe_unused]] constexpr E& operator&=(E& left, E right) {                                                       \
        return left = left & right;                                                                                    \
    }                                                                                                                  \
    static_assert(std::is_enum_v<E>)

// `DescribeEnum` is found through the namespace of its argument, so the macro must stand in the
// enumeration's own namespace and come before the first use of these templates with that type.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

/// The member's name, or the value's digits when no member has it.
template <NamedEnum E>
std::string EnumName(E value) {
    // A combination of flags that is not itself listed comes out as its number: 1 | 2 gives "3".
    return DescribeEnum(value).NameOf(static_cast<int64_t>(value));
}

// The match is exact, letter case included. An unknown name leaves `value` untouched, so a caller
// may put a default there first.
template <NamedEnum E>
bool TryParseEnum(std::string_view name, E& value) {
    // `E{}` only selects the overload. Its value is not read, so zero need not be a member.
    const std::optional<int64_t> found = DescribeEnum(E{}).ValueOf(name);
    if (found) {
        value = static_cast<E>(*found);
    }
    return found.has_value();
}

// Follows the macro's arguments, not the size of the values, and holds a value twice when two
// listed members share it.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : DescribeEnum(E{}).Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

/// Whether every bit of `flag` is set in `flags`.
template <class E>
    requires std::is_enum_v<E>
constexpr bool HasFlag(E flags, E flag) {
    // Comparing with `flag` instead of zero matters for combined flags: 1 & 3 is 1, not 3, so the
    // answer is false although one bit matches. A `flag` of zero is found in any `flags`.
    return (static_cast<int64_t>(flags) & static_cast<int64_t>(flag)) == static_cast<int64_t>(flag);
}

} // namespace Quill::Engine
