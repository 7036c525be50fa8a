#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace Quill::Engine {

/// The material values that change what is drawn.
namespace MaterialProperty {

/// Multiplies the colour. White unless set.
inline constexpr std::string_view Color = "_Color";
/// From 1, the default, down to a black silhouette at 0.
inline constexpr std::string_view Brightness = "_Brightness";
/// From 0, the default, to all grey at 1.
inline constexpr std::string_view GrayPhase = "_GrayPhase";
/// The share of the height that shows, from the bottom up. 1 unless set.
inline constexpr std::string_view Fill = "_Fill";
/// The share of the width that shows, from the left. Everything unless set.
inline constexpr std::string_view RevealProgress = "_RevealProgress";
/// The share of the width that glows behind the edge of a reveal.
inline constexpr std::string_view OutlineSize = "_OutlineSize";
/// Other than 0: the shape is also cut out of what is later drawn with `StencilTest`.
inline constexpr std::string_view StencilPass = "_StencilPass";
/// Other than 0: that cut-out follows the alpha of the picture, not the outline of its triangles.
inline constexpr std::string_view UseAlphaCutoff = "_UseAlphaCutoff";
/// Other than 0: drawn everywhere but in the cut-outs, as the dimming overlay of a tutorial is.
inline constexpr std::string_view StencilTest = "_StencilTest";

} // namespace MaterialProperty

/// Named floats and colours: those of a material, or those by which one renderer overrides its materials.
struct MaterialProperties {
    /// In content: an object of numbers and colours, such as {"_Fill": 0.5, "_Color": "#ffcc00"}.
    static MaterialProperties FromJson(const Json& json);
    Json ToJson() const;

    bool IsEmpty() const { return floats.empty() && colors.empty(); }

    /// A value that was never set reads as its default.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

} // namespace Quill::Engine
