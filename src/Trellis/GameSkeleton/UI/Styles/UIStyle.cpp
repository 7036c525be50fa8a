#include "Trellis/GameSkeleton/UI/Styles/UIStyle.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIStyleAssetBase, UIAsset);
QUILL_REGISTER(UIStyleLibrary, UIAsset);

bool UIStyleLibrary::TryGetStyleWithIdentifier(std::string_view /*styleIdentifier*/, Handle<IUIStyle>& style) const {
    style = nullptr;
    return false;
}

} // namespace Quill::Trellis
