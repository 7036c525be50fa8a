#include "Host/Drawing/ScreenFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Quill::Host {

using namespace Engine;

namespace {

/// The whole pixels that the vertices reach into. Absurd positions are held within reach of an `int`.
PixelBox BoxAround(std::span<const DeviceVertex> vertices) {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();
    for (const DeviceVertex& vertex : vertices) {
        left = vertex.x < left ? vertex.x : left;
        top = vertex.y < top ? vertex.y : top;
        right = vertex.x > right ? vertex.x : right;
        bottom = vertex.y > bottom ? vertex.y : bottom;
    }
    const auto whole = [](float position, auto round) {
        return static_cast<int>(round(std::clamp(position, -1e8f, 1e8f)));
    };
    const auto down = [](float value) { return std::floor(value); };
    const auto up = [](float value) { return std::ceil(value); };
    return {whole(left, down), whole(top, down), whole(right, up), whole(bottom, up)};
}

PixelBox BoxAroundBoth(const PixelBox& first, const PixelBox& second) {
    if (first.IsEmpty()) {
        return second;
    }
    if (second.IsEmpty()) {
        return first;
    }
    return {std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
            std::max(first.bottom, second.bottom)};
}

template <class T>
bool HoldSameBytes(const std::vector<T>& first, const std::vector<T>& second) {
    // An empty list may have no storage at all, which `memcmp` must not be handed.
    return first.size() == second.size() &&
           (first.empty() || std::memcmp(first.data(), second.data(), first.size() * sizeof(T)) == 0);
}

} // namespace

ScreenFrame::ScreenFrame() = default;
ScreenFrame& ScreenFrame::operator=(ScreenFrame&&) noexcept = default;
ScreenFrame::~ScreenFrame() = default;

void ScreenFrame::AddClear(const PixelBox& area, Color32 color) {
    _operations.push_back({.isClear = true, .color = color, .clip = area, .covered = area});
}

void ScreenFrame::AddDraw(const DrawCall& call) {
    _operations.push_back({
        .texture = call.texture,
        .textureVersion = call.texture != nullptr ? static_cast<const PixelSurface*>(call.texture)->version : 0,
        .blend = call.blend,
        .clip = call.clip,
        .vertices = {call.vertices.begin(), call.vertices.end()},
        .indices = {call.indices.begin(), call.indices.end()},
        .covered = BoxAround(call.vertices).Intersection(call.clip),
    });
}

bool ScreenFrame::BeginsWithClearOf(const PixelBox& screen) const {
    if (_operations.empty() || !_operations.front().isClear) {
        return false;
    }
    return _operations.front().clip.Intersection(screen) == screen;
}

PixelBox ScreenFrame::ChangedSince(const ScreenFrame& shown, const PixelBox& screen) const {
    PixelBox changed;
    const size_t count = std::max(_operations.size(), shown._operations.size());
    for (size_t index = 0; index < count; ++index) {
        const Operation* now = index < _operations.size() ? &_operations[index] : nullptr;
        const Operation* before = index < shown._operations.size() ? &shown._operations[index] : nullptr;
        if (now != nullptr && before != nullptr && *now == *before) {
            continue;
        }
        // A pixel that neither covers is drawn alike in both frames, however the operations differ.
        changed = BoxAroundBoth(changed, now != nullptr ? now->covered.Intersection(screen) : PixelBox());
        changed = BoxAroundBoth(changed, before != nullptr ? before->covered.Intersection(screen) : PixelBox());
    }
    return changed;
}

void ScreenFrame::DrawInto(PixelSurface& screen, const PixelBox& area) const {
    for (const Operation& operation : _operations) {
        const PixelBox clip = operation.clip.Intersection(area).Intersection(screen.Area());
        if (clip.IsEmpty()) {
            continue;
        }
        if (operation.isClear) {
            Fill(screen, clip, std::bit_cast<PackedPixel>(operation.color));
            continue;
        }
        const DrawCall call{.texture = operation.texture.Get(),
                            .blend = operation.blend,
                            .clip = clip,
                            .vertices = operation.vertices,
                            .indices = operation.indices};
        Rasterize(call, screen, static_cast<const PixelSurface*>(operation.texture.Get()));
    }
}

bool ScreenFrame::Operation::operator==(const Operation& other) const {
    return isClear == other.isClear && color == other.color && texture == other.texture &&
           textureVersion == other.textureVersion && blend == other.blend && clip == other.clip &&
           HoldSameBytes(vertices, other.vertices) && HoldSameBytes(indices, other.indices);
}

} // namespace Quill::Host
