#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Quill::Engine {

/// Lets a key press its object as a tap in its middle does: the back key a screen's close or back button, Enter a
/// window's confirmation. A key presses one object at most, the front-most of those that it presses which a tap could
/// reach where they are, so that a screen under another, or under a dimming, is not pressed; where none can be
/// reached, the key does nothing. A key that the object with the focus takes, as a text field does, presses nothing.
class PressedByKey final : public Component {
public:
    static void Describe(TypeBuilder<PressedByKey>& type);

    const std::vector<Key>& Keys() const { return _keys; }
    void SetKeys(std::vector<Key> keys) { _keys = std::move(keys); }

    /// Presses the object that the key is for now, if any. True if it pressed one.
    static bool Press(Key key);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Where a tap would land, if a tap there would reach this object.
    std::optional<Vec2> ReachablePlace() const;
    void Tap(Vec2 place);

    std::vector<Key> _keys;
};

} // namespace Quill::Engine
