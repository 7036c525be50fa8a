/*
 * Splits a drawing into one document for each top-level element with an id, and crops a drawing to
 * a rectangle. Parts scans the body tag by tag for its direct children, gathers the definitions
 * they may share, and wraps each named child in a copy of the whole document. No XML tree is
 * built: the elements are views into _body, valid while that string is unchanged.
 */
#include "Engine/Graphics/Vector/SvgDocument.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quill::Engine {

namespace {

/// The length of the tag or comment that `text` starts with; all of it, if that is never closed.
size_t LengthOfSvgTag(std::string_view text) {
    if (text.starts_with("<!--")) {
        const size_t end = text.find("-->");
        return end == std::string_view::npos ? text.size() : end + 3;
    }
    char quote = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        // A '>' inside a quoted attribute value does not end the tag: `<a b="x>y">` gives 11, not
        // 8. The other kind of quote inside a value is passed over too.
        if (quote == 0 && character == '>') {
            return index + 1;
        }
        if (quote == 0 && (character == '"' || character == '\'')) {
            quote = character;
        } else if (character == quote) {
            quote = 0;
        }
    }
    return text.size();
}

/// The text of each element directly inside the one whose content `text` starts with.
std::vector<std::string_view> SvgChildElements(std::string_view text) {
    std::vector<std::string_view> elements;
    size_t elementStart = 0;
    int depth = 0;
    // The parent's own closing tag takes depth to -1, which ends the scan before anything that
    // follows the parent.
    for (size_t start = text.find('<'); start != std::string_view::npos && depth >= 0;) {
        const std::string_view tag = text.substr(start, LengthOfSvgTag(text.substr(start)));
        const size_t end = start + tag.size();
        if (depth == 0) {
            elementStart = start;
        }
        // Comments, declarations and processing instructions have no closing tag, so they leave
        // the depth alone.
        if (!tag.starts_with("<!") && !tag.starts_with("<?")) {
            depth += tag.starts_with("</") ? -1 : (tag.ends_with("/>") ? 0 : 1);
            // Reached by a self-closing child at once, or by the closing tag that brings depth
            // from 1 back to 0. A child that is not closed is left out.
            if (depth == 0) {
                elements.push_back(text.substr(elementStart, end - elementStart));
            }
        }
        start = text.find('<', end);
    }
    return elements;
}

} // namespace

std::map<std::string, SvgDocument, std::less<>> SvgDocument::Parts() const {
    const auto isShared = [](std::string_view element) {
        return element.starts_with("<defs") || element.starts_with("<style") ||
               element.starts_with("<linearGradient") || element.starts_with("<radialGradient");
    };
    const std::vector<std::string_view> elements = SvgChildElements(_body);
    std::string shared;
    for (const std::string_view element : elements) {
        shared += isShared(element) ? element : "";
    }

    std::map<std::string, SvgDocument, std::less<>> parts;
    for (const std::string_view element : elements) {
        SvgDocument opening;
        std::string_view afterName = element.substr(std::min(element.find_first_of(" \t\r\n/>"), element.size()));
        opening.TakeAttributes(afterName);
        if (!isShared(element) && !opening.Attribute("id").empty()) {
            // The copy keeps the size and viewBox of the whole, so a part is drawn where it stood.
            // If an id occurs twice, emplace finds the first entry and the later element replaces
            // its body.
            SvgDocument& part = parts.emplace(opening.Attribute("id"), *this).first->second;
            // The leading '>' closes the root's opening tag. The shared elements come along so
            // that references to gradients and styles still resolve.
            part._body = fmt::format(">{}{}</svg>", shared, element);
        }
    }
    return parts;
}

SvgDocument SvgDocument::Cropped(float left, float top, float width, float height) const {
    std::vector<float> view = Numbers("viewBox");
    if (view.size() != 4) {
        view = {0.0f, 0.0f, _width, _height};
    }
    // View units per unit of the document's size. With a viewBox 200 wide and a width of 100 this
    // is 2, so a crop at left 10 and 20 wide starts 20 units into the view and spans 40.
    const float across = view[2] / _width;
    const float down = view[3] / _height;

    SvgDocument cropped = *this;
    cropped._width = width;
    cropped._height = height;
    std::erase_if(cropped._attributes, [](const auto& attribute) { return attribute.first == "viewBox"; });
    cropped._attributes.emplace_back("viewBox", fmt::format("{} {} {} {}", view[0] + left * across,
                                                            view[1] + top * down, width * across, height * down));
    return cropped;
}

} // namespace Quill::Engine
