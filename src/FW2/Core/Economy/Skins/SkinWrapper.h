#pragma once

#include "FW2/Core/Economy/Skins/SkinConfig.h"

#include <string>

namespace Quill::FW2 {

/// Lets a skin stand in for a skin of another kind; all but its assets are the wrapped skin's.
class SkinWrapper : public ISkinConfig {
public:
    explicit SkinWrapper(Ref<ISkinConfig> wrapped) : _wrapped(std::move(wrapped)) {}

    const Ref<ISkinConfig>& Wrapped() const { return _wrapped; }
    void SetWrapped(Ref<ISkinConfig> wrapped) { _wrapped = std::move(wrapped); }

    std::string Key() const override { return _wrapped->Key(); }
    void SetKey(std::string key) override { _wrapped->SetKey(std::move(key)); }
    const LocalizedString& FullName() const override { return _wrapped->FullName(); }
    const LocalizedString& ShortName() const override { return _wrapped->ShortName(); }
    std::string ListElementLabel() const override { return _wrapped->ListElementLabel(); }
    const LocalizedString& AcquisitionHint() const override { return _wrapped->AcquisitionHint(); }
    const TagList& Tags() const override { return _wrapped->Tags(); }
    bool IsDefault() const override { return _wrapped->IsDefault(); }

private:
    Ref<ISkinConfig> _wrapped;
};

/// Answers for `TTarget` asset types by asking the wrapped skin for the `TSource` type that each converts to.
template <class TTarget, class TSource>
class SkinWrapperOf final : public SkinWrapper {
public:
    using SkinWrapper::SkinWrapper;

    const AssetReference* FindAsset(const IAssetType& assetType) const override {
        const auto* asked = dynamic_cast<const Constants::AssetType<TTarget>*>(&assetType);
        TSource converted{};
        if (!asked || !Constants::Convert(asked->Value(), converted)) {
            return nullptr;
        }
        return Wrapped()->FindAsset(Constants::ToAssetType(converted));
    }
};

} // namespace Quill::FW2
