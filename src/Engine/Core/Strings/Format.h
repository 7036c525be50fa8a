#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Strings/NumberText.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quill::Engine {

/// The text of any value: "True" or "False", a number (see NumberText.h for `format`), an enumerator's name, or what
/// the value's `ToString` gives. A link or optional gives the text of what it holds, and "" when it holds nothing.
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatNumber(value, format);
    } else if constexpr (std::is_integral_v<T>) {
        using Widest = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        return FormatNumber(static_cast<Widest>(value), format);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        static_assert(requires { *value; }, "This type has no text form: give it a ToString() member.");
        return value ? ToText(*value, format) : std::string();
    }
}

/// "RRGGBB" in upper case, as colour tags in text take it.
std::string ToHexRgb(Color color);

/// Views one argument of a `Format` call, so that the pattern is walked by code compiled once.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value) : _value(&value), _write(&Write<T>) {}
    explicit FormatArgument(const char* text) : _value(text), _write(&WriteLiteral) {}

    std::string ToString(std::string_view format) const { return _write(_value, format); }

private:
    template <class T>
    static std::string Write(const void* value, std::string_view format) {
        return ToText(*static_cast<const T*>(value), format);
    }
    static std::string WriteLiteral(const void* text, std::string_view format);

    const void* _value;
    std::string (*_write)(const void*, std::string_view);
};

/// Supplies the text of each placeholder of a pattern.
class IPlaceholderSource {
public:
    /// `name` is what stands before the comma or colon. Answering false leaves the placeholder as it was written.
    virtual bool TryGetText(std::string_view name, std::string_view format, std::string& text) const = 0;

protected:
    ~IPlaceholderSource() = default;
};

/// Replaces each "{name[,width][:format]}". A negative width aligns left; "{{" and "}}" stand for braces.
/// Throws `FormatError` for a brace that is never closed or a width that is no number.
std::string FillPlaceholders(std::string_view pattern, const IPlaceholderSource& source);

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills numbered placeholders: `Format("{0}: {1,6:0.000}%", rarity, chance)`. Throws `FormatError` for a placeholder
/// without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace Quill::Engine
