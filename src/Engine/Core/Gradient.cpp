/*
 * Evaluates colours and alphas as two independent key lists through one shared blend, then joins
 * the results.
 */
#include "Engine/Core/Gradient.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"

namespace Quill::Engine {
namespace {

// Needs `keys` sorted by time, which both constructors see to. An empty list gives the default
// key's channel.
template <class Key, class Channel>
Channel BlendGradientKeys(const std::vector<Key>& keys, Channel Key::* channel, float time) {
    if (keys.empty()) {
        return Key().*channel;
    }
    // Finds the first key later than `time`. Index 0 means `time` precedes them all, a negative
    // index that none is later. Otherwise `from.time <= time < to.time`, so the blend spans a
    // nonzero time.
    const int next = FindIndex(keys, [time](const Key& key) { return key.time > time; });
    if (next <= 0) {
        return (next == 0 ? keys.front() : keys.back()).*channel;
    }
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    return Lerp(from.*channel, to.*channel, InverseLerp(from.time, to.time, time));
}

} // namespace

Gradient::Gradient(const std::vector<Color>& colors) {
    for (int index = 0; index < Count(colors); ++index) {
        // Three colours land at 0, 0.5 and 1.
        const float time = InverseLerp(0, Count(colors) - 1, index);
        _colorKeys.push_back({time, colors[index].WithAlpha(1.0f)});
        _alphaKeys.push_back({time, colors[index].a});
    }
}

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    SortBy(_colorKeys, [](const ColorKey& key) { return key.time; });
    SortBy(_alphaKeys, [](const AlphaKey& key) { return key.time; });
}

Color Gradient::Evaluate(float time) const {
    return BlendGradientKeys(_colorKeys, &ColorKey::color, time)
        .WithAlpha(BlendGradientKeys(_alphaKeys, &AlphaKey::alpha, time));
}

} // namespace Quill::Engine
