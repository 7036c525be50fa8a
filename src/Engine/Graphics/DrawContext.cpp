/*
 * Turns mesh parts into premultiplied triangles in the target's pixels and hands them to the
 * render device. `Project` fills the shared `_scratch` with positions and indices, `Shade` adds
 * the colours, and `Submit` clips, notes the touched area and draws. `_clips` and `_layers` are
 * stacks whose last entry is the one in force. Masked drawing goes into a borrowed layer, which
 * `Composite` later lays onto the layer below. Pushes and pops, begins and ends must therefore
 * pair up, or `Unwind` must cut both stacks back.
 */
#include "Engine/Graphics/DrawContext.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::Engine {

namespace {

/// The upright box around some points, in pixels.
struct PixelExtent {
    // Starts inside out, so that the first point included sets all four edges.
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    void Include(float x, float y) {
        // A NaN coordinate fails these comparisons and leaves the edges as they were.
        left = x < left ? x : left;
        top = y < top ? y : top;
        right = x > right ? x : right;
        bottom = y > bottom ? y : bottom;
    }

    /// The pixels whose centres lie inside.
    PixelBox Covered() const {
        const auto edge = [](float position) {
            // Pixel i has its centre at i + 0.5, so edges at 2.3 and 5.5 become 2 and 5 and cover
            // pixels 2, 3 and 4. A centre right on an edge belongs to the box that starts there,
            // so adjoining boxes share no pixel. The clamp keeps the cast to int within range.
            return static_cast<int>(std::ceil(std::clamp(position, -1e8f, 1e8f) - 0.5f));
        };
        return {edge(left), edge(top), edge(right), edge(bottom)};
    }
};

PixelBox CoveredPixels(const std::vector<DeviceVertex>& vertices) {
    PixelExtent extent;
    for (const DeviceVertex& vertex : vertices) {
        extent.Include(vertex.x, vertex.y);
    }
    return extent.Covered();
}

// Only the first box may be empty. An empty second one would still pull on the edges, which is why
// `Submit` returns early when nothing is covered.
PixelBox BoxAroundBoth(const PixelBox& first, const PixelBox& second) {
    if (first.IsEmpty()) {
        return second;
    }
    return {std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
            std::max(first.bottom, second.bottom)};
}

Vec2 ToPixel(const Matrix& toPixels, Vec2 point) {
    const Vec4 projected = toPixels * Vec4(point, 0.0f, 1.0f);
    return Vec2(projected) / projected.w;
}

// Alpha is clamped before it multiplies, so that an alpha above 1 cannot brighten the colour. Full
// red at alpha 0.5 becomes the bytes 128, 0, 0, 128.
Color32 Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return Color32::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

// The weights add up to 1, so a gray keeps its brightness. Alpha is left alone.
Color Desaturated(Color color, float share) {
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const Vec3 mixed = glm::mix(Vec3(color.r, color.g, color.b), Vec3(luminance), std::min(share, 1.0f));
    return {mixed.r, mixed.g, mixed.b, color.a};
}

/// How many pixels one texel covers in the first triangle that shows any of the texture.
float PixelsPerTexel(const std::vector<DeviceVertex>& vertices, const std::vector<int>& indices,
                     const Texture& texture) {
    const float texelCount = static_cast<float>(texture.Width()) * static_cast<float>(texture.Height());
    for (size_t first = 0; first < indices.size(); first += 3) {
        const DeviceVertex& a = vertices[indices[first]];
        const DeviceVertex& b = vertices[indices[first + 1]];
        const DeviceVertex& c = vertices[indices[first + 2]];
        // Both cross products are twice a triangle's area, and the factor cancels out in the
        // ratio. The root turns areas into lengths: 200 by 200 pixels showing 100 by 100 texels
        // give sqrt(40000 / 10000) = 2.
        const float pixels = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        const float texels = ((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) * texelCount;
        if (std::abs(texels) > 0.5f && pixels != 0.0f) {
            return std::sqrt(std::abs(pixels / texels));
        }
    }
    return 1.0f;
}

} // namespace

// The view has to be reset here because `_clips` starts out empty, while `Clear` and `Submit` read
// its ends without asking.
DrawContext::DrawContext(Ref<RenderTexture> target)
    : _device(FindPort<IRenderDevice>().Get()),
      _width(target ? target->Width() : Screen::Width()),
      _height(target ? target->Height() : Screen::Height()),
      _layers{{target}} {
    ResetView();
}

void DrawContext::SetView(const Rect& viewport, const Matrix& viewProjection) {
    // This is the one place where y is turned over: devices count rows from the top.
    const auto height = static_cast<float>(_height);
    // Scales -1..1 to the viewport's size and moves it to the viewport's centre. For a viewport
    // that fills a 1920 by 1080 target, (-1, 1) lands on 960 - 960 = 0 and 540 - 540 = 0, the top
    // left corner.
    Matrix toPixels(1.0f);
    toPixels[0].x = viewport.Width() / 2.0f;
    toPixels[1].y = -viewport.Height() / 2.0f;
    toPixels[3] = {viewport.Center().x, height - viewport.Center().y, 0.0f, 1.0f};
    _worldToPixels = toPixels * viewProjection;

    const PixelExtent extent{viewport.Min().x, height - viewport.Max().y, viewport.Max().x, height - viewport.Min().y};
    // Replaces the whole stack, so clips that were still pushed are gone. Cutting to the target
    // matters because the viewport may reach beyond it.
    _clips.assign(1, extent.Covered().Intersection({0, 0, _width, _height}));
    _camera = nullptr;
}

void DrawContext::SetView(const Rect& viewport, const Engine::Camera& camera) {
    SetView(viewport, camera.ViewProjection());
    // Must follow the call above, which sets the camera to null. Only the pointer is kept, so the
    // camera has to outlive its use through this view.
    _camera = &camera;
}

void DrawContext::ResetView() {
    _worldToPixels = Matrix(1.0f);
    _worldToPixels[1].y = -1.0f;
    _worldToPixels[3].y = static_cast<float>(_height);
    _clips.assign(1, {0, 0, _width, _height});
    _camera = nullptr;
}

// Measures the local x and y axes in pixels at the object's origin and takes the longer. With 108
// pixels to a world unit and a scale of 2 that is 216. An origin that is not in front of a
// perspective camera gives 0.
float DrawContext::PixelsPerUnit(const Matrix& localToWorld) const {
    const Matrix toPixels = _worldToPixels * localToWorld;
    const float longerAxis = std::max(glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1])));
    return toPixels[3].w > 0.0f ? longerAxis / toPixels[3].w : 0.0f;
}

// Finds how far the origin is from the nearest whole pixel, such as -0.3 for 10.3, and carries
// that step back into local units through the inverse of the projected axes. Multiplying by w
// undoes the perspective division, which the axes have not been through. Only the translation
// column changes, so rotation and scale stay.
Matrix DrawContext::SnapToPixels(const Matrix& localToWorld) const {
    const Matrix toPixels = _worldToPixels * localToWorld;
    const Vec2 origin = ToPixel(toPixels, {});
    const glm::mat2 axes(Vec2{toPixels[0]}, Vec2{toPixels[1]});
    const Vec2 shift = glm::inverse(axes) * (glm::round(origin) - origin) * toPixels[3].w;

    Matrix snapped = localToWorld;
    // Axes that collapse to a line or a point have no inverse; the placement is then returned
    // unmoved.
    if (std::isfinite(shift.x) && std::isfinite(shift.y)) {
        snapped[3] = localToWorld * Vec4(shift, 0.0f, 1.0f);
    }
    return snapped;
}

void DrawContext::Clear(Color color) {
    // Uses the viewport and not the innermost clip, so pushed clips do not limit it.
    if (_device && !_clips.front().IsEmpty()) {
        _device->Clear(CurrentTarget(), _clips.front(), Premultiplied(color));
    }
}

void DrawContext::Draw(const Mesh& mesh, const Matrix& localToWorld, const DrawStyle& style) {
    for (const MeshPart& part : mesh.Parts()) {
        Draw(mesh, part, localToWorld, style);
    }
}

void DrawContext::Draw(const Mesh& mesh, const MeshPart& part, const Matrix& localToWorld, const DrawStyle& style) {
    if (!_device || part.indexCount == 0) {
        return;
    }
    const MaterialLook look(style);
    // Ends before `DrawWhole`, so a fully transparent look leaves no cut-out either.
    if (look.tint.a <= 0.0f) {
        return;
    }
    // Decided once and kept, because the drawing below may itself add to `_cutOuts`. Asking again
    // afterwards could end a mask that was never begun.
    const bool isMasked = look.avoidsCutOuts && !_cutOuts.empty();
    if (isMasked) {
        BeginMasked();
    }
    if (look.IsCut()) {
        DrawCut(mesh, part, _worldToPixels * localToWorld, look);
    } else {
        DrawWhole(mesh, part, _worldToPixels * localToWorld, look);
    }
    if (isMasked) {
        EndMasked(MaskInteraction::VisibleOutside, [this] { DrawCutOuts(); });
    }
}

void DrawContext::PushClip(const Rect& area, const Matrix& localToWorld) {
    const Matrix toPixels = _worldToPixels * localToWorld;
    PixelExtent extent;
    // All four corners are needed because the area may be turned: a square with sides of 10
    // pixels, turned by 45 degrees, clips to a box about 14 wide. The intersection keeps a nested
    // clip from reaching beyond its parent.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 pixel = ToPixel(toPixels, area.position + area.size * corner);
        extent.Include(pixel.x, pixel.y);
    }
    _clips.push_back(extent.Covered().Intersection(_clips.back()));
}

void DrawContext::PopClip() {
    if (_clips.size() == 1) {
        throw InvalidOperationError("There is no clip to pop.");
    }
    _clips.pop_back();
}

void DrawContext::BeginMasked() {
    // The layer has the target's size, so pixel positions mean the same in both. It is pushed
    // first because `CurrentTarget` must already name it for the clear. Clearing the current clip
    // is enough, as clips pushed later only narrow it.
    _layers.push_back({RenderTexture::Borrow(_width, _height)});
    if (_device && !_clips.back().IsEmpty()) {
        _device->Clear(CurrentTarget(), _clips.back(), Color32::Clear());
    }
}

// The mask gets a layer of its own, which is applied to the held back layer before that goes onto
// the one below. If nothing was touched, as is the case without a device, `drawMask` is not
// called.
void DrawContext::EndMasked(MaskInteraction interaction, const Action<>& drawMask) {
    const PixelBox area = _layers.back().touched;
    if (interaction != MaskInteraction::None && !area.IsEmpty()) {
        _clips.push_back(area);
        BeginMasked();
        drawMask();
        const Layer mask = PopLayer();
        // Covers the whole touched area and not just what the mask drew, since pixels that the
        // mask missed must also be dropped when only its inside is to stay visible.
        Composite(mask, area,
                  interaction == MaskInteraction::VisibleInside ? BlendMode::KeepCovered : BlendMode::Erase);
        PopClip();
    }
    Composite(PopLayer(), area, BlendMode::Alpha);
}

// The viewport's clip and the target's own layer remain, so drawing can go on in the same view.
void DrawContext::Unwind() {
    _clips.resize(1);
    _layers.resize(1);
}

// Cuts by `fill` first, then cuts that result by `revealProgress`. The lines are placed by the
// bounds of the whole mesh, so its parts are cut at the same place.
void DrawContext::DrawCut(const Mesh& mesh, const MeshPart& part, const Matrix& toPixels, const MaterialLook& look) {
    const Rect bounds = mesh.Bounds();
    const auto lineAt = [&bounds](float share) { return bounds.position + bounds.size * share; };
    Mesh filled;
    filled.AddCut(mesh, part, lineAt(look.fill), {0.0f, -1.0f});
    Mesh revealed;
    revealed.AddCut(filled, filled.Parts().front(), lineAt(look.revealProgress), {-1.0f, 0.0f});
    DrawWhole(revealed, revealed.Parts().front(), toPixels, look);

    Mesh edge;
    // Cut from what is already revealed, so the glow cannot show beyond it. With bounds from 0 to
    // 200, a `revealProgress` of 0.6 and an `outlineSize` of 0.1, the two lines lie at 120 and
    // 100.
    edge.AddCut(revealed, revealed.Parts().front(), lineAt(look.revealProgress - look.outlineSize), {1.0f, 0.0f});
    MaterialLook glow = look;
    glow.blend = BlendMode::Additive;
    DrawWhole(edge, edge.Parts().front(), toPixels, glow);
}

void DrawContext::DrawWhole(const Mesh& mesh, const MeshPart& part, const Matrix& toPixels, const MaterialLook& look) {
    if (part.indexCount == 0 || !Project(mesh, part, toPixels)) {
        return;
    }
    // A part's own texture wins over the look's main texture.
    Texture* texture = part.texture ? part.texture.Get() : look.mainTexture;
    const float scale = texture ? PixelsPerTexel(_scratch.vertices, _scratch.indices, *texture) : 1.0f;
    const auto drawPass = [&](bool grayed, float opacity) {
        _scratch.texture = texture ? texture->Prepare(*_device, scale, grayed) : nullptr;
        if (!texture || _scratch.texture) {
            Shade(mesh, part, look.tint.WithAlpha(look.tint.a * opacity), look.grayPhase);
            Submit(_scratch, look.blend != BlendMode::Alpha ? look.blend : part.blend);
        }
    };
    // A partial gray takes two passes over the same projected triangles: at a `grayPhase` of 0.4
    // the coloured texture is drawn in full, then the grayed one over it at 0.4 opacity. From 1
    // on, a single grayed pass does.
    drawPass(look.grayPhase >= 1.0f, 1.0f);
    if (look.makesCutOut) {
        // Copied between the passes, while `_scratch` still holds the colours of full opacity.
        // Without its texture, a cut-out takes the shape of its triangles.
        _cutOuts.push_back(_scratch);
        if (!look.cutOutFollowsAlpha) {
            _cutOuts.back().texture = nullptr;
        }
    }
    if (texture && look.grayPhase > 0.0f && look.grayPhase < 1.0f) {
        drawPass(true, look.grayPhase);
    }
}

/// Puts the part into the scratch triangles, all but its colours. False if none of it can be seen.
bool DrawContext::Project(const Mesh& mesh, const MeshPart& part, const Matrix& toPixels) {
    // `lastVertex` is inclusive. `_scratch` keeps its capacity from draw to draw, which spares
    // allocations.
    _scratch.vertices.resize(part.lastVertex - part.firstVertex + 1);
    const Vertex* source = &mesh.Vertices()[part.firstVertex];
    for (DeviceVertex& vertex : _scratch.vertices) {
        const Vec4 projected = toPixels * Vec4(source->position, 1.0f);
        // One vertex that is not in front of the camera drops the whole part, as triangles are not
        // split here. The negated test also catches a NaN.
        if (!(projected.w > 0.0f)) {
            return false;
        }
        vertex.x = projected.x / projected.w;
        vertex.y = projected.y / projected.w;
        vertex.u = std::clamp(source->uv.x, 0.0f, 1.0f);
        vertex.v = 1.0f - std::clamp(source->uv.y, 0.0f, 1.0f);
        ++source;
    }
    _scratch.covered = CoveredPixels(_scratch.vertices).Intersection(_clips.back());
    const std::span<const int> indices = mesh.IndicesOf(part);
    _scratch.indices.assign(indices.begin(), indices.end());
    for (int& index : _scratch.indices) {
        // The scratch vertices start at the part's first one, so with a `firstVertex` of 4, index
        // 6 becomes 2.
        index -= part.firstVertex;
    }
    return !_scratch.covered.IsEmpty();
}

void DrawContext::Shade(const Mesh& mesh, const MeshPart& part, Color tint, float grayPhase) {
    const auto shade = [&](Color32 color) {
        const Color tinted = color.ToColor() * tint;
        return Premultiplied(grayPhase > 0.0f ? Desaturated(tinted, grayPhase) : tinted);
    };
    // Neighbouring vertices nearly always share their colour.
    const Vertex* source = &mesh.Vertices()[part.firstVertex];
    Color32 plain = source->color;
    Color32 shaded = shade(plain);
    for (DeviceVertex& vertex : _scratch.vertices) {
        if (source->color != plain) {
            plain = source->color;
            shaded = shade(plain);
        }
        vertex.color = shaded;
        ++source;
    }
}

// The triangles were stored in pixels, so they are drawn as they stood, whatever the view is now.
void DrawContext::DrawCutOuts() {
    for (const Triangles& cutOut : _cutOuts) {
        Submit(cutOut, BlendMode::Alpha);
    }
}

void DrawContext::Submit(const Triangles& triangles, BlendMode blend) {
    const PixelBox covered = triangles.covered.Intersection(_clips.back());
    if (covered.IsEmpty()) {
        return;
    }
    // `EndMasked` composites only this box, so whatever is drawn into a layer has to be counted
    // here.
    _layers.back().touched = BoxAroundBoth(_layers.back().touched, covered);
    _device->Draw(
        {CurrentTarget(), triangles.texture.Get(), blend, _clips.back(), triangles.vertices, triangles.indices});
}

/// Draws that area of a layer onto the current one, pixel for pixel, and gives the layer's texture back.
void DrawContext::Composite(const Layer& layer, const PixelBox& area, BlendMode blend) {
    if (!area.IsEmpty()) {
        // Rows already count from the top, so v is not turned over as in `Project`. The empty
        // colour is white, which leaves the layer's pixels untinted.
        const auto corner = [this](int column, int row) {
            const Vec2 position(column, row);
            const Vec2 uv = position / Vec2(_width, _height);
            return DeviceVertex{position.x, position.y, {}, uv.x, uv.y};
        };
        _scratch.texture = layer.texture->Prepare(*_device, 1.0f, false);
        _scratch.vertices = {corner(area.left, area.top), corner(area.right, area.top), corner(area.right, area.bottom),
                             corner(area.left, area.bottom)};
        _scratch.indices = {0, 1, 2, 2, 3, 0};
        _scratch.covered = area;
        Submit(_scratch, blend);
    }
    // Also reached when nothing was drawn, so that the borrowed texture is given back either way.
    RenderTexture::Return(layer.texture);
}

DrawContext::Layer DrawContext::PopLayer() {
    if (_layers.size() == 1) {
        throw InvalidOperationError("No masked drawing was begun.");
    }
    // A copy, because a reference would dangle after `pop_back`.
    const Layer layer = _layers.back();
    _layers.pop_back();
    return layer;
}

// Null stands for the screen. Needs a device, which callers make sure of beforehand.
DeviceTexture* DrawContext::CurrentTarget() const {
    const Ref<RenderTexture>& texture = _layers.back().texture;
    return texture ? texture->Prepare(*_device, 1.0f, false) : nullptr;
}

} // namespace Quill::Engine
