#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Vector/SvgDocument.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quill::Engine {

class Texture;

/// An SVG file in which a whole figure is drawn in place, and from which its parts are cut out by their ids.
///
/// Each part is trimmed to what it paints, which is measured on a raster of its own, a third of a millisecond a part,
/// some 8 ms for a figure: the worker thread measures the parts as the figure is read, and the main thread measures
/// any that the worker has not begun when it is cut.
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
    struct Measures;

    std::string _fileName;
    Vec2 _size;
    std::map<std::string, SvgDocument, std::less<>> _parts;
    std::map<std::string, Cutting, std::less<>> _cuttings;
    /// The painted area of each part, in the order of `_parts`; none without a codec to rasterise with.
    std::shared_ptr<Measures> _measures;
};

} // namespace Quill::Engine
