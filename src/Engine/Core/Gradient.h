#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Quill::Engine {

/// A colour that changes over the times 0 to 1, with separate keys for the hue and for the alpha.
///
/// In content it is a list of evenly spread colours, or `{"colors": [[0, "#ff0000"], ...], "alphas": [[0, 1], ...]}`.
class Gradient {
public:
    /// The alpha of `color` does not count.
    struct ColorKey {
        float time = 0.0f;
        Color color;

        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey {
        float time = 0.0f;
        float alpha = 1.0f;

        bool operator==(const AlphaKey&) const = default;
    };

    /// Opaque white throughout.
    Gradient() = default;
    /// Spreads the colours, with their alphas, evenly from 0 to 1.
    explicit Gradient(const std::vector<Color>& colors);
    /// Sorts the keys by time.
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }

    /// Blends linearly between keys, and holds the outer keys beyond them.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

} // namespace Quill::Engine
