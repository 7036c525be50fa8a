#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::Engine {

/// The text of a vector drawing, with its root element understood: the size and the attributes that describe a sprite.
class SvgDocument final {
public:
    /// Nothing if the text has no complete `<svg>` element with a size or a view box.
    static std::optional<SvgDocument> Parse(std::string_view text);

    float Width() const { return _width; }
    float Height() const { return _height; }

    /// An attribute of the root element; empty if it has none of that name.
    std::string_view Attribute(std::string_view name) const;

    /// The numbers in an attribute, which are set apart by spaces or commas.
    std::vector<float> Numbers(std::string_view name) const;

    /// The same drawing, stretched to fill exactly that many pixels.
    std::string TextAtSize(int width, int height) const;

    /// The elements directly under the root, by their ids. Each is a drawing of the same size, with the definitions.
    std::map<std::string, SvgDocument, std::less<>> Parts() const;

    /// What lies in that rectangle, which is given in pixels from the top left corner.
    SvgDocument Cropped(float left, float top, float width, float height) const;

    /// The kinds of element in it that the rasteriser does not know, and will leave out.
    std::vector<std::string> UnsupportedElements() const;

private:
    bool TakeAttributes(std::string_view& text);
    bool ReadSize();

    std::vector<std::pair<std::string, std::string>> _attributes;
    std::string _body;
    float _width = 0;
    float _height = 0;
};

} // namespace Quill::Engine
