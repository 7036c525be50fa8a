#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Texture.h"

#include <string>

namespace Quill::Engine {

/// The edges of a picture that keep their size when it is stretched, in pixels.
struct SpriteBorder {
    /// In content: one number for all four, or [left, bottom, right, top].
    static SpriteBorder FromJson(const Json& json);
    Json ToJson() const;

    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// How a picture is placed in a scene.
struct SpriteLayout {
    static void Describe(TypeBuilder<SpriteLayout>& type);

    float pixelsPerUnit = 100;
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    /// The tag of the atlas that the sprite belongs to, if any.
    std::string atlas;
};

/// A picture as scenes use it. Every SVG, PNG and JPEG file of the content is one.
class Sprite final : public Asset {
public:
    /// Stands in for a picture that is missing or damaged.
    static Ref<Sprite> Placeholder();

    explicit Sprite(Ref<Engine::Texture> texture, SpriteLayout layout = {});

    const Ref<Engine::Texture>& Texture() const { return _texture; }
    float PixelsPerUnit() const { return _layout.pixelsPerUnit; }
    Vec2 Pivot() const { return _layout.pivot; }
    const SpriteBorder& Border() const { return _layout.border; }
    bool HasBorder() const;

    Vec2 PixelSize() const { return _texture->Size(); }

    /// In world units.
    Vec2 Size() const { return PixelSize() / PixelsPerUnit(); }

    /// In world units, with the pivot at the origin.
    Rect Bounds() const;

    /// Stretches the whole picture over `area`.
    void AddTo(Mesh& mesh, const Rect& area, Color32 color = {}) const;

    /// Stretches all but the border, of which each pixel takes `unitsPerPixel`; it shrinks where it does not fit.
    void AddSlicedTo(Mesh& mesh, const Rect& area, float unitsPerPixel, Color32 color = {}) const;

    /// Repeats the picture from the bottom left of `area`.
    void AddTiledTo(Mesh& mesh, const Rect& area, float unitsPerPixel, Color32 color = {}) const;

private:
    void OnEnable() override;

    Ref<Engine::Texture> _texture;
    SpriteLayout _layout;
};

/// For `TypeBuilder::Shorthand`: lets content write a component as just its "sprite".
Json ExpandSpriteShorthand(const Json& written);

} // namespace Quill::Engine
