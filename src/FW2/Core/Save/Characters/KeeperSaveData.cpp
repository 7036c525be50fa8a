/*
 * Builds keeper records, names their saved fields and offers the shared ability rules of
 * `CharacterSaveData` under the name of talents. A new keeper gets its free skins and talents from
 * its config in the constructor. The other methods pass their arguments on, adding the limit or
 * the list of talents from the definition's config where the rule needs it.
 */
#include "FW2/Core/Save/Characters/KeeperSaveData.h"

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Keepers/KeeperCatalog.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(KeeperSkinData, SkinData);
QUILL_REGISTER(KeeperTalentData, AcquirableResourceData);
QUILL_REGISTER(KeeperLoadoutData, CharacterLoadoutData);
// Names `AcquirableResourceData` and not the direct base, which is an instance of a template.
QUILL_REGISTER(KeeperSaveData, AcquirableResourceData);

// The equipped keys are held by the base class, and each kind of character saves them under its
// own word.
void KeeperLoadoutData::Describe(TypeBuilder<KeeperLoadoutData>& type) {
    KeyTable(type).Row<&KeeperLoadoutData::_equippedKeys>("talents");
}

// The word "talents" stands here for the records that are owned; the equipped keys use it too, but
// inside the loadout.
void KeeperSaveData::Describe(TypeBuilder<KeeperSaveData>& type) {
    KeyTable(type)
        .Row<&KeeperSaveData::_skins>("skins")
        .Row<&KeeperSaveData::_abilities>("talents")
        .Row<&KeeperSaveData::_loadout>("loadout");
}

KeeperSaveData::KeeperSaveData(const Ref<IGameProgressionConfig>& /*progression*/,
                               const Ref<IKeeperDefinition>& definition, const IAcquisitionChannel* channel)
    : CharacterSaveData(definition, channel) {
    // Without a config the keeper is still valid, only with no free skins or talents.
    if (const Ref<KeeperConfig> config = definition->Config()) {
        AcquireFreeSkins(config);
        // Of three talents, one default and auto-acquired, one only auto-acquired and one neither,
        // just the second gets a record. The first is innate and is owned without one.
        AcquireFreeAbilities(config->Talents());
    }
}

bool KeeperSaveData::HasTalent(const Ref<IKeeperTalentDefinition>& talent) const {
    return Owns(talent);
}

bool KeeperSaveData::TryGetTalent(const Ref<IKeeperTalentDefinition>& talent,
                                  Ref<IKeeperTalentData>& talentData) const {
    return TryGetOwned(talent, talentData);
}

bool KeeperSaveData::TryAcquireTalent(const Ref<IKeeperTalentDefinition>& talent, const IAcquisitionChannel* channel,
                                      Ref<IKeeperTalentData>& talentData) {
    return TryAcquire(talent, channel, talentData);
}

bool KeeperSaveData::TryEquipTalent(const Ref<IKeeperDefinition>& definition,
                                    const Ref<IKeeperTalentDefinition>& talent, Ref<IKeeperTalentData>& talentData) {
    // The definition must have a config here. With a limit of 3 and three talents equipped, 3 < 3
    // fails and `talentData` comes back empty.
    return TryEquip(talent, definition->Config()->MaxEquippedTalents(), talentData);
}

bool KeeperSaveData::TryRemoveTalent(const Ref<IKeeperDefinition>& /*definition*/,
                                     const Ref<IKeeperTalentDefinition>& talent) {
    return TryUnequip(talent);
}

bool KeeperSaveData::TryGetEquippedTalents(std::vector<Ref<IKeeperTalentData>>& talents) const {
    return TryGetEquipped(talents);
}

bool KeeperSaveData::TryGetEquippedTalents(const Ref<IKeeperDefinition>& definition,
                                           std::vector<Ref<IKeeperTalentDefinition>>& talents) const {
    // Until something was equipped this gives the config's defaults and true; afterwards it is
    // false when no equipped talent is found.
    return TryGetEquippedAmong(definition->Config()->Talents(), talents);
}

} // namespace Quill::FW2
