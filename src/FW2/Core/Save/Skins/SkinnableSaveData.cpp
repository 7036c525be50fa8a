/*
 * Holds the rules for acquiring, wearing and showing skins, while the derived class supplies the
 * records and the loadout. Acquiring ends in `AddSkin`. Equipping needs a record first, then
 * writes its key to the loadout through `Wear`. Showing goes the other way, from the loadout's key
 * to the record and on to the config.
 */
#include "FW2/Core/Save/Skins/SkinnableSaveData.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"

namespace Quill::FW2 {

namespace {

bool IsAutoAcquiredSkin(const Ref<ISkinConfig>& skin) {
    const Ref<PurchasableSkinMixIn> purchasable = skin.As<PurchasableSkinMixIn>();
    return purchasable && purchasable->AutoAcquire();
}

} // namespace

QUILL_REGISTER(SkinData, AcquirableResourceData);

void ISkinnableSaveData::RemoveSkin() {
    CreateLoadoutIfNeeded();
    SkinLoadout()->SetEquippedSkin(Constants::DefaultSkinKey);
    SkinLoadout()->SetDirty(true);
}

bool ISkinnableSaveData::IsInnate(const Ref<ISkinConfig>& skin) {
    // Both halves count: a default skin that is not auto-acquired still needs a record, and so
    // does an auto-acquired skin that is not the default.
    return skin->IsDefault() && IsAutoAcquiredSkin(skin);
}

void ISkinnableSaveData::AcquireFreeSkins(const Ref<ISkinnableConfig>& config) {
    if (!config) {
        return;
    }
    for (const Ref<ISkinConfig>& skin : config->Skins()) {
        if (IsAutoAcquiredSkin(skin)) {
            AcquireSkin(skin, &IAcquisitionChannel::Default);
        }
    }
}

Ref<ISkinData> ISkinnableSaveData::EquipSkin(std::string_view skinKey) {
    const Ref<ISkinData> skin = FindSkin(skinKey);
    // While skins are randomised `EquippedSkin` is null, so equipping the very key the loadout
    // already stores gets past this check and ends the randomising.
    if (!skin || skin == EquippedSkin()) {
        return nullptr;
    }
    Wear(skinKey);
    return skin;
}

void ISkinnableSaveData::Wear(std::string_view skinKey) {
    CreateLoadoutIfNeeded();
    const Ref<ISkinnableLoadoutData> loadout = SkinLoadout();
    loadout->SetEquippedSkin(std::string(skinKey));
    // If this stayed on, `EquippedSkin` would go on returning null for the skin just put on.
    loadout->SetRandomizeSkin(false);
    loadout->SetDirty(true);
}

Ref<ISkinData> ISkinnableSaveData::AcquireSkin(std::string_view skinKey, const IAcquisitionChannel* channel) {
    return skinKey == Constants::DefaultSkinKey ? nullptr : AddSkin(std::string(skinKey), channel);
}

Ref<ISkinData> ISkinnableSaveData::AcquireSkin(const Ref<ISkinConfig>& skin, const IAcquisitionChannel* channel) {
    return IsInnate(skin) ? nullptr : AcquireSkin(skin->Key(), channel);
}

Ref<ISkinData> ISkinnableSaveData::EquippedSkin() const {
    const Ref<ISkinnableLoadoutData> loadout = SkinLoadout();
    return loadout && !loadout->RandomizeSkin() ? FindSkin(loadout->EquippedSkin()) : nullptr;
}

Ref<ISkinConfig> ISkinnableSaveData::ShownSkin(const Ref<ISkinnableConfig>& config) const {
    const Ref<ISkinData> worn = EquippedSkin();
    // A worn skin that the config does not know falls back to the default, as does a randomised
    // one.
    const Ref<ISkinConfig> skin = worn ? config->GetSkin(worn->Key()) : nullptr;
    return skin ? skin : config->GetDefaultSkin();
}

} // namespace Quill::FW2
