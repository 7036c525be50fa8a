#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerConfig.h"
#include "FW2/Core/Economy/Skins/SkinWrapper.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

#include <optional>

namespace Quill::FW2 {

/// A container that shows its content's skins as its own, so that a view asks every reward for its icon alike.
class SkinnableContainer : public ContentContainerConfig, public ISkinnableConfig {
public:
    /// Wrapped once, as soon as there is content with skins. Until then there are none.
    SkinList Skins() const override;

private:
    /// Empty for a skin of another enumeration than the content's kind uses.
    virtual Ref<ISkinConfig> CreateSkinWrapper(const Ref<ISkinConfig>& skin) const = 0;

    mutable std::optional<SkinList> _skins;
};

/// A skinnable container in the role `TRole`, whose content has skins over `TSourceAssetType`.
template <class TContent, class TRole, class TSourceAssetType>
class SkinnableContainerOf : public ContentContainerConfigOf<TContent, TRole> {
public:
    static void Describe(TypeBuilder<SkinnableContainerOf>& type) {
        type.template Base<ContentContainerConfigOf<TContent, TRole>>();
    }

private:
    Ref<ISkinConfig> CreateSkinWrapper(const Ref<ISkinConfig>& skin) const override {
        if (!skin.Is<SkinConfig<TSourceAssetType>>()) {
            return nullptr;
        }
        return New<SkinWrapperOf<typename TRole::SkinAssetType, TSourceAssetType>>(skin);
    }
};

} // namespace Quill::FW2
