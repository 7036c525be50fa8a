/*
 * Expands patterns with placeholders into text. `FillPlaceholders` walks the pattern once, copies
 * plain characters and passes each braced part to `FillPlaceholder`, which splits it, asks the
 * source for the text and pads it. Numbered formatting is one such source over a list of
 * arguments. Inserted text is not scanned again, so braces inside an argument stay as they are.
 */
#include "Engine/Core/Strings/Format.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Strings.h"

#include <algorithm>

namespace Quill::Engine {
namespace {

// Bounds the padding that a pattern can ask for.
constexpr int MaxPlaceholderWidth = 1000;

class NumberedArguments final : public IPlaceholderSource {
public:
    explicit NumberedArguments(std::initializer_list<FormatArgument> arguments) : _arguments(arguments) {}

    bool TryGetText(std::string_view name, std::string_view format, std::string& text) const override {
        std::uint32_t index = 0;
        // Parsing as unsigned makes "-1" fail here, as an empty name does. This source throws for
        // an unknown name rather than answering false.
        if (!TryParse(name, index) || index >= _arguments.size()) {
            throw FormatError("There is no argument for the placeholder {" + std::string(name) + "}.");
        }
        text = _arguments.begin()[index].ToString(format);
        return true;
    }

private:
    // Copying an initializer list does not copy its elements, so this object must not outlive the
    // call that made the list.
    std::initializer_list<FormatArgument> _arguments;
};

/// Cuts `text` at the first `separator` and returns what followed it.
std::string_view CutPlaceholderAt(std::string_view& text, char separator) {
    const std::size_t position = text.find(separator);
    if (position == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

std::string FillPlaceholder(std::string_view placeholder, const IPlaceholderSource& source) {
    std::string_view name = placeholder.substr(1, placeholder.size() - 2);
    // The colon is cut first, so a comma in the format stays there: "{0:#,##0}" has no width.
    // "{1,6:0.000}" splits into name "1", width "6" and format "0.000".
    const std::string_view format = CutPlaceholderAt(name, ':');
    const std::string_view widthText = CutPlaceholderAt(name, ',');
    std::string text;
    if (!source.TryGetText(name, format, text)) {
        return std::string(placeholder);
    }
    if (widthText.empty()) {
        return text;
    }
    // Clamping comes before the negation below, which would overflow for the smallest int.
    const int width = std::clamp(ParseInt(widthText), -MaxPlaceholderWidth, MaxPlaceholderWidth);
    return width < 0 ? PadRight(text, -width) : PadLeft(text, width);
}

} // namespace

std::string ToHexRgb(Color color) {
    // 0.5 becomes 127.5, then 128, written as "80". Clamping first keeps a channel to two digits;
    // alpha is left out.
    const auto toByte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("{0:X2}{1:X2}{2:X2}", toByte(color.r), toByte(color.g), toByte(color.b));
}

std::string FormatArgument::WriteLiteral(const void* text, std::string_view) {
    return text ? static_cast<const char*>(text) : "";
}

std::string FillPlaceholders(std::string_view pattern, const IPlaceholderSource& source) {
    std::string result;
    for (std::string_view rest = pattern; !rest.empty();) {
        std::size_t used = 1;
        // Doubled braces are tested before a single one, so "{{0}}" gives "{0}" and asks for no
        // argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            used = 2;
        } else if (rest.starts_with('{')) {
            // The first closing brace ends the placeholder, so a format cannot contain one.
            const std::size_t close = rest.find('}');
            if (close == std::string_view::npos) {
                throw FormatError("A brace is never closed in \"" + std::string(pattern) + "\".");
            }
            used = close + 1;
            result += FillPlaceholder(rest.substr(0, used), source);
        } else {
            // A lone closing brace also comes here and is copied as it stands.
            result += rest.front();
        }
        rest.remove_prefix(used);
    }
    return result;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return FillPlaceholders(pattern, NumberedArguments(arguments));
}

} // namespace Quill::Engine
