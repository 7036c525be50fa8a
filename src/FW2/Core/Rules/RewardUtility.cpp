/*
 * Credits rewards to the active save and works out what patron tokens are worth. Claiming a
 * definition unwraps its content and tries the inventory, then the season's coins, then the
 * chapter, stopping at the first that takes it. The inventory claim picks a helper by the
 * content's kind; a duplicate patron at the highest level comes back into it with the reward that
 * her tokens convert to. PreviewTokenConversion does the sum for showing and for crediting alike,
 * so the two agree.
 */
#include "FW2/Core/Rules/RewardUtility.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Prices/ConversionRates.h"
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Save/Resources/ResourceDataUtility.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Save/Triggers/GiftTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"

#include <cmath>

namespace Quill::FW2 {

void AddReward(RewardAmounts& rewards, const Ref<IRewardable>& reward, float amount) {
    // This check lets a caller pass on the result of a failed conversion as it is: its reward is
    // null, so it leaves no entry behind.
    if (reward) {
        rewards[reward] += amount;
    }
}

void AddRewards(RewardAmounts& rewards, const RewardAmounts& added) {
    for (const auto& [reward, amount] : added) {
        // Going through AddReward sums instead of overwriting: 2 of a reward in `rewards` and 3 of
        // it in `added` make 5.
        AddReward(rewards, reward, amount);
    }
}

} // namespace Quill::FW2

namespace Quill::FW2::RewardUtility {

namespace {

// Must match the key under which the save's triggers hold this record; if none is found there,
// ExtendInfiniteMana fails.
constexpr std::string_view InfiniteManaTriggerKey = "infinite_mana";

// Leads from a reward to the catalogs, which are searched by key. A reward that has no key gives
// an empty string and leaves the outcome to the lookup.
std::string KeyOf(const Ref<IRewardable>& rewardable) {
    const Ref<IHasKey> keyed = rewardable.As<IHasKey>();
    return keyed ? keyed->Key() : std::string();
}

// Reads the number that the Modify calls return: a negative one means that the change was refused.
// 0 is a success, so a plain test for non-zero would be wrong both ways, failing 0 and passing -1.
bool Succeeded(int quantityHeld) {
    return quantityHeld >= 0;
}

// Null when the definition's config is not a reward config; the inventory claim turns that down in
// its first check.
Ref<IRewardable> ContentOf(const Ref<IRewardDefinition>& definition) {
    const Ref<IRewardConfig> config = definition->UntypedConfig().As<IRewardConfig>();
    return config ? config->Content() : nullptr;
}

// Takes only the kinds that are kept in the inventory itself. A false for another kind is part of
// the normal path: it sends the claim of a definition on to the season and the chapter.
bool ClaimResource(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerSaveData>& playerData,
                   const Ref<IRewardable>& rewardable, int quantity) {
    Ref<ResourceDefinition> definition;
    // Swaps the reward for its definition in the catalog, which the kind tests below look at and
    // ModifyResource is given.
    if (!gameConfig->Content()->Resources()->TryGetDefinition(KeyOf(rewardable), definition)) {
        return false;
    }
    const Ref<IPlayerInventoryData>& inventory = playerData->Inventory();
    if (definition.Is<IEventTicketDefinition>() || definition.Is<IGemDefinition>() ||
        definition.Is<IPartyVoucherDefinition>() || definition.Is<IPrestigeMedalDefinition>()) {
        return Succeeded(inventory->ModifyResource(definition, quantity));
    }
    if (definition.Is<IManaDefinition>()) {
        // Only the mana that every chapter shares lives in the inventory; a chapter's own needs a chapter.
        const Ref<ManaDefinition>& universalMana = gameConfig->Content()->UniversalMana();
        // Mana of another key is left for the overload that takes a chapter, which credits the
        // chapter's own.
        if (!universalMana || universalMana->Key() != definition->Key()) {
            return false;
        }
        return Succeeded(inventory->ModifyResource(universalMana, quantity));
    }
    return false;
}

// Adds the pack once per unit: a quantity of 3 makes three calls to TryAddAsset, and a refusal
// ends the claim as failed. A quantity of 0 makes no call and still counts as claimed, as long as
// the catalog has the pack.
template <class TDefinition, class TCatalog>
bool ClaimPack(const Ref<TCatalog>& catalog, const Ref<IPlayerSaveData>& playerData, const Ref<IRewardable>& rewardable,
               int quantity) {
    Ref<TDefinition> pack;
    if (!catalog || !catalog->TryGetDefinition(KeyOf(rewardable), pack)) {
        return false;
    }
    for (int added = 0; added < quantity; ++added) {
        Ref<IUnpackableAssetData> asset;
        if (!playerData->Inventory()->TryAddAsset(pack, asset)) {
            return false;
        }
    }
    return true;
}

// Adds the duration to the time still left. At 12:00, with an end at 12:20, 30 minutes move the
// end to 12:50 and leave the start alone; with an end at 11:00, the start becomes 12:00 and the
// end 12:30.
bool ExtendInfiniteMana(const Ref<IPlayerSaveData>& playerData, const Ref<InfiniteManaConfig>& config) {
    Ref<IInfiniteManaTriggerData> trigger;
    if (!playerData->Triggers()->TryGetTrigger(InfiniteManaTriggerKey, trigger)) {
        return false;
    }
    const DateTime now = DateTime::UtcNow();
    // An end in the past must first be brought up to now. Otherwise 30 minutes added to an end one
    // hour ago would give a time that is already over.
    if (trigger->EndManaTime() <= now) {
        trigger->SetStartManaTime(now);
        trigger->SetEndManaTime(now);
    }
    trigger->SetEndManaTime(trigger->EndManaTime().AddMinutes(config->Duration()));
    return true;
}

/// The token that a duplicate patron brings, or null without one in the balance.
Ref<FriendshipTokenConfig::PatronTokenDefinition> DuplicateToken(const Ref<IGameConfig>& gameConfig) {
    const Ref<FriendshipTokenDefinition>& tokens = gameConfig->Balance()->DuplicatePatronTokenReward();
    return tokens && tokens->Config() ? tokens->Config()->PatronToken() : nullptr;
}

/// How many of `amount` tokens a patron's record takes, by its own rule for a maximum, leaving the record as it is.
int TokensTaken(const Ref<IPatronSaveData>& patronData, const Ref<IResourceDefinition>& token, int amount) {
    // Without a record of the token, a new one that is not attached to the patron takes its place,
    // so the sum below needs no second path.
    Ref<CountableResourceData> held;
    if (!patronData->TryGetResource(token, held)) {
        held = New<CountableResourceData>(token);
    }
    // Tested first because `held` can be of either type, and each type has its own rule for the
    // maximum.
    if (const Ref<ConsumableResourceData> consumable = held.As<ConsumableResourceData>()) {
        // The sum is made on a copy, so the player's record stays as it is. The result less the
        // quantity held is what was taken: with 95 held, a rule that stops at 100 takes 5 of 10
        // tokens.
        const Ref<ConsumableResourceData> scratch = New<ConsumableResourceData>();
        scratch->SetQuantity(consumable->Quantity());
        scratch->SetConsumed(consumable->Consumed());
        return ResourceDataUtility::ModifyConsumableResource(*scratch, token->MaxQuantity(), amount) -
               consumable->Quantity();
    }
    const Ref<CountableResourceData> scratch = New<CountableResourceData>();
    scratch->SetQuantity(held->Quantity());
    return ResourceDataUtility::ModifyCountableResource(*scratch, token->MaxQuantity(), amount) - held->Quantity();
}

} // namespace

// Calls a patron a duplicate on the same terms as ClaimPatron: a record, a channel other than
// Unacquired and a level of at least 1. Change the two together, or a screen will announce tokens
// that the claim does not give.
int PreviewDuplicatePatronTokens(const Ref<IRewardable>& patron) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    Ref<IPatronSaveData> patronData;
    // The order matters: TryGetPatron fills patronData, which the tests after it read.
    if (!patron.Is<PatronConfig>() || !GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !playerData ||
        !playerData->Inventory()->TryGetPatron(KeyOf(patron), patronData) ||
        patronData->AcquisitionChannel() == &IAcquisitionChannel::Unacquired || patronData->Level() < 1 ||
        patronData->IsMaxLevel(gameConfig->Progression())) {
        return 0;
    }
    const Ref<FriendshipTokenConfig::PatronTokenDefinition> token = DuplicateToken(gameConfig);
    // Starts from the token's StartingQuantity, the same amount that ClaimPatron adds, and cuts it
    // to what the record takes.
    return token ? TokensTaken(patronData, token, token->StartingQuantity()) : 0;
}

namespace {

// New patrons and duplicates below the highest level end at the same check, whether the inventory
// counts the patron as acquired. How many tokens her record took has no part in the result.
bool ClaimPatron(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerSaveData>& playerData,
                 const Ref<IRewardable>& rewardable, const IAcquisitionChannel* channel) {
    Ref<PatronDefinition> patron;
    if (!gameConfig->Content()->Patrons()->TryGetPatron(KeyOf(rewardable), patron)) {
        return false;
    }
    const Ref<IPlayerInventoryData>& inventory = playerData->Inventory();
    const Ref<GameProgressionConfig> progression = gameConfig->Progression();
    Ref<IPatronSaveData> patronData;
    // A record alone does not make a duplicate. A patron who is listed but unacquired, or at level
    // 0, gets no tokens and goes straight to the acquisition below.
    const bool isDuplicate = inventory->TryGetPatron(patron->Key(), patronData) &&
                             patronData->AcquisitionChannel() != &IAcquisitionChannel::Unacquired &&
                             patronData->Level() >= 1;
    if (isDuplicate) {
        const Ref<FriendshipTokenDefinition>& tokens = gameConfig->Balance()->DuplicatePatronTokenReward();
        const Ref<FriendshipTokenConfig::PatronTokenDefinition> token = tokens->Config()->PatronToken();
        const int amount = token->StartingQuantity();
        if (patronData->IsMaxLevel(progression)) {
            // A patron at its highest level has no use for tokens, so they are given as what they convert to.
            const Conversion conversion = PreviewTokenConversion(amount);
            // Goes back into the inventory claim under the same channel. The amount comes from
            // CeilToInt and is whole already, so truncating it only changes the type.
            return conversion.reward && TryClaim(conversion.reward, TruncateToInt(conversion.amount), channel);
        }
        patronData->ModifyCurrentTokens(token, amount);
    }
    Ref<IPatronSaveData> acquired;
    // `acquired` only receives the record. The result comes from the check after it, so a patron
    // the player already had counts as claimed too.
    PatronDataUtility::TryAcquirePatronIfNotAcquired(progression, inventory, patron, channel, acquired);
    return PatronDataUtility::IsPatronAcquired(inventory, patron);
}

// The steps that avatars, badges and titles share: find the definition by key, then hand it to
// `acquire`, whose answer is the result. A missing catalog or an unknown key fails without calling
// it.
template <class TDefinition, class TCatalog, class Acquire>
bool ClaimProfileItem(const Ref<TCatalog>& catalog, const Ref<IRewardable>& rewardable, Acquire acquire) {
    Ref<TDefinition> definition;
    if (!catalog || !catalog->TryGetDefinition(KeyOf(rewardable), definition)) {
        return false;
    }
    return acquire(definition);
}

// Gives the full quantity to each equipped worker and does not split it: 10 points with three
// workers equipped are 10 for each. With nobody equipped there is no one to credit, so the claim
// fails.
bool ClaimWorkerPP(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerSaveData>& playerData,
                   const Ref<IChapterSaveData>& chapterData, int quantity) {
    const Ref<IChapterLoadoutData> loadout = chapterData->Loadout();
    if (!loadout->HasEquippedWorkers()) {
        return false;
    }
    for (const std::string& workerKey : loadout->EquippedWorkers()) {
        Ref<IWorkerSaveData> worker;
        if (!playerData->Inventory()->TryGetWorker(workerKey, worker) ||
            !Succeeded(worker->ModifyResource(gameConfig->Progression()->WorkerPP(), quantity))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TryClaim(const Ref<IRewardDefinition>& definition, const Ref<ISeasonDefinition>& season,
              const Ref<IChapterDefinition>& chapter) {
    return TryClaim(definition, definition->RewardChannel(), season, chapter);
}

// A fame reward, for example, is turned down by the inventory, then by the season, which takes
// only coins, and is credited by the chapter. Without a season the chapter is not tried either.
bool TryClaim(const Ref<IRewardDefinition>& definition, const IAcquisitionChannel* channel,
              const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter) {
    const Ref<IRewardable> content = ContentOf(definition);
    // Each step reads the quantity anew, so a ranged reward draws for each.
    if (TryClaim(content, definition->Quantity(), channel)) {
        return true;
    }
    if (season && TryClaim(content, definition->Quantity(), channel, season)) {
        return true;
    }
    return season && chapter && TryClaim(content, definition->Quantity(), channel, season, chapter);
}

// Chooses by the reward's kind. The channel matters only to patrons, avatars, badges and titles,
// which are acquired; amounts and packs are added without it.
bool TryClaim(const Ref<IRewardable>& rewardable, int quantity, const IAcquisitionChannel* channel) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!rewardable || !GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !gameConfig || !playerData) {
        return false;
    }
    const Ref<GameContentConfig> content = gameConfig->Content();
    const Ref<IPlayerInventoryData>& inventory = playerData->Inventory();
    // Tested ahead of the general resources, as ClaimResource has no branch for player XP.
    if (rewardable.Is<IPlayerXPConfig>()) {
        return Succeeded(inventory->ModifyResource(gameConfig->Progression()->PlayerXP(), quantity));
    }
    if (rewardable.Is<IResourceConfig>()) {
        return ClaimResource(gameConfig, playerData, rewardable, quantity);
    }
    if (rewardable.Is<IRewardPackConfig>()) {
        return ClaimPack<RewardPackDefinition>(content->RewardPacks(), playerData, rewardable, quantity);
    }
    if (rewardable.Is<IResourcePackConfig>()) {
        return ClaimPack<ResourcePackDefinition>(content->ResourcePacks(), playerData, rewardable, quantity);
    }
    if (const Ref<InfiniteManaConfig> infiniteMana = rewardable.As<InfiniteManaConfig>()) {
        return ExtendInfiniteMana(playerData, infiniteMana);
    }
    if (rewardable.Is<IPatronConfigBridge>()) {
        return ClaimPatron(gameConfig, playerData, rewardable, channel);
    }
    if (rewardable.Is<IPlayerAvatarConfig>()) {
        return ClaimProfileItem<PlayerAvatarDefinition>(content->Avatars(), rewardable,
                                                        [&](const Ref<PlayerAvatarDefinition>& avatar) {
                                                            // TryAcquireAvatar needs somewhere to put the
                                                            // record, which is not read here. The lambda runs
                                                            // before ClaimProfileItem returns, so its captures
                                                            // by reference still hold; badges and titles work
                                                            // the same way.
                                                            Ref<IPlayerAvatarData> record;
                                                            return inventory->TryAcquireAvatar(avatar, channel, record);
                                                        });
    }
    if (rewardable.Is<IPlayerBadgeConfig>()) {
        return ClaimProfileItem<PlayerBadgeDefinition>(content->Badges(), rewardable,
                                                       [&](const Ref<PlayerBadgeDefinition>& badge) {
                                                           Ref<IPlayerBadgeData> record;
                                                           return inventory->TryAcquireBadge(badge, channel, record);
                                                       });
    }
    if (rewardable.Is<IPlayerTitleConfig>()) {
        return ClaimProfileItem<PlayerTitleDefinition>(content->Titles(), rewardable,
                                                       [&](const Ref<PlayerTitleDefinition>& title) {
                                                           Ref<IPlayerTitleData> record;
                                                           return inventory->TryAcquireTitle(title, channel, record);
                                                       });
    }
    return false;
}

bool TryClaim(const Ref<IRewardable>& rewardable, int quantity, const IAcquisitionChannel* /*channel*/,
              const Ref<ISeasonDefinition>& season) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!season || !GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !gameConfig || !playerData) {
        return false;
    }
    // Any other kind must fail here, so that the claim of a definition goes on to the chapter.
    if (!rewardable.Is<ICoinConfig>()) {
        return false;
    }
    return Succeeded(playerData->Inventory()->ModifyCoinsForSeason(season, quantity));
}

bool TryClaim(const Ref<IRewardable>& rewardable, int quantity, const IAcquisitionChannel* /*channel*/,
              const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!season || !chapter || !GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !gameConfig ||
        !playerData) {
        return false;
    }
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    // A season or chapter without a record in the save fails the claim before any amount is
    // changed.
    if (!playerData->Progress()->TryGetSeason(season->Key(), seasonData) ||
        !seasonData->TryGetChapter(chapter->Key(), chapterData)) {
        return false;
    }
    const Ref<ChapterConfig> chapterConfig = chapter->Config();
    // The reward's kind alone picks the resource, and its key is not looked at: a fame reward
    // credits the fame of whichever chapter is passed in.
    Ref<IResourceDefinition> resource;
    if (rewardable.Is<IAppetizerConfig>()) {
        resource = chapterConfig->Appetizer();
    } else if (rewardable.Is<IFameConfig>()) {
        resource = chapterConfig->Fame();
    } else if (rewardable.Is<IKeyConfig>()) {
        resource = chapterConfig->UnlockKey();
    } else if (rewardable.Is<IManaConfig>()) {
        resource = chapterConfig->Mana();
    } else if (rewardable.Is<IWorkerPPConfig>()) {
        // Returns at once, because the points go to the workers' own records and not to a resource
        // of the chapter.
        return ClaimWorkerPP(gameConfig, playerData, chapterData, quantity);
    }
    // A kind without a branch above leaves `resource` null and so fails.
    return resource && Succeeded(chapterData->ModifyResource(resource, quantity));
}

Conversion PreviewTokenConversion(int quantity) {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig) {
        return {};
    }
    const Ref<GameContentConfig> content = gameConfig->Content();
    const Ref<IRewardConversionRateCatalog> rates = gameConfig->Balance()->Economy()->RewardConversionRates();
    Ref<RewardConversionRateDefinition> rate;
    // The rate is filed under the key of the universal patron token, so one rate serves the tokens
    // of every patron.
    if (!rates || !content->UniversalPatronToken() ||
        !rates->TryGetExchangeRate(content->UniversalPatronToken()->Key(), rate)) {
        return {};
    }
    const Ref<RewardConversionRateConfig> rateConfig = rate->Config();
    // In single precision and in this order: at 7 to 1, 21 tokens give 4.
    const float inverseInput = 1.0f / static_cast<float>(rateConfig->Input()->Quantity());
    const float product =
        inverseInput * static_cast<float>(quantity) * static_cast<float>(rateConfig->Output()->Quantity());
    // Rounds up, so a remainder still earns something: at 10 to 1, 25 tokens come to 2.5 and give
    // 3.
    const int amount = CeilToInt(product);
    Ref<ResourceDefinition> output;
    // The rate names its output by key, while a claim needs the reward itself. An output that the
    // catalog does not have gives no reward.
    if (!content->Resources()->TryGetDefinition(rateConfig->Output()->Key(), output)) {
        return {};
    }
    return {output->Config().As<IRewardable>(), static_cast<float>(amount)};
}

// Returns the conversion only after the claim has gone through, so a reward in the result tells
// the caller that it was credited.
Conversion ConvertTokens(int quantity) {
    const Conversion conversion = PreviewTokenConversion(quantity);
    if (!conversion.reward || !TryClaim(conversion.reward, TruncateToInt(conversion.amount), nullptr)) {
        return {};
    }
    return conversion;
}

Conversion ConvertTokens(const std::vector<Ref<IFriendshipTokenData>>& tokens) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !gameConfig || !playerData) {
        return {};
    }
    const Ref<IPlayerInventoryData>& inventory = playerData->Inventory();
    int total = 0;
    std::vector<Ref<IFriendshipTokenData>> held;
    for (const Ref<IFriendshipTokenData>& token : tokens) {
        // Bundles that are null or not in the inventory are passed over and add nothing to the
        // total.
        if (token && Contains(inventory->Unpackables().ToVector(), Ref<IUnpackableAssetData>(token))) {
            held.push_back(token);
            // Summing first means rounding only once: at 10 to 1, bundles of 4 and 5 make 9 tokens
            // and give 1, whereas converting each alone would give 2.
            total += token->Quantity();
        }
    }
    // The tokens leave the inventory only once their worth has been credited.
    const Conversion conversion = ConvertTokens(total);
    if (!conversion.reward) {
        return {};
    }
    // Goes through `held` and not `tokens`, so that what is removed is what was counted in the
    // total.
    for (const Ref<IFriendshipTokenData>& token : held) {
        inventory->TryRemoveAsset(token);
    }
    return conversion;
}

} // namespace Quill::FW2::RewardUtility
