/*
 * Turns SVG text into a document that can be written out again at a chosen pixel size, in a form
 * the rasteriser understands. Parse takes the attributes off the root, derives the size from them,
 * checks that the text reaches its end, and rewrites the gradients in what is left, which becomes
 * the body. TextAtSize joins a fresh root tag to that body. The helper that splits attributes
 * serves both the root and the gradient tags, and moves the caller's view forward as it goes.
 */
#include "Engine/Graphics/Vector/SvgDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quill::Engine {

namespace {

using SvgAttribute = std::pair<std::string, std::string>;
using SvgAttributes = std::vector<SvgAttribute>;

constexpr std::string_view SvgSpace = " \t\r\n";

/// The text after the name of the root element, past any comment that comes before it.
std::optional<std::string_view> AfterSvgRootName(std::string_view text) {
    constexpr std::string_view opening = "<svg";
    size_t root = text.find(opening);
    // A comment that is not closed makes the inner find return npos, and the outer one then finds
    // no root either, so the text is refused.
    for (size_t comment = text.find("<!--"); comment < root; comment = text.find("<!--", comment + 1)) {
        root = text.find(opening, text.find("-->", comment));
    }
    if (root == std::string_view::npos) {
        return std::nullopt;
    }
    return text.substr(root + opening.size());
}

/// Takes a tag's attributes off the front of `text`, which then starts with the tag's end. False if no end comes.
bool TakeSvgAttributes(std::string_view& text, SvgAttributes& attributes) {
    size_t start = text.find_first_not_of(SvgSpace);
    while (start != std::string_view::npos && text[start] != '>' && text[start] != '/') {
        // The name ends at the equals sign or at a space before it, and the value starts at the
        // next quote of either kind, so spaces around the equals sign do no harm.
        const size_t nameEnd = text.find_first_of("= \t\r\n", start);
        const size_t openingQuote = text.find_first_of("\"'", nameEnd);
        if (openingQuote == std::string_view::npos) {
            return false;
        }
        const size_t closingQuote = text.find(text[openingQuote], openingQuote + 1);
        if (closingQuote == std::string_view::npos) {
            return false;
        }
        attributes.emplace_back(text.substr(start, nameEnd - start),
                                text.substr(openingQuote + 1, closingQuote - openingQuote - 1));
        start = text.find_first_not_of(SvgSpace, closingQuote + 1);
    }
    if (start == std::string_view::npos) {
        return false;
    }
    // The view moves on success alone. On failure it stays where it was, though some attributes
    // may already have been added.
    text.remove_prefix(start);
    return true;
}

std::string SvgAttributeText(std::string_view name, std::string_view value) {
    // Single quotes are used if the value holds a double one, which would otherwise end it early.
    return fmt::format(" {0}={2}{1}{2}", name, value, value.find('"') == std::string_view::npos ? '"' : '\'');
}

/// A gradient's attribute as a percentage if it is a coordinate given as a fraction, or else as it stands.
std::string FractionAsPercentage(std::string_view name, const std::string& value) {
    constexpr std::string_view coordinates[] = {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"};
    float fraction = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), fraction);
    // The whole value has to be a number. 0.25 becomes 25.000%, while 25% leaves its sign unread
    // and is passed through unchanged.
    const bool isFraction = error == std::errc() && end == value.data() + value.size();
    return isFraction && std::ranges::count(coordinates, name) > 0 ? fmt::format("{:.3f}%", fraction * 100.0f) : value;
}

/// The rasteriser reads `y2="1"` as one pixel rather than as the whole shape, but it understands `y2="100%"`.
std::string WithGradientsInPercentages(std::string_view text, std::string_view opening) {
    std::string result;
    // The text shrinks from the front as tags are handled, so each search starts just after the
    // last one, and the result gathers everything that was passed.
    for (size_t tag = text.find(opening); tag != std::string_view::npos; tag = text.find(opening)) {
        result += text.substr(0, tag + opening.size());
        text.remove_prefix(tag + opening.size());
        SvgAttributes attributes;
        // A tag without an end is left as it was: its name is already in the result, and the
        // untouched rest is added after the loop.
        if (!TakeSvgAttributes(text, attributes)) {
            break;
        }
        // Coordinates in user space are lengths in the drawing, not fractions of the shape, so
        // they must not be scaled by 100.
        const bool isInUserSpace = std::ranges::count(attributes, "userSpaceOnUse", &SvgAttribute::second) > 0;
        for (const auto& [name, value] : attributes) {
            result += SvgAttributeText(name, isInUserSpace ? value : FractionAsPercentage(name, value));
        }
    }
    return result += text;
}

} // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string_view text) {
    std::optional<std::string_view> rest = AfterSvgRootName(text);
    SvgDocument document;
    // The order matters: ReadSize looks up attributes that TakeAttributes has stored, and the
    // checks below need the view it has moved on to the tag's end.
    if (!rest || !document.TakeAttributes(*rest) || !document.ReadSize()) {
        return std::nullopt;
    }
    // The rasteriser draws what it can of a file that was cut short, and would not tell.
    if (!rest->starts_with("/>") && rest->rfind("</svg") == std::string_view::npos) {
        return std::nullopt;
    }
    // The inner call handles the linear gradients and the outer one the radial ones in its result.
    document._body =
        WithGradientsInPercentages(WithGradientsInPercentages(*rest, "<linearGradient"), "<radialGradient");
    return document;
}

std::string_view SvgDocument::Attribute(std::string_view name) const {
    for (const auto& [key, value] : _attributes) {
        if (key == name) {
            // The view points into this document's own string, so it must not outlive the
            // document. If a name occurs twice, the first one is returned.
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
        // Stops at the first thing that is not a finite number and keeps what came before, so a
        // view box with a bad third entry yields two numbers, and ReadSize then disregards it.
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
        // The size that was read stands in for the view box, so that the content scales with the
        // new width and height.
        text += fmt::format(R"( viewBox="0 0 {} {}")", _width, _height);
    }
    for (const auto& [name, value] : _attributes) {
        if (name != "width" && name != "height" && name != "preserveAspectRatio") {
            text += SvgAttributeText(name, value);
        }
    }
    // The body begins with the end of the root's opening tag, which is why the text so far leaves
    // that tag open.
    return text + _body;
}

std::vector<std::string> SvgDocument::UnsupportedElements() const {
    std::vector<std::string> elements{"clipPath", "filter", "image", "mask", "pattern", "text", "use"};
    // Starts from the full list and erases the names whose opening does not occur in the body, so
    // a drawing with a mask and a filter gives filter, then mask.
    std::erase_if(elements, [this](const std::string& name) { return _body.find("<" + name) == std::string::npos; });
    return elements;
}

bool SvgDocument::TakeAttributes(std::string_view& text) {
    return TakeSvgAttributes(text, _attributes);
}

bool SvgDocument::ReadSize() {
    const std::vector<float> viewBox = Numbers("viewBox");
    const auto length = [&](std::string_view name, size_t viewBoxIndex) {
        const std::vector<float> given = Numbers(name);
        // Units are dropped, so 32px counts as 32, but a percentage says nothing about the
        // drawing's own size and falls back to the view box.
        if (!given.empty() && !Attribute(name).ends_with('%')) {
            return given.front();
        }
        return viewBox.size() == 4 ? viewBox[viewBoxIndex] : 0.0f;
    };
    _width = length("width", 2);
    _height = length("height", 3);
    // A missing size arrives here as 0, so a drawing with neither lengths nor a view box of four
    // numbers is refused.
    return _width > 0 && _height > 0;
}

} // namespace Quill::Engine
