/*
 * Offers the mask to whatever reads the IMaskShape roster while it is enabled. ActsOn limits which
 * components it affects, and DrawShape builds its mesh afresh on each call.
 */
#include "Engine/Graphics/Sprites/SpriteMask.h"

#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(SpriteMask, Component);

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
    type.Field<&SpriteMask::_sprite>("sprite")
        .Method<&SpriteMask::SetSprite>("SetSprite")
        .Shorthand(ExpandSpriteShorthand);
}

void SpriteMask::OnEnable() {
    Roster<IMaskShape>::Join(*this);
}

void SpriteMask::OnDisable() {
    Roster<IMaskShape>::Leave(*this);
}

bool SpriteMask::ActsOn(const Component& masked) const {
    // Disabled groups are passed over. The first active one settles the answer, and without any
    // the mask acts on everything.
    for (const Handle<SortingGroup>& group : GetComponentsInParent<SortingGroup>()) {
        if (group->IsActiveAndEnabled()) {
            return masked.GetObject()->IsChildOf(group->GetObject());
        }
    }
    return true;
}

void SpriteMask::DrawShape(DrawContext& context) const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    Mesh shape;
    if (_sprite && rectangle) {
        // Border pixels take one unit each until they no longer fit: borders of 10 and 10 across a
        // width of 15 shrink to 7.5 each.
        _sprite->AddSlicedTo(shape, rectangle->LocalRect(), 1.0f);
    } else if (_sprite) {
        _sprite->AddTo(shape, _sprite->Bounds());
    } else if (rectangle) {
        shape.AddRect(rectangle->LocalRect());
    }
    context.Draw(shape, GetTransform()->LocalToWorld());
}

} // namespace Quill::Engine
