#pragma once

#include "FW2/Core/Save/Characters/LevelledCharacterSaveData.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// Something that a patron holds and spends. The save has a case only for its subclass.
class PatronResourceData : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The tokens that buy a patron's levels.
class PatronTokenData final : public PatronResourceData {
public:
    using PatronResourceData::PatronResourceData;
};

/// A patron's loyalty to one chapter's venue.
class PatronLoyaltyData final : public CountableResourceData {
public:
    using CountableResourceData::CountableResourceData;
};

/// A skin acquired for a patron.
class PatronSkinData final : public SkinData {
public:
    using SkinData::SkinData;
};

/// A perk acquired for a patron.
class PatronPerkData final : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;
};

/// What a patron wears, and its equipped perks.
class PatronLoadoutData final : public CharacterLoadoutData {
public:
    static void Describe(TypeBuilder<PatronLoadoutData>& type);

    std::vector<std::string> EquippedPerks() const { return EquippedKeys(); }
    int EquippedPerksCount() const { return EquippedCount(); }
    void EquipPerk(std::string_view perkKey) { TryEquip(perkKey); }
    void EquipPerk(const Ref<IPatronPerkData>& perk) { TryEquip(perk->Key()); }
    void RemovePerk(std::string_view perkKey) { TryUnequip(perkKey); }
    void RemovePerk(const Ref<IPatronPerkData>& perk) { TryUnequip(perk->Key()); }
    bool HasEquippedPerk(std::string_view perkKey) const { return HasEquipped(perkKey); }
    bool HasEquippedPerk(const Ref<IPatronPerkData>& perk) const { return HasEquipped(perk->Key()); }
};

/// A patron that the player has met or acquired; `PatronDataUtility` tells which.
class PatronSaveData final : public LevelledCharacterSaveData<PatronSkinData, PatronLoadoutData, PatronPerkData> {
public:
    static void Describe(TypeBuilder<PatronSaveData>& type);

    PatronSaveData();
    PatronSaveData(const Ref<IGameProgressionConfig>& progression, const Ref<IPatronDefinitionBridge>& definition,
                   const IAcquisitionChannel* channel);

    bool IsMaxLevel(const Ref<IGameProgressionConfig>& progression) const override;
    bool CanLevelUp(const Ref<IGameProgressionConfig>& progression, int& requiredAmount) override;

    // These go by the record under the key "token". Without one the patron has no tokens, and a setter makes it.
    Ref<IPatronTokenData> Tokens() const { return GetResource<PatronTokenData>(Constants::PatronTokenResourceKey); }
    int CurrentTokens() const { return Tokens() ? Tokens()->Quantity() : 0; }
    void SetCurrentTokens(int quantity) { InitializedTokens()->SetQuantity(quantity); }
    int ConsumedTokens() const { return Tokens() ? Tokens()->Consumed() : 0; }
    void SetConsumedTokens(int quantity) { InitializedTokens()->SetConsumed(quantity); }
    int TotalAccumulatedTokens() const { return Tokens() ? Tokens()->Accumulated() : 0; }
    bool ConsumeTokens(int quantity);
    /// Says how many there were.
    int ConsumeAllTokens();

    // These go by the definition's key, and its maximum caps the tokens ever received.
    bool TryGetTokens(const Ref<IPatronTokenDefinition>& definition, Ref<IPatronTokenData>& tokens) const;
    bool TryInitializeTokensIfNotExists(const Ref<IPatronTokenDefinition>& definition, Ref<IPatronTokenData>& tokens);
    int SetCurrentTokens(const Ref<IPatronTokenDefinition>& definition, int value);
    int ModifyCurrentTokens(const Ref<IPatronTokenDefinition>& definition, int modification);

    bool TryGetLoyaltyForChapter(const Ref<IChapterDefinition>& chapter, Ref<IPatronLoyaltyData>& loyalty) const;
    bool TryInitializeLoyaltyIfNotExists(const Ref<IChapterDefinition>& chapter, Ref<IPatronLoyaltyData>& loyalty);
    /// The starting quantity while there is no record; makes none.
    int GetLoyaltyValueForChapter(const Ref<IChapterDefinition>& chapter) const;
    int SetLoyaltyForChapter(const Ref<IChapterDefinition>& chapter, int value);
    int ModifyLoyaltyForChapter(const Ref<IChapterDefinition>& chapter, int modification);

    // `CharacterSaveData` has the rules of these.
    const KeyedList<PatronPerkData>& Perks() const { return _abilities; }
    bool HasPerk(const Ref<IPatronPerkDefinition>& perk) const;
    bool TryGetPerk(const Ref<IPatronPerkDefinition>& perk, Ref<IPatronPerkData>& perkData) const;
    bool TryAcquirePerk(const Ref<IPatronPerkDefinition>& perk, const IAcquisitionChannel* channel,
                        Ref<IPatronPerkData>& perkData);
    bool TryEquipPerk(const Ref<IPatronDefinitionBridge>& definition, const Ref<IPatronPerkDefinition>& perk,
                      Ref<IPatronPerkData>& perkData);
    bool TryRemovePerk(const Ref<IPatronDefinitionBridge>& definition, const Ref<IPatronPerkDefinition>& perk);
    bool TryGetEquippedPerks(std::vector<Ref<IPatronPerkData>>& perks) const;
    bool TryGetEquippedPerks(const Ref<IPatronDefinitionBridge>& definition,
                             std::vector<Ref<IPatronPerkDefinition>>& perks) const;

protected:
    bool PayForLevel(const Ref<IGameProgressionConfig>& progression, int amount) override;
    void RaiseLevel() override { SetLevel(_level + 1); }

private:
    std::span<const ResourceKind> ResourceKinds() const override;
    Ref<IPatronTokenData> InitializedTokens();
};

using IHasChapterBasedPatronLoyalty = PatronSaveData;

/// The resources that a patron holds. A case's key is in the players' files: never change or reuse one.
const RecordUnion& PatronResourceUnion();

} // namespace Quill::FW2
