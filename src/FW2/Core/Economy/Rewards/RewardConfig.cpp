#include "FW2/Core/Economy/Rewards/RewardConfig.h"

#include "Engine/Core/Errors.h"

namespace Quill::FW2 {

std::string IRewardConfig::DisplayType() const {
    const Ref<IRewardable> content = Content();
    if (!content) {
        return "Missing Reward Content";
    }
    return LocalizedContentName().value_or(content->GetType().Name());
}

bool IRewardConfig::TryGetAssetForType(SkinAssetType assetType, AssetReference& reference) const {
    reference = GetAssetForType(assetType);
    return reference.IsSet();
}

std::optional<std::string> IRewardConfig::LocalizedContentName() const {
    const Ref<IHasLocalizedNames> names = UntypedContent().As<IHasLocalizedNames>();
    if (!names) {
        return std::nullopt;
    }
    const LocalizedString& name = names->ShortName().IsEmpty() ? names->FullName() : names->ShortName();
    if (name.IsEmpty()) {
        return std::nullopt;
    }
    try {
        return name.GetLocalizedString();
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace Quill::FW2
