#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Quill::Engine {

/// Lets a key press its object as a tap in its middle does: the back key a screen's close or back button, Enter a
/// window's confirmation. The one button that ends a window of one button, its OK, Continue or Collect, takes both:
/// whichever a player reaches for, the window has no other way on, and one rule for every such window keeps a key from
/// doing on one what it does not on the next. A key presses one object at most, the front-most of those that it presses
/// which a tap could reach where they are, so that a screen under another, or under a dimming, is not pressed; where
/// none can be reached, the key does nothing. A key that the object with the focus takes, as a text field does, presses
/// nothing. The event system presses the object a frame after the key, and only if it still stands where it stood, as a
/// tap on a screen that slides or grows in clicks nothing.
class PressedByKey final : public Component {
public:
    static void Describe(TypeBuilder<PressedByKey>& type);

    const std::vector<Key>& Keys() const { return _keys; }
    void SetKeys(std::vector<Key> keys) { _keys = std::move(keys); }
    /// Whether it is the one button that ends its window, which the back key and Enter both press.
    bool EndsWindow() const { return _endsWindow; }
    void SetEndsWindow(bool endsWindow) { _endsWindow = endsWindow; }
    bool TakesKey(Key key) const;

    /// The object that the key is for now; none where no object that it presses can be reached.
    static Handle<PressedByKey> Find(Key key);
    /// Presses it as a tap in its middle does, if a tap there still reaches it. True if it did.
    bool Press();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Where a tap would land, if a tap there would reach this object.
    std::optional<Vec2> ReachablePlace() const;
    void Tap(Vec2 place);

    std::vector<Key> _keys;
    bool _endsWindow = false;
};

} // namespace Quill::Engine
