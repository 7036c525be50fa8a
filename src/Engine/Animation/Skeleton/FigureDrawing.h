#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Vector/SvgDocument.h"

#include <map>
#include <string>
#include <string_view>

namespace Quill::Engine {

class Texture;

/// An SVG file in which a whole figure is drawn in place, and from which its parts are cut out by their ids.
class FigureDrawing final {
public:
    /// A part, trimmed to what it covers.
    struct Cutting {
        Ref<Texture> texture;
        /// In pixels of the drawing, from its top left corner.
        Vec2 topLeft;
    };

    /// No drawing: it has no size and no parts.
    FigureDrawing() = default;

    /// Throws `FormatError` when the file is missing or damaged.
    explicit FigureDrawing(std::string fileName);

    Vec2 Size() const { return _size; }
    bool HasPart(std::string_view id) const { return _parts.contains(id); }

    /// Throws `FormatError` for an id that no element directly under the root has.
    const Cutting& Cut(std::string_view id);

private:
    std::string _fileName;
    Vec2 _size;
    std::map<std::string, SvgDocument, std::less<>> _parts;
    std::map<std::string, Cutting, std::less<>> _cuttings;
};

} // namespace Quill::Engine
