#include "Engine/Graphics/Sprites/Sprite.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/Sprites/SpriteAtlas.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/FrameLoop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Quill::Engine {

namespace {

/// More tiles than this along one side are a mistake in the scene, and would stall the frame.
constexpr float MostTilesPerSide = 256.0f;

/// The four lines that cut `area` into nine, given the widths of its lower left and upper right borders.
std::array<Vec2, 4> SliceLines(const Rect& area, Vec2 lower, Vec2 upper) {
    return {area.Min(), area.Min() + lower, area.Max() - upper, area.Max()};
}

Rect SliceAt(const std::array<Vec2, 4>& lines, size_t column, size_t row) {
    return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

} // namespace

SpriteBorder SpriteBorder::FromJson(const Json& json) {
    const Vec4 sides = json.IsNumber() ? Vec4(json.AsFloat()) : ReadJson<Vec4>(json);
    return {sides.x, sides.y, sides.z, sides.w};
}

Json SpriteBorder::ToJson() const {
    return WriteJson(Vec4(left, bottom, right, top));
}

void SpriteLayout::Describe(TypeBuilder<SpriteLayout>& type) {
    type.Field<&SpriteLayout::pixelsPerUnit>("pixelsPerUnit")
        .Field<&SpriteLayout::pivot>("pivot")
        .Field<&SpriteLayout::border>("border")
        .Field<&SpriteLayout::atlas>("atlas");
}

QUILL_REGISTER(Sprite, Asset);

Ref<Sprite> Sprite::Placeholder() {
    return New<Sprite>(BitmapTexture::Placeholder());
}

Sprite::Sprite(Ref<Engine::Texture> texture, SpriteLayout layout)
    : _texture(std::move(texture)), _layout(std::move(layout)) {}

bool Sprite::HasBorder() const {
    return Border().left > 0.0f || Border().bottom > 0.0f || Border().right > 0.0f || Border().top > 0.0f;
}

Rect Sprite::Bounds() const {
    return {-Pivot() * Size(), Size()};
}

void Sprite::AddTo(Mesh& mesh, const Rect& area, Color32 color) const {
    mesh.UseTexture(_texture);
    mesh.AddRect(area, WholeTexture, color);
}

void Sprite::AddSlicedTo(Mesh& mesh, const Rect& area, float unitsPerPixel, Color32 color) const {
    const Vec2 lower(Border().left, Border().bottom);
    const Vec2 upper(Border().right, Border().top);
    // Both axes shrink alike, so that round corners stay round on a bar that is nearly empty.
    float scale = unitsPerPixel;
    for (const int axis : {0, 1}) {
        if (lower[axis] + upper[axis] > 0.0f) {
            scale = std::min(scale, area.size[axis] / (lower[axis] + upper[axis]));
        }
    }
    const std::array<Vec2, 4> positions = SliceLines(area, lower * scale, upper * scale);
    const std::array<Vec2, 4> uvs = SliceLines(WholeTexture, lower / PixelSize(), upper / PixelSize());

    mesh.UseTexture(_texture);
    // The stretched middle comes last, since the first triangle decides how finely a drawing is rasterised.
    for (const size_t row : {0, 2, 1}) {
        for (const size_t column : {0, 2, 1}) {
            const Rect slice = SliceAt(positions, column, row);
            if (slice.Width() > 0.0f && slice.Height() > 0.0f) {
                mesh.AddRect(slice, SliceAt(uvs, column, row), color);
            }
        }
    }
}

void Sprite::AddTiledTo(Mesh& mesh, const Rect& area, float unitsPerPixel, Color32 color) const {
    const Vec2 tile = glm::max(PixelSize() * unitsPerPixel, area.size / MostTilesPerSide);
    const Vec2 count = area.size / tile;
    mesh.UseTexture(_texture);
    for (float row = 0.0f; row < count.y; ++row) {
        for (float column = 0.0f; column < count.x; ++column) {
            const Vec2 place(column, row);
            const Vec2 shown = glm::min(count - place, 1.0f);
            mesh.AddRect({area.position + place * tile, shown * tile}, {{}, shown}, color);
        }
    }
}

void Sprite::OnEnable() {
    if (_layout.atlas.empty()) {
        return;
    }
    // Not at once: the atlas may be the very thing that is loading this sprite.
    Global<FrameLoop>().On(FramePhase::Loading).First().Subscribe(this, [this] {
        Global<SpriteAtlases>().Require(_layout.atlas);
    });
}

Json ExpandSpriteShorthand(const Json& written) {
    return written.IsString() ? Json::MakeObject({{"sprite", written}}) : written;
}

} // namespace Quill::Engine
