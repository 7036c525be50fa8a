#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Text/FontSystem.h"
#include "Engine/UI/Text/GlyphPage.h"

#include <map>

namespace Quill::Engine {

/// Packs every glyph that has been shown, at each size it was shown at, into a few textures. A `Global`.
class GlyphAtlas final {
public:
    struct Key {
        IFontFace* face = nullptr;
        char32_t character = 0;
        int pixelSize = 0;
        int outline = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        /// None for a glyph without ink.
        Ref<Texture> page;
        Rect uv;
        /// In pixels from the pen.
        Rect bounds;
    };

    Entry Find(const Key& key);

private:
    Entry Add(const GlyphImage& image);
    void MakeRoom(int width, int height);

    std::map<Key, Entry> _entries;
    /// The page being filled, in shelves from the top down.
    Ref<GlyphPage> _page;
    int _pageCount = 0;
    int _column = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

} // namespace Quill::Engine
