#pragma once

#include "FW2/Core/Config/Abilities/AbilityDefinition.h"
#include "FW2/Core/Save/Skins/SkinnableSaveData.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// What patrons, workers and keepers share: skins, and abilities, which each kind offers under its own name.
///
/// As with skins, an ability that is both a default and auto-acquired is *innate*: it is owned without a record.
template <class TSkin, class TLoadout, class TAbility>
class CharacterSaveData : public SkinnableSaveData<AcquirableResourceData, TSkin, TLoadout> {
    using Skinnable = SkinnableSaveData<AcquirableResourceData, TSkin, TLoadout>;

protected:
    using Skinnable::Skinnable;

    bool Owns(const Ref<IAbilityDefinition>& ability) const {
        return _abilities.HasData(ability->Key()) || IsInnateAbility(ability);
    }

    /// For an innate ability, a record that is not kept.
    bool TryGetOwned(const Ref<IAbilityDefinition>& ability, Ref<TAbility>& record) const {
        if (!_abilities.TryGetData(ability->Key(), record) && IsInnateAbility(ability)) {
            record = New<TAbility>(ability, &IAcquisitionChannel::Default);
        }
        return static_cast<bool>(record);
    }

    bool TryAcquire(const Ref<IAbilityDefinition>& ability, const IAcquisitionChannel* channel, Ref<TAbility>& record) {
        record = Owns(ability) ? nullptr : New<TAbility>(ability, channel);
        return record && this->TryAddRecord(_abilities, record);
    }

    template <class TDefinition>
    void AcquireFreeAbilities(const std::vector<Ref<TDefinition>>& abilities) {
        for (const Ref<TDefinition>& ability : abilities) {
            if (Ref<TAbility> record; ability->AutoAcquire()) {
                TryAcquire(ability, &IAcquisitionChannel::Default, record);
            }
        }
    }

    bool TryEquip(const Ref<IAbilityDefinition>& ability, int maxEquipped, Ref<TAbility>& record) {
        this->CreateLoadoutIfNeeded();
        const Ref<TLoadout> loadout = this->Loadout();
        if (loadout->EquippedCount() < maxEquipped && TryGetOwned(ability, record) &&
            loadout->TryEquip(record->Key())) {
            return true;
        }
        record = nullptr;
        return false;
    }

    bool TryUnequip(const Ref<IAbilityDefinition>& ability) {
        return this->Loadout() && this->Loadout()->TryUnequip(ability->Key());
    }

    /// False until something was equipped. Innate abilities have no record, and are left out.
    bool TryGetEquipped(std::vector<Ref<TAbility>>& records) const {
        records.clear();
        if (!this->Loadout() || !this->Loadout()->HasEverEquipped()) {
            return false;
        }
        for (const std::string& key : this->Loadout()->EquippedKeys()) {
            if (const Ref<TAbility> record = _abilities.GetData(key)) {
                records.push_back(record);
            }
        }
        return true;
    }

    /// The same among the config's abilities, except that its defaults count until something was equipped.
    template <class TDefinition>
    bool TryGetEquippedAmong(const std::vector<Ref<TDefinition>>& abilities,
                             std::vector<Ref<TDefinition>>& equipped) const {
        std::vector<Ref<TAbility>> records;
        if (!TryGetEquipped(records)) {
            equipped = DefaultAbilitiesAmong(abilities);
            return true;
        }
        equipped.clear();
        for (const Ref<TAbility>& record : records) {
            if (Ref<TDefinition> ability; TryGetAbilityAmong(abilities, record->Key(), ability)) {
                equipped.push_back(ability);
            }
        }
        return !equipped.empty();
    }

    void ForEachChild(const ChildVisitor& visit) const override {
        visit(_abilities);
        Skinnable::ForEachChild(visit);
    }

    KeyedList<TAbility> _abilities;

private:
    static bool IsInnateAbility(const Ref<IAbilityDefinition>& ability) {
        return ability->IsDefault() && ability->AutoAcquire();
    }

    Ref<ISkinData> EquipSkin(const Ref<ISkinConfig>& skin) final {
        if (!ISkinnableSaveData::IsInnate(skin)) {
            return ISkinnableSaveData::EquipSkin(skin);
        }
        this->Wear(skin->Key());
        return New<TSkin>(skin, &IAcquisitionChannel::Default);
    }
};

} // namespace Quill::FW2
