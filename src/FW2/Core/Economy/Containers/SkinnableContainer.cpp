/*
 * Builds a container's skin list on demand by wrapping the skins of its content.
 */
#include "FW2/Core/Economy/Containers/SkinnableContainer.h"

namespace Quill::FW2 {

SkinList SkinnableContainer::Skins() const {
    if (_skins) {
        return *_skins;
    }
    const Ref<ISkinnableConfig> content = UntypedContent().As<ISkinnableConfig>();
    if (!content) {
        return {};
    }
    // Set before the loop, so content without usable skins caches an empty list, while missing
    // content caches nothing.
    _skins.emplace();
    for (const Ref<ISkinConfig>& skin : content->Skins()) {
        if (const Ref<ISkinConfig> wrapper = CreateSkinWrapper(skin)) {
            _skins->push_back(wrapper);
        }
    }
    return *_skins;
}

} // namespace Quill::FW2
