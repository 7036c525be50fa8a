/*
 * Reads just enough of an SVG text to draw it again at another pixel size. Parse finds the root
 * element, splits its attributes from what follows, and works out a size from them, so ReadRoot
 * has to run before ReadSize. What follows the attributes is kept unparsed as the body. TextAtSize
 * then writes a new root tag with the other attributes and appends that body.
 */
#include "Engine/Graphics/SvgDocument.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Quill::Engine {

namespace {

constexpr std::string_view SvgSpace = " \t\r\n";

/// The text after the name of the root element, past any comment that comes before it.
std::optional<std::string_view> AfterSvgRootName(std::string_view text) {
    constexpr std::string_view opening = "<svg";
    size_t root = text.find(opening);
    // If a comment at 0 mentions the root's opening at 5 and ends at 10, the search resumes at 10
    // and finds the real root. When no comment is left, find gives npos, which is below no
    // position, and the loop ends.
    for (size_t comment = text.find("<!--"); comment < root; comment = text.find("<!--", comment + 1)) {
        root = text.find(opening, text.find("-->", comment));
    }
    if (root == std::string_view::npos) {
        return std::nullopt;
    }
    return text.substr(root + opening.size());
}

} // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string_view text) {
    const std::optional<std::string_view> root = AfterSvgRootName(text);
    SvgDocument document;
    if (!root || !document.ReadRoot(*root) || !document.ReadSize()) {
        return std::nullopt;
    }
    return document;
}

std::string_view SvgDocument::Attribute(std::string_view name) const {
    for (const auto& [key, value] : _attributes) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

std::vector<float> SvgDocument::Numbers(std::string_view name) const {
    constexpr std::string_view separators = ", \t\r\n";
    const std::string_view text = Attribute(name);
    std::vector<float> numbers;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
        // from_chars also accepts inf and nan, so these are turned away here. The numbers before
        // the bad text are kept: 24px gives just 24.
        if (error != std::errc() || !std::isfinite(number)) {
            break;
        }
        numbers.push_back(number);
        start = text.find_first_not_of(separators, static_cast<size_t>(end - text.data()));
    }
    return numbers;
}

std::string SvgDocument::TextAtSize(int width, int height) const {
    std::string text = fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none")", width, height);
    if (Attribute("viewBox").empty()) {
        // Without a view box the drawing would keep its old scale in the new size. One of 24 by 24
        // asked for at 48 by 48 gets the view box 0 0 24 24, and so doubles.
        text += fmt::format(R"( viewBox="0 0 {} {}")", _width, _height);
    }
    for (const auto& [name, value] : _attributes) {
        if (name != "width" && name != "height" && name != "preserveAspectRatio") {
            // ReadRoot ends a value at the same kind of quote that opened it, so a value cannot
            // hold both kinds, and one is free to enclose it.
            const char quote = value.find('"') == std::string::npos ? '"' : '\'';
            text += fmt::format(" {0}={2}{1}{2}", name, value, quote);
        }
    }
    return text + _body;
}

bool SvgDocument::ReadRoot(std::string_view text) {
    size_t start = text.find_first_not_of(SvgSpace);
    // Each round resumes after a closing quote, so a slash or angle bracket inside a value does
    // not end the tag.
    while (start != std::string_view::npos && text[start] != '>' && text[start] != '/') {
        const size_t nameEnd = text.find_first_of("= \t\r\n", start);
        const size_t openingQuote = text.find_first_of("\"'", nameEnd);
        if (openingQuote == std::string_view::npos) {
            return false;
        }
        const size_t closingQuote = text.find(text[openingQuote], openingQuote + 1);
        if (closingQuote == std::string_view::npos) {
            return false;
        }
        _attributes.emplace_back(text.substr(start, nameEnd - start),
                                 text.substr(openingQuote + 1, closingQuote - openingQuote - 1));
        start = text.find_first_not_of(SvgSpace, closingQuote + 1);
    }
    if (start == std::string_view::npos) {
        return false;
    }
    _body = text.substr(start);
    // The rasteriser draws what it can of a file that was cut short, and would not tell.
    return _body.starts_with("/>") || _body.rfind("</svg") != std::string::npos;
}

bool SvgDocument::ReadSize() {
    const std::vector<float> viewBox = Numbers("viewBox");
    const auto length = [&](std::string_view name, size_t viewBoxIndex) {
        const std::vector<float> given = Numbers(name);
        // Numbers reads 100% as 100, so a percentage has to be told by its ending. With the view
        // box 0 0 32 16 it gives way to a width of 32.
        if (!given.empty() && !Attribute(name).ends_with('%')) {
            return given.front();
        }
        return viewBox.size() == 4 ? viewBox[viewBoxIndex] : 0.0f;
    };
    _width = length("width", 2);
    _height = length("height", 3);
    return _width > 0 && _height > 0;
}

} // namespace Quill::Engine
