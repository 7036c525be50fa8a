/*
 * Sets the plate's text and colour before the first wait, so they are in place while the sprites
 * still load; a label or background that is not bound is skipped.
 */
#include "FW2/Core/Onboarding/Dialogue/NameTag.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSprites.h"

namespace Quill::FW2 {

QUILL_REGISTER(NameTag, Component);

void NameTag::Describe(TypeBuilder<NameTag>& type) {
    type.Field<&NameTag::_name>("name").Field<&NameTag::_background>("background");
}

Task<> NameTag::Initialize(std::string name, Color color) {
    if (_name) {
        _name->SetText(name);
    }
    if (_background) {
        _background->SetColor(color);
    }
    co_await LoadSpritesBelow(GetObject());
}

} // namespace Quill::FW2
