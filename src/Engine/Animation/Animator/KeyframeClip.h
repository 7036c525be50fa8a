#pragma once

#include "Engine/Animation/Properties/PropertyValue.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Curve.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <string>
#include <vector>

namespace Quill::Engine {

class AnimatedProperty;

/// A value that a clip passes, written as [time, value] or, with the curve that leads to it, [time, value, "BackOut"].
struct PropertyKey {
    static void Describe(TypeBuilder<PropertyKey>& type);

    float time = 0.0f;
    PropertyValue value;
    /// Unset for a straight line.
    Curve curve;
};

/// Keyframed motion for an object and those below it. Played by an `Animator` or on a timeline.
class KeyframeClip final : public Asset {
public:
    /// Keys in time order, by "property" of the object itself or "Child/Path:property".
    using Curves = OrderedMap<std::string, std::vector<PropertyKey>>;

    static void Describe(TypeBuilder<KeyframeClip>& type);

    /// In seconds: at least the time of its last key.
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    const Curves& GetCurves() const { return _curves; }

    /// What the keys give `property` at that time. The first and last key hold before and after.
    static PropertyValue Sample(const std::vector<PropertyKey>& keys, float time, const AnimatedProperty& property);

private:
    void OrderKeys();

    Curves _curves;
    float _length = 0.0f;
    bool _isLooping = false;
};

} // namespace Quill::Engine
