#pragma once

#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::FW2 {

/// Which skin a character or a furnishing wears, and which of its skins the player has switched off.
class SkinnableLoadoutData : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<SkinnableLoadoutData>& type);

    /// "default" stands for the config's default skin, whatever its key.
    std::string EquippedSkin() const { return _equippedSkin.value_or(""); }
    void SetEquippedSkin(std::string skinKey) { Change(_equippedSkin, std::move(skinKey)); }
    bool RandomizeSkin() const { return _randomizeSkin; }
    void SetRandomizeSkin(bool randomize) { Change(_randomizeSkin, randomize); }

    /// A skin that is switched off can still be acquired and worn.
    bool IsSkinEnabled(std::string_view skinKey) const;
    /// Makes the save dirty even when nothing changes.
    void SetSkinEnabled(std::string_view skinKey, bool enabled);

    const SavedTextList& DisabledSkins() const { return _disabledSkins; }
    /// Only stores the list: `IsSkinEnabled` follows it from the next load on.
    void SetDisabledSkins(SavedTextList skinKeys) { _disabledSkins = std::move(skinKeys); }
    const OrderedSet<std::string>& RuntimeDisabledSkins() const { return _runtimeDisabledSkins; }

private:
    void OnFieldsReplaced() override;

    SavedText _equippedSkin = Constants::DefaultSkinKey;
    bool _randomizeSkin = false;
    SavedTextList _disabledSkins;
    OrderedSet<std::string> _runtimeDisabledSkins;
};

using ISkinnableLoadoutData = SkinnableLoadoutData;

/// A character's loadout, which also holds the keys of its equipped perks, abilities or talents. The limit on their
/// number is its owner's business.
class CharacterLoadoutData : public SkinnableLoadoutData {
public:
    /// Until then, the character goes by its config's defaults.
    bool HasEverEquipped() const { return _equippedKeys.has_value(); }
    /// In the order they were equipped.
    std::vector<std::string> EquippedKeys() const;
    int EquippedCount() const;
    bool HasEquipped(std::string_view key) const;
    bool TryEquip(std::string_view key);
    bool TryUnequip(std::string_view key);

protected:
    SavedTextList _equippedKeys;
};

} // namespace Quill::FW2
