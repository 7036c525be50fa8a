#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"

#include <array>
#include <optional>

namespace Quill::Engine {

/// A number, vector or colour on its way to a property. A channel that it lacks leaves that of the property alone.
///
/// Written as 1.5, true, [0, 40], [null, 40], "#ffcc00" (without alpha) or "#ffcc0080".
struct PropertyValue {
    static constexpr int ChannelCount = 4;

    std::array<std::optional<float>, ChannelCount> channels;
    /// A bare number, whose channels depend on the property: see `AnimatedProperty::Expand`.
    bool isNumber = false;

    static PropertyValue Of(float number) { return {.channels = {number}, .isNumber = true}; }
    static PropertyValue Of(Vec4 vector) { return {.channels = {vector.x, vector.y, vector.z, vector.w}}; }
    static PropertyValue FromJson(const Json& json);
    Json ToJson() const;

    /// The channels that both have, unclamped. A fraction of 1 gives exactly `to`.
    static PropertyValue Blend(const PropertyValue& from, const PropertyValue& to, float fraction);

    /// With the channels that it lacks taken from `fallback`.
    PropertyValue Or(const PropertyValue& fallback) const;
    /// Only the channels that `mask` has.
    PropertyValue Within(const PropertyValue& mask) const;
    /// The sum, in the channels that both have.
    PropertyValue Plus(const PropertyValue& offset) const;
    /// With zero for the channels that it lacks.
    Vec4 ToVector() const;

    bool operator==(const PropertyValue&) const = default;
};

} // namespace Quill::Engine
