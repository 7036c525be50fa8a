/*
 * Places the content root at the anchored position of the hide transform on the first frame, and
 * leaves it alone if either of them is unset.
 */
#include "FW2/Core/InLevel/Hud/ShopHUD.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopHUD, BaseBehaviour);

void ShopHUD::Describe(TypeBuilder<ShopHUD>& type) {
    type.Field<&ShopHUD::_contentRoot>("contentRoot").Field<&ShopHUD::_hideTransform>("hideTransform");
}

void ShopHUD::OnFirstFrame() {
    if (_contentRoot && _hideTransform) {
        _contentRoot->SetAnchoredPosition(_hideTransform->AnchoredPosition());
    }
}

} // namespace Quill::FW2
