/*
 * Draws a sprite from a mesh that is built when first needed. A new sprite, draw mode or size
 * empties the mesh through its setter, and the next draw that has a sprite fills it from the
 * current bounds. The colour goes along with each draw, so SetColor costs no rebuild.
 */
#include "Engine/Graphics/Sprites/SpriteRenderer.h"

namespace Quill::Engine {

QUILL_REGISTER(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field<&SpriteRenderer::_sprite>("sprite")
        .Field<&SpriteRenderer::_color>("color")
        .Field<&SpriteRenderer::_drawMode>("drawMode")
        .Field<&SpriteRenderer::_size>("size")
        .Method<&SpriteRenderer::SetSprite>("SetSprite")
        .Method<&SpriteRenderer::SetColor>("SetColor")
        .Method<&SpriteRenderer::SetSize>("SetSize")
        .Shorthand(ExpandSpriteShorthand);
}

void SpriteRenderer::SetSprite(const Ref<Engine::Sprite>& sprite) {
    _sprite = sprite;
    _mesh.Clear();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    _drawMode = mode;
    _mesh.Clear();
}

Vec2 SpriteRenderer::Size() const {
    const Vec2 ownSize = _sprite ? _sprite->Size() : Vec2();
    // In simple mode a size that was set is kept but ignored, and counts again once the mode
    // changes.
    return _drawMode == SpriteDrawMode::Simple ? ownSize : _size.value_or(ownSize);
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    _mesh.Clear();
}

Rect SpriteRenderer::LocalBounds() const {
    // With pivot (0.5, 0.5) and size (4, 2) the rectangle starts at (-2, -1).
    return _sprite ? Rect{-_sprite->Pivot() * Size(), Size()} : Rect();
}

void SpriteRenderer::DrawContent(DrawContext& context) {
    // BuildMesh dereferences the sprite, hence the test.
    if (_sprite && _mesh.IsEmpty()) {
        BuildMesh();
    }
    DrawMesh(context, _mesh, _color);
}

void SpriteRenderer::BuildMesh() {
    const float unitsPerPixel = 1.0f / _sprite->PixelsPerUnit();
    switch (_drawMode) {
    case SpriteDrawMode::Simple:
        _sprite->AddTo(_mesh, LocalBounds());
        break;
    case SpriteDrawMode::Sliced:
        _sprite->AddSlicedTo(_mesh, LocalBounds(), unitsPerPixel);
        break;
    case SpriteDrawMode::Tiled:
        _sprite->AddTiledTo(_mesh, LocalBounds(), unitsPerPixel);
        break;
    }
}

} // namespace Quill::Engine
