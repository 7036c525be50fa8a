/*
 * Multiplies the alpha of every coloured component on and below its object by one factor.
 * `SetAlpha` gathers the components anew each time, and `Fade` keeps each one's own alpha apart
 * from the faded one it wrote.
 */
#include "Engine/Animation/Properties/FadeGroup.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(FadeGroup, Component);

void FadeGroup::Describe(TypeBuilder<FadeGroup>& type) {
    type.Field<&FadeGroup::_alpha>("alpha").Method<&FadeGroup::SetAlpha>("SetAlpha");
}

void FadeGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    std::erase_if(_members, [](const auto& entry) { return !entry.first; });
    for (const Handle<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        const auto [entry, isNew] = _members.try_emplace(component);
        if (isNew) {
            // A component without a colour is remembered with an empty property, so it is not
            // searched again.
            entry->second.color = AnimatedProperty::OfComponent(*component, "color").value_or(AnimatedProperty());
        }
        Fade(entry->second);
    }
}

void FadeGroup::OnAwake() {
    if (_alpha != 1.0f) {
        SetAlpha(_alpha);
    }
}

void FadeGroup::Fade(Member& member) const {
    if (!member.color) {
        return;
    }
    PropertyValue color = member.color.Read();
    std::optional<float>& alpha = color.channels.back();
    // An alpha that somebody else has set is the member's own from now on.
    if (alpha != member.fadedAlpha) {
        member.ownAlpha = *alpha;
    }
    // An own alpha of 0.8 under a group of 0.5 is written as 0.4; back at 1, the 0.4 is recognised
    // and 0.8 returns.
    alpha = member.ownAlpha * _alpha;
    member.fadedAlpha = alpha;
    member.color.Write(color);
}

} // namespace Quill::Engine
