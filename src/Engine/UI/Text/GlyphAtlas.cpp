#include "Engine/UI/Text/GlyphAtlas.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

constexpr int GlyphPageSide = 512;
constexpr int MostGlyphPages = 24;
// A clear rim around each glyph keeps its edges smooth, and its neighbours out, when it is drawn scaled or turned.
constexpr int GlyphRim = 1;

} // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Key& key) {
    if (const auto known = _entries.find(key); known != _entries.end()) {
        return known->second;
    }
    const Entry entry = Add(key.face->Rasterize(key.character, key.pixelSize, key.outline));
    _entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& image) {
    if (image.pixels.IsEmpty()) {
        return {};
    }
    const int width = image.pixels.Width() + 2 * GlyphRim;
    const int height = image.pixels.Height() + 2 * GlyphRim;
    MakeRoom(width, height);
    _page->Paste(image.pixels, _column + GlyphRim, _shelfTop + GlyphRim);

    const Vec2 size(width, height);
    const Vec2 corner(_column, _page->Height() - _shelfTop - height);
    _column += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return {.page = _page,
            .uv = {corner / _page->Size(), size / _page->Size()},
            .bounds = {Vec2(image.left - GlyphRim, image.top + GlyphRim - height), size}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_page && _column + width > _page->Width()) {
        _column = 0;
        _shelfTop += _shelfHeight;
        _shelfHeight = 0;
    }
    if (_page && width <= _page->Width() && _shelfTop + height <= _page->Height()) {
        return;
    }
    if (++_pageCount > MostGlyphPages) {
        // Labels hold on to the pages they use, so starting afresh disturbs none of them.
        _entries.clear();
        _pageCount = 1;
    }
    _page = New<GlyphPage>(std::max(GlyphPageSide, width), std::max(GlyphPageSide, height));
    _column = 0;
    _shelfTop = 0;
    _shelfHeight = 0;
}

} // namespace Quill::Engine
