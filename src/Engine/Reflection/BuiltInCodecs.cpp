/*
 * Reads and writes the built-in value types as JSON, and wraps each pair of functions in a codec.
 * The branch for a type is chosen at compile time. Vectors are lists of numbers, and rectangles
 * and colours go through `Vec4` in both directions, so that they share its list form.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/Codec.h"
#include "Engine/Reflection/Serialization.h"

#include <charconv>
#include <utility>

namespace Quill::Engine {

namespace {

// The result has `most` entries whatever the input's length, so callers may index all of them.
// Missing ones are zero: [1, 2] read as a `Vec3` gives (1, 2, 0).
std::vector<float> ReadFloats(const Json& json, size_t fewest, size_t most) {
    if (json.Items().size() < fewest || json.Items().size() > most) {
        throw FormatError("expected a list of " + std::to_string(most) + " numbers");
    }
    std::vector<float> numbers(most);
    for (size_t index = 0; index < json.Items().size(); ++index) {
        numbers[index] = json.Items()[index].AsFloat();
    }
    return numbers;
}

Color ReadHexColor(const std::string& text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    uint32_t bytes = 0;
    // `from_chars` stops at the first character that is no hex digit, so an end short of the
    // text's end rejects "#ffcc0g". The length check leaves at most eight digits, which fit 32
    // bits. The test for '#' comes first and keeps empty text from being read past its start.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, bytes, 16).ptr != end) {
        throw FormatError("expected a colour such as \"#ffcc00\" or \"#ffcc0080\" but found \"" + Excerpt(text) + "\"");
    }
    if (!hasAlpha) {
        // Six digits get a full alpha: 0xffcc00 becomes 0xffcc00ff.
        bytes = bytes << 8 | 0xff;
    }
    return Color::FromBytes(bytes >> 24, bytes >> 16 & 0xff, bytes >> 8 & 0xff, bytes & 0xff);
}

template <class T>
T ReadBuiltIn(const Json& json) {
    // Has to come before the integer branch, because `bool` counts as an integral type.
    if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        // Checked before the cast, which would turn 300 into 44 for a `uint8_t`.
        if (!std::in_range<T>(json.AsInt64())) {
            throw FormatError(json.Dump() + " is out of range");
        }
        return static_cast<T>(json.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.AsString();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        const std::vector<float> numbers = ReadFloats(json, 2, 2);
        return {numbers[0], numbers[1]};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        const std::vector<float> numbers = ReadFloats(json, 2, 3);
        return {numbers[0], numbers[1], numbers[2]};
    } else if constexpr (std::is_same_v<T, Vec4>) {
        const std::vector<float> numbers = ReadFloats(json, 4, 4);
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if constexpr (std::is_same_v<T, Rect>) {
        const Vec4 numbers = ReadBuiltIn<Vec4>(json);
        return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    } else if constexpr (std::is_same_v<T, Color>) {
        // A list holds the channels as numbers; anything else is read as hex text.
        if (!json.IsArray()) {
            return ReadHexColor(json.AsString());
        }
        const Vec4 channels = ReadBuiltIn<Vec4>(json);
        return {channels.x, channels.y, channels.z, channels.w};
    } else {
        return json;
    }
}

template <class T>
Json WriteBuiltIn(const T& value) {
    // `int64_t` holds every value of both types, so 4294967295 stays positive.
    if constexpr (OneOf<T, uint8_t, uint32_t>) {
        return static_cast<int64_t>(value);
    } else if constexpr (OneOf<T, Vec2, Vec3, Vec4>) {
        Json list = Json::MakeArray();
        for (int axis = 0; axis < T::length(); ++axis) {
            list.Add(value[axis]);
        }
        return list;
    } else if constexpr (std::is_same_v<T, Rect>) {
        return WriteBuiltIn(Vec4(value.position, value.size));
    } else if constexpr (std::is_same_v<T, Color>) {
        // Colours are written as four numbers even if they were read from hex text; the reader
        // takes both.
        return WriteBuiltIn(Vec4(value.r, value.g, value.b, value.a));
    } else {
        return value;
    }
}

} // namespace

template <BuiltInValue T>
const Codec& CodecFor<T>::Get() {
    // Built on the first call, then shared by all users of the type.
    static const PlainCodec<T, &ReadBuiltIn<T>, &WriteBuiltIn<T>> codec;
    return codec;
}

// `Get` is defined in this source file, so each type needs its instantiation here for other files
// to link against it.
template struct CodecFor<bool>;
template struct CodecFor<uint8_t>;
template struct CodecFor<int>;
template struct CodecFor<uint32_t>;
template struct CodecFor<int64_t>;
template struct CodecFor<float>;
template struct CodecFor<double>;
template struct CodecFor<std::string>;
template struct CodecFor<Vec2>;
template struct CodecFor<Vec3>;
template struct CodecFor<Vec4>;
template struct CodecFor<Rect>;
template struct CodecFor<Color>;
template struct CodecFor<Json>;

} // namespace Quill::Engine
