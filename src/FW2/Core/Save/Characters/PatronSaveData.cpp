/*
 * Builds patron records and gives them their levels, tokens, loyalty and perks. Tokens and loyalty
 * are both countable resources in one list: tokens pay for levels, and loyalty is kept for the
 * resource that a chapter's config names. Perks follow the shared ability rules of
 * `CharacterSaveData`, with the limit and the choice read from the patron's config. Levelling up
 * is split into steps, as `CanLevelUp` gives the price and `PayForLevel` takes it, and neither of
 * them changes the level.
 */
#include "FW2/Core/Save/Characters/PatronSaveData.h"

#include "Engine/Core/Numeric.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"
#include "FW2/Core/Save/Resources/ResourceDataUtility.h"

namespace Quill::FW2 {

namespace {

// The chapter must have a config. Every loyalty method goes through here, so chapters that name
// the same resource share one value.
Ref<IResourceDefinition> LoyaltyOf(const Ref<IChapterDefinition>& chapter) {
    return chapter->Config()->PatronLoyalty();
}

} // namespace

QUILL_REGISTER(PatronResourceData, ConsumableResourceData);
QUILL_REGISTER(PatronTokenData, PatronResourceData);
QUILL_REGISTER(PatronLoyaltyData, CountableResourceData);
QUILL_REGISTER(PatronSkinData, SkinData);
QUILL_REGISTER(PatronPerkData, AcquirableResourceData);
QUILL_REGISTER(PatronLoadoutData, CharacterLoadoutData);
QUILL_REGISTER(PatronSaveData, AcquirableResourceData);

// Perks are the patron's word for abilities, so the shared field of equipped keys is saved under
// it.
void PatronLoadoutData::Describe(TypeBuilder<PatronLoadoutData>& type) {
    KeyTable(type).Row<&PatronLoadoutData::_equippedKeys>("perks");
}

// The members inherited as protected have to be named through `PatronSaveData`, or the pointers to
// them do not compile.
void PatronSaveData::Describe(TypeBuilder<PatronSaveData>& type) {
    KeyTable(type)
        .Row<&PatronSaveData::_level>("level")
        .Row<&PatronSaveData::_resources>("resources")
        .Row<&PatronSaveData::_skins>("skins")
        .Row<&PatronSaveData::_abilities>("perks")
        .Row<&PatronSaveData::_loadout>("loadout");
}

// The list of resources is given its union of record types at once, since
// `LevelledCharacterSaveData` has no constructor without it.
PatronSaveData::PatronSaveData() : LevelledCharacterSaveData(PatronResourceUnion()) {}

// Starts from the default constructor, so the key and the channel are set here and not by the
// base.
PatronSaveData::PatronSaveData(const Ref<IGameProgressionConfig>& progression,
                               const Ref<IPatronDefinitionBridge>& definition, const IAcquisitionChannel* channel)
    : PatronSaveData() {
    SetKey(definition->Key());
    // With a range of 1 to 50, a starting level of 0 becomes 1 and one of 60 becomes 50. Level 0
    // for a patron only met is therefore set from outside, after construction.
    SetLevel(
        ClampLowerFirst(definition->StartingLevel(), progression->MinPatronLevel(), progression->MaxPatronLevel()));
    SetAcquisitionChannel(channel);
    // The config is optional: without one the patron keeps its key, level and channel but gets no
    // starting content.
    if (const Ref<PatronConfig> config = definition->Config()) {
        AddStartingContent(config);
        AcquireFreeAbilities(config->Perks());
    }
}

// A level above the maximum counts as the maximum too, for instance when the config's limit is
// lower than the saved level.
bool PatronSaveData::IsMaxLevel(const Ref<IGameProgressionConfig>& progression) const {
    return _level >= progression->MaxPatronLevel();
}

// Gives the price of the next level and says whether the tokens cover it. At level 3 with a price
// of 20 for level 4, 20 tokens give true; 19 give false, with `requiredAmount` still at 20.
bool PatronSaveData::CanLevelUp(const Ref<IGameProgressionConfig>& progression, int& requiredAmount) {
    // The order matters: the progression is asked for a price only once the level is known to be
    // within range. With a minimum of 1, a patron at level 0 stops here and cannot buy its way to
    // level 1.
    if (IsMaxLevel(progression) || _level < progression->MinPatronLevel() ||
        !progression->TryGetRequiredPatronTokens(_level + 1, requiredAmount)) {
        // A price of 0 together with false means that no level is for sale, not that it is free.
        requiredAmount = 0;
        return false;
    }
    return CurrentTokens() >= requiredAmount;
}

bool PatronSaveData::PayForLevel(const Ref<IGameProgressionConfig>& /*progression*/, int amount) {
    return ConsumeTokens(amount);
}

// False when the patron has no token record, which is tested before it is dereferenced.
bool PatronSaveData::ConsumeTokens(int quantity) {
    return Tokens() && ResourceDataUtility::ConsumeResource(*Tokens(), quantity);
}

int PatronSaveData::ConsumeAllTokens() {
    // Read before consuming, because the amount has to be what was there and not what is left.
    const int held = CurrentTokens();
    ConsumeTokens(held);
    return held;
}

bool PatronSaveData::TryGetTokens(const Ref<IPatronTokenDefinition>& definition, Ref<IPatronTokenData>& tokens) const {
    return TryGetResource(definition, tokens);
}

// Tells whether the record is there afterwards, not whether this call made it.
bool PatronSaveData::TryInitializeTokensIfNotExists(const Ref<IPatronTokenDefinition>& definition,
                                                    Ref<IPatronTokenData>& tokens) {
    AddResource(definition);
    return TryGetTokens(definition, tokens);
}

int PatronSaveData::SetCurrentTokens(const Ref<IPatronTokenDefinition>& definition, int value) {
    return SetResource(definition, value);
}

int PatronSaveData::ModifyCurrentTokens(const Ref<IPatronTokenDefinition>& definition, int modification) {
    return ModifyResource(definition, modification);
}

bool PatronSaveData::TryGetLoyaltyForChapter(const Ref<IChapterDefinition>& chapter,
                                             Ref<IPatronLoyaltyData>& loyalty) const {
    return TryGetResource(LoyaltyOf(chapter), loyalty);
}

// The record is looked up again after adding, so the caller gets the one that the list holds.
bool PatronSaveData::TryInitializeLoyaltyIfNotExists(const Ref<IChapterDefinition>& chapter,
                                                     Ref<IPatronLoyaltyData>& loyalty) {
    AddResource(LoyaltyOf(chapter));
    return TryGetLoyaltyForChapter(chapter, loyalty);
}

// Without a record the answer is the resource's starting quantity, and no record is made. With a
// start of 5, a patron without a record reads 5, while one whose record has dropped to 0 reads 0.
// On a miss the chapter must name a loyalty resource.
int PatronSaveData::GetLoyaltyValueForChapter(const Ref<IChapterDefinition>& chapter) const {
    Ref<IPatronLoyaltyData> loyalty;
    return TryGetLoyaltyForChapter(chapter, loyalty) ? loyalty->Quantity() : LoyaltyOf(chapter)->StartingQuantity();
}

int PatronSaveData::SetLoyaltyForChapter(const Ref<IChapterDefinition>& chapter, int value) {
    return SetResource(LoyaltyOf(chapter), value);
}

int PatronSaveData::ModifyLoyaltyForChapter(const Ref<IChapterDefinition>& chapter, int modification) {
    return ModifyResource(LoyaltyOf(chapter), modification);
}

bool PatronSaveData::HasPerk(const Ref<IPatronPerkDefinition>& perk) const {
    return Owns(perk);
}

bool PatronSaveData::TryGetPerk(const Ref<IPatronPerkDefinition>& perk, Ref<IPatronPerkData>& perkData) const {
    return TryGetOwned(perk, perkData);
}

bool PatronSaveData::TryAcquirePerk(const Ref<IPatronPerkDefinition>& perk, const IAcquisitionChannel* channel,
                                    Ref<IPatronPerkData>& perkData) {
    return TryAcquire(perk, channel, perkData);
}

bool PatronSaveData::TryEquipPerk(const Ref<IPatronDefinitionBridge>& definition,
                                  const Ref<IPatronPerkDefinition>& perk, Ref<IPatronPerkData>& perkData) {
    // The patron's config is needed for the limit, so unlike in the constructor it must exist.
    return TryEquip(perk, definition->Config()->MaxEquippedPerks(), perkData);
}

bool PatronSaveData::TryRemovePerk(const Ref<IPatronDefinitionBridge>& /*definition*/,
                                   const Ref<IPatronPerkDefinition>& perk) {
    return TryUnequip(perk);
}

// False means that nothing was ever equipped; true may come with an empty list.
bool PatronSaveData::TryGetEquippedPerks(std::vector<Ref<IPatronPerkData>>& perks) const {
    return TryGetEquipped(perks);
}

bool PatronSaveData::TryGetEquippedPerks(const Ref<IPatronDefinitionBridge>& definition,
                                         std::vector<Ref<IPatronPerkDefinition>>& perks) const {
    return TryGetEquippedAmong(definition->Config()->Perks(), perks);
}

std::span<const ResourceKind> PatronSaveData::ResourceKinds() const {
    // Static, because the span that is returned only points at the array and would otherwise
    // outlive it.
    static constexpr ResourceKind kinds[] = {
        ResourceKind::Of<IPatronTokenDefinition, PatronTokenData>(),
        ResourceKind::Of<IPatronLoyaltyDefinition, PatronLoyaltyData>(),
    };
    return kinds;
}

// Makes the token record without needing a definition, under the fixed key. Later calls find it
// and add nothing.
Ref<IPatronTokenData> PatronSaveData::InitializedTokens() {
    if (!Tokens()) {
        const Ref<PatronTokenData> tokens = New<PatronTokenData>();
        // The key has to be set before `TryAdd`, since the list finds its records by key.
        tokens->SetKey(Constants::PatronTokenResourceKey);
        TryAdd(tokens);
    }
    return Tokens();
}

// Lists the same two record types as `ResourceKinds`, so a new kind of patron resource belongs in
// both.
const RecordUnion& PatronResourceUnion() {
    // Built at the first call and shared by all patron records, so it is ready even for one made
    // during static initialization.
    static const RecordUnion cases("IPatronResourceData", {
                                                              RecordUnion::Of<PatronTokenData>(0),
                                                              RecordUnion::Of<PatronLoyaltyData>(1),
                                                          });
    return cases;
}

} // namespace Quill::FW2
