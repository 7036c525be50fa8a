#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprites/Sprite.h"

#include <optional>

namespace Quill::Engine {

/// How a sprite is fitted to a renderer's size. A simple one keeps its own.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
QUILL_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    const Ref<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(const Ref<Engine::Sprite>& sprite);

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode);

    /// In local units. The sprite's own, unless it is sliced or tiled and has been given another.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    Rect LocalBounds() const override;

private:
    void DrawContent(DrawContext& context) override;
    void BuildMesh();

    Ref<Engine::Sprite> _sprite;
    Engine::Color _color;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    std::optional<Vec2> _size;
    /// Empty until drawn, and again after a change.
    Mesh _mesh;
};

} // namespace Quill::Engine
