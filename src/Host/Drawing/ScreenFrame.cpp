#include "Host/Drawing/ScreenFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace Quill::Host {

using namespace Engine;

namespace {

/// Below this, setting a band's draws up takes about as long as its pixels would.
constexpr int64_t FewestPixelsInABand = 16 * 1024;
constexpr int64_t BandsAThread = 4;
/// Below this a frame is drawn on the caller alone, in under a millisecond. Waking a thread and letting it sleep
/// again takes some 25 microseconds of processor time, what filling some 3,000 of a frame's pixels does, and brings
/// the caller less than it costs on a frame of a few small boxes, as most of the splash's are.
constexpr int64_t FewestPixelsForThreads = 128 * 1024;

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

int64_t AreaOf(const PixelBox& box) {
    return box.IsEmpty() ? 0 : int64_t{box.Width()} * box.Height();
}

/// Adds `box` to boxes that do not overlap, merged with each that it overlaps or that is as cheap to draw together
/// with it as apart. Past a few boxes, it joins the one that grows least, since each box costs a pass over the frame.
void AddChange(std::vector<PixelBox>& boxes, PixelBox box) {
    constexpr size_t mostBoxes = 4;
    if (box.IsEmpty()) {
        return;
    }
    for (size_t index = 0; index < boxes.size();) {
        const PixelBox both = BoxAroundBoth(boxes[index], box);
        if (boxes[index].Intersection(box).IsEmpty() && AreaOf(both) > AreaOf(boxes[index]) + AreaOf(box)) {
            ++index;
            continue;
        }
        // The larger box may now overlap one that was kept apart before.
        box = both;
        boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(index));
        index = 0;
    }
    if (boxes.size() < mostBoxes) {
        boxes.push_back(box);
        return;
    }
    const auto growth = [&box](const PixelBox& kept) { return AreaOf(BoxAroundBoth(kept, box)) - AreaOf(kept); };
    const auto cheapest = std::ranges::min_element(boxes, {}, growth);
    const PixelBox joined = BoxAroundBoth(*cheapest, box);
    boxes.erase(cheapest);
    AddChange(boxes, joined);
}

/// The first pixel whose centre lies at or past `position`, as the rasteriser counts them.
int FirstCentreFrom(float position) {
    return static_cast<int>(std::ceil(position - 0.5f));
}

/// Whether the triangles `indices` gives are two of the four corners `vertices` lists, which meet along a diagonal and
/// so tile the rectangle, rather than along a side.
bool TileByDiagonal(std::span<const DeviceVertex> vertices, std::span<const int> indices) {
    const std::span<const int> first = indices.first(3);
    const std::span<const int> second = indices.last(3);
    std::array<int, 3> shared{};
    size_t sharedCount = 0;
    for (const int index : indices) {
        if (index < 0 || index >= 4) {
            return false;
        }
    }
    for (const int index : first) {
        if (std::ranges::count(first, index) != 1 || std::ranges::count(second, index) > 1) {
            return false;
        }
        if (std::ranges::count(second, index) == 1) {
            shared.at(sharedCount++) = index;
        }
    }
    if (sharedCount != 2) {
        return false;
    }
    const DeviceVertex& one = vertices[static_cast<size_t>(shared[0])];
    const DeviceVertex& other = vertices[static_cast<size_t>(shared[1])];
    return one.x != other.x && one.y != other.y;
}

/// Whether `vertices` are the four corners of the box, each once.
bool AreCornersOf(std::span<const DeviceVertex> vertices, float left, float top, float right, float bottom) {
    std::array<bool, 4> isCorner{};
    for (const DeviceVertex& vertex : vertices) {
        if ((vertex.x != left && vertex.x != right) || (vertex.y != top && vertex.y != bottom)) {
            return false;
        }
        isCorner.at((vertex.x == right ? 1 : 0) + (vertex.y == bottom ? 2 : 0)) = true;
    }
    return std::ranges::count(isCorner, true) == 4;
}

/// The texels that a triangle reads from a texture of that size, filtered bilinearly: the two on either side of each
/// texture position, with a sixteenth of a texel to spare for the rounding of positions across the triangle.
PixelBox SampledBy(std::span<const DeviceVertex, 3> corners, int width, int height) {
    const auto [leastU, mostU] = std::ranges::minmax({corners[0].u, corners[1].u, corners[2].u});
    const auto [leastV, mostV] = std::ranges::minmax({corners[0].v, corners[1].v, corners[2].v});
    const auto first = [](float position, int size) {
        return static_cast<int>(std::floor(std::clamp(position * static_cast<float>(size), -1e8f, 1e8f) - 0.5625f));
    };
    const auto end = [](float position, int size) {
        return static_cast<int>(std::floor(std::clamp(position * static_cast<float>(size), -1e8f, 1e8f) - 0.4375f)) + 2;
    };
    return {first(leastU, width), first(leastV, height), end(mostU, width), end(mostV, height)};
}

/// The pixels that a draw sets whatever they held, if its texture has one: those of a rectangle drawn as two triangles
/// that tile it, in one opaque colour, or tinted by one over an opaque picture, whose every sample is opaque however it
/// is filtered. The rasteriser gives each pixel along the diagonal to one of the two, so every pixel whose centre lies
/// within the rectangle is filled. Any other draw gives none.
PixelBox ReplacedIfOpaqueBy(const DrawCall& call) {
    const auto* texture = static_cast<const PixelSurface*>(call.texture);
    if ((texture != nullptr && texture->isTarget) || call.blend != BlendMode::Alpha || call.vertices.size() != 4 ||
        call.indices.size() != 6) {
        return {};
    }
    // Beyond this a triangle's area may overflow, and the rasteriser then draws nothing.
    constexpr float farthest = 1e7f;
    const DeviceVertex& first = call.vertices.front();
    float left = first.x;
    float top = first.y;
    float right = first.x;
    float bottom = first.y;
    for (const DeviceVertex& vertex : call.vertices) {
        if (vertex.color != first.color || !(std::abs(vertex.x) < farthest) || !(std::abs(vertex.y) < farthest)) {
            return {};
        }
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    if (first.color.a != 255 || !AreCornersOf(call.vertices, left, top, right, bottom) ||
        !TileByDiagonal(call.vertices, call.indices)) {
        return {};
    }
    const PixelBox centres{FirstCentreFrom(left), FirstCentreFrom(top), FirstCentreFrom(right),
                           FirstCentreFrom(bottom)};
    return centres.Intersection(call.clip);
}

bool Contains(const PixelBox& outer, const PixelBox& inner) {
    return inner.IsEmpty() || inner.Intersection(outer) == inner;
}

template <class T>
bool HoldSameBytes(const std::vector<T>& first, const std::vector<T>& second) {
    // An empty list may have no storage at all, which `memcmp` must not be handed.
    return first.size() == second.size() &&
           (first.empty() || std::memcmp(first.data(), second.data(), first.size() * sizeof(T)) == 0);
}

/// The operations of two frames that draw alike, as pairs of their indices in drawing order. Where frames of different
/// lengths part, the nearest operations that draw alike again are found, so that those which one frame has and the
/// other lacks do not set every one after them apart; past `farthestApart` operations on either side, or where the
/// frames are as long, the two operations at the same place are taken as changed, which costs a frame of moving
/// pictures no search.
template <class Operation>
std::vector<std::pair<size_t, size_t>> MatchAlike(std::span<const Operation> now, std::span<const Operation> before) {
    constexpr size_t farthestApart = 16;
    std::vector<std::pair<size_t, size_t>> alike;
    size_t index = 0;
    size_t shownIndex = 0;
    const auto findAgain = [&]() -> std::optional<std::pair<size_t, size_t>> {
        for (size_t distance = 1; distance <= 2 * farthestApart; ++distance) {
            for (size_t skipped = 0; skipped <= distance; ++skipped) {
                const size_t nowSkipped = distance - skipped;
                if (nowSkipped > farthestApart || skipped > farthestApart) {
                    continue;
                }
                if (index + nowSkipped < now.size() && shownIndex + skipped < before.size() &&
                    now[index + nowSkipped] == before[shownIndex + skipped]) {
                    return std::pair(index + nowSkipped, shownIndex + skipped);
                }
            }
        }
        return std::nullopt;
    };
    while (index < now.size() && shownIndex < before.size()) {
        if (now[index] == before[shownIndex]) {
            alike.emplace_back(index++, shownIndex++);
        } else if (const std::optional<std::pair<size_t, size_t>> again =
                       now.size() != before.size() ? findAgain() : std::nullopt) {
            std::tie(index, shownIndex) = *again;
        } else {
            ++index;
            ++shownIndex;
        }
    }
    return alike;
}

} // namespace

ScreenFrame::ScreenFrame() = default;
ScreenFrame& ScreenFrame::operator=(ScreenFrame&&) noexcept = default;
ScreenFrame::~ScreenFrame() = default;

void ScreenFrame::AddClear(const PixelBox& area, Color32 color) {
    _operations.push_back({.isClear = true, .color = color, .clip = area, .covered = area, .replacedIfOpaque = area});
}

void ScreenFrame::AddDraw(const DrawCall& call) {
    _operations.push_back({
        .texture = call.texture,
        .textureVersion = call.texture != nullptr ? static_cast<const PixelSurface*>(call.texture)->Version() : 0,
        .blend = call.blend,
        .clip = call.clip,
        .vertices = {call.vertices.begin(), call.vertices.end()},
        .indices = {call.indices.begin(), call.indices.end()},
        .covered = BoxAround(call.vertices).Intersection(call.clip),
        .replacedIfOpaque = ReplacedIfOpaqueBy(call),
    });
}

bool ScreenFrame::BeginsWithClearOf(const PixelBox& screen) const {
    if (_operations.empty() || !_operations.front().isClear) {
        return false;
    }
    return _operations.front().clip.Intersection(screen) == screen;
}

std::vector<PixelBox> ScreenFrame::ChangedSince(const ScreenFrame& shown, const PixelBox& screen) const {
    const std::vector<std::pair<size_t, size_t>> alike =
        MatchAlike(std::span<const Operation>(_operations), std::span<const Operation>(shown._operations));
    // A pixel that an operation drawn alike in both frames replaces ends alike, whatever lay beneath it; so a change
    // that a later one of them hides in both changes nothing.
    std::vector<std::pair<size_t, size_t>> hiding;
    std::ranges::copy_if(alike, std::back_inserter(hiding), [&](const std::pair<size_t, size_t>& pair) {
        return !_operations[pair.first].Replaced().IsEmpty() && !shown._operations[pair.second].Replaced().IsEmpty();
    });
    std::vector<PixelBox> changed;
    const auto addUnlessHidden = [&](const Operation& operation, size_t index, bool isShown) {
        const PixelBox box = operation.covered.Intersection(screen);
        const auto hides = [&](const std::pair<size_t, size_t>& pair) {
            return (isShown ? pair.second : pair.first) > index && Contains(_operations[pair.first].Replaced(), box) &&
                   Contains(shown._operations[pair.second].Replaced(), box);
        };
        if (!std::ranges::any_of(hiding, hides)) {
            AddChange(changed, box);
        }
    };
    std::vector<bool> isAlike(_operations.size());
    std::vector<bool> wasAlike(shown._operations.size());
    for (const auto& [index, shownIndex] : alike) {
        isAlike[index] = true;
        wasAlike[shownIndex] = true;
    }
    for (size_t index = 0; index < _operations.size(); ++index) {
        if (!isAlike[index]) {
            addUnlessHidden(_operations[index], index, false);
        }
    }
    for (size_t index = 0; index < shown._operations.size(); ++index) {
        if (!wasAlike[index]) {
            addUnlessHidden(shown._operations[index], index, true);
        }
    }
    // In reading order, so that the same changes give the same boxes.
    std::ranges::sort(changed, {}, [](const PixelBox& box) { return std::pair(box.top, box.left); });
    return changed;
}

void ScreenFrame::DrawInto(PixelSurface& screen, const PixelBox& area) const {
    const PixelBox drawn = area.Intersection(screen.Area());
    // Most frames clear the screen and lay an opaque backdrop over it, which hides the clear.
    auto first = _operations.begin();
    for (auto operation = _operations.begin(); operation != _operations.end(); ++operation) {
        if (Contains(operation->Replaced(), drawn)) {
            first = operation;
        }
    }
    for (const Operation& operation : std::span(first, _operations.end())) {
        const PixelBox clip = operation.clip.Intersection(drawn);
        if (clip.IsEmpty() || operation.covered.Intersection(clip).IsEmpty()) {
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

void ScreenFrame::DrawInto(PixelSurface& screen, std::span<const PixelBox> areas, FillThreads& threads) const {
    std::vector<PixelBox> drawn;
    int64_t pixels = 0;
    for (const PixelBox& area : areas) {
        const PixelBox within = area.Intersection(screen.Area());
        if (!within.IsEmpty()) {
            drawn.push_back(within);
            pixels += AreaOf(within);
        }
    }
    if (pixels < FewestPixelsForThreads) {
        for (const PixelBox& area : drawn) {
            DrawInto(screen, area);
        }
        return;
    }
    // A picture works out once whether it is opaque and keeps the answer, which the threads must only read.
    for (const Operation& operation : _operations) {
        static_cast<void>(operation.Replaced());
    }
    std::vector<PixelBox> bands;
    for (const PixelBox& area : drawn) {
        // A few bands a thread, taken in turn, so that a thread that the system holds back leaves the others more.
        const auto count = static_cast<int>(
            std::clamp<int64_t>(AreaOf(area) / FewestPixelsInABand, 1, BandsAThread * threads.Count()));
        for (int band = 0; band < count; ++band) {
            const int top = area.top + area.Height() * band / count;
            const int bottom = area.top + area.Height() * (band + 1) / count;
            bands.push_back({area.left, top, area.right, bottom});
        }
    }
    threads.Run(bands.size(), [&](size_t band) { DrawInto(screen, bands[band]); });
}

PixelBox ScreenFrame::Operation::Replaced() const {
    const auto* surface = static_cast<const PixelSurface*>(texture.Get());
    // A picture changed since it was drawn may no longer be opaque.
    if (surface != nullptr && (surface->Version() != textureVersion || !surface->IsOpaque())) {
        return {};
    }
    return replacedIfOpaque;
}

bool ScreenFrame::Operation::Samples(std::span<const PixelBox> areas) const {
    const auto* surface = static_cast<const PixelSurface*>(texture.Get());
    for (size_t index = 0; index + 3 <= indices.size(); index += 3) {
        std::array<DeviceVertex, 3> corners{};
        for (size_t corner = 0; corner < 3; ++corner) {
            const int vertex = indices[index + corner];
            // A triangle that names a vertex the draw lacks may read anything.
            if (vertex < 0 || static_cast<size_t>(vertex) >= vertices.size()) {
                return true;
            }
            corners.at(corner) = vertices[static_cast<size_t>(vertex)];
        }
        const PixelBox sampled = SampledBy(corners, surface->width, surface->height);
        if (std::ranges::any_of(areas, [&](const PixelBox& area) { return !area.Intersection(sampled).IsEmpty(); })) {
            return true;
        }
    }
    return false;
}

bool ScreenFrame::Operation::operator==(const Operation& other) const {
    if (isClear != other.isClear || color != other.color || texture != other.texture || blend != other.blend ||
        clip != other.clip || !HoldSameBytes(vertices, other.vertices) || !HoldSameBytes(indices, other.indices)) {
        return false;
    }
    const auto* surface = static_cast<const PixelSurface*>(texture.Get());
    if (surface == nullptr || textureVersion == other.textureVersion) {
        return true;
    }
    std::vector<PixelBox> changes;
    return surface->TryGetChangesBetween(textureVersion, other.textureVersion, changes) && !Samples(changes);
}

} // namespace Quill::Host
