/*
 * Rolls a party's draws against the player's save data in memory. Pull sets up one DrawState from
 * the acquired and the available patrons; each Draw then works out the odds, rolls once, and
 * either acquires a patron or hands out tokens. Every draw changes the state and the luck that the
 * next one reads, so the order of draws matters. Luck is held statically by PartyDrawRequest, not
 * by a single request. Guaranteed patrons must be acquired before Pull starts, because it reads
 * the known patrons only at its beginning.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostUtility.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Random.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/Utilities/ThreadSafeRandom.h"

namespace Quill::FW2::PartyHostUtility {

namespace {

int TotalCount(const PatronKeysByRarity& patronsByRarity) {
    int count = 0;
    for (const auto& [rarity, keys] : patronsByRarity) {
        count += Count(keys);
    }
    return count;
}

// Ignores a key that is already listed, since these lists are counted for the odds and a duplicate
// would distort them. A rarity met for the first time gets its list here.
void AddKey(PatronKeysByRarity& patronsByRarity, Constants::PatronRarity rarity, const std::string& key) {
    std::vector<std::string>& keys = patronsByRarity[rarity];
    if (!Contains(keys, key)) {
        keys.push_back(key);
    }
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// The game and the player, which every step needs; the draw cannot run without them.
struct Session {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
};

// Throws instead of returning a half-filled session, so callers use both members without checking
// them.
Session RequireSession() {
    Session session;
    if (!GameSessionUtility::GetAndInitialize(session.gameConfig, session.playerData) || !session.playerData) {
        throw InvalidOperationError("A party can only be hosted with a game and a player.");
    }
    return session;
}

/// Grants a patron at a party, unless the player has met them already; true when the player holds them afterwards.
bool AcquireAtParty(const Session& session, const Ref<IPatronDefinitionBridge>& definition) {
    const Ref<IPlayerInventoryData>& inventory = session.playerData->Inventory();
    Ref<IPatronSaveData> record;
    PatronDataUtility::TryAcquirePatronIfNotAcquired(session.gameConfig->Progression(), inventory, definition,
                                                     &Constants::AcquisitionChannel::Party, record);
    // Asks the inventory instead of using the outcome of the attempt, so a patron met earlier
    // counts as held too.
    return PatronDataUtility::IsPatronAcquired(inventory, definition);
}

/// Walks the chances with one roll: the first rarity whose running total passes the roll.
bool TryPickRarity(const RarityChanceMap& chances, float roll, float& total, Constants::PatronRarity& picked) {
    // With chances of 0.10 and 0.05, a roll of 0.12 fails against 0.10 and passes against 0.15,
    // which picks the second rarity. When nothing is picked, total holds the sum of all chances,
    // and Draw starts the token range there.
    total = 0.0f;
    for (const auto& [rarity, chance] : chances) {
        total += chance;
        if (roll < total) {
            picked = rarity;
            return true;
        }
    }
    return false;
}

int ClampLuck(int luckFactor, const Ref<IPartyLuckFactorConfig>& luck) {
    return Clamp(luckFactor, 0, luck->MaxLuckFactorStep());
}

/// What one party's draws work on. Each draw leaves it for the next.
struct DrawState {
    // Used for the odds. Draw adds each patron it brings, so the next draw counts them as known.
    PatronKeysByRarity known;
    // The source from which tokenRecipients is filled again; RewardPatron adds to it and
    // reshuffles it.
    std::vector<std::string> shuffledKnown;
    PatronKeysByRarity discoverable;
    /// Each known patron takes tokens once before any takes them again.
    std::vector<std::string> tokenRecipients;
};

PartyDrawInfo Draw(const PartyDrawRequest& request, DrawState& state) {
    const Ref<IPartyLuckFactorConfig> luck = request.party->LuckFactor();
    PartyDrawInfo info;
    // Taken before the draw moves the luck, so the result shows the luck its odds were worked out
    // with.
    info.luckFactor = PartyDrawRequest::LuckFactor();
    info.rarityChances = RecalculateDrawOdds(request, state.known, state.discoverable);
    // One roll decides between both outcomes. If the rarity chances add up to 0.3 and
    // TokenChance() is 0.7, a roll of 0.2 brings a patron and one of 0.45 brings tokens. A roll
    // beyond both ranges gives neither and leaves the luck alone.
    const float roll = Random::Shared().Value();
    float total = 0.0f;
    Constants::PatronRarity rarity = Constants::PatronRarity::Common;
    if (TryPickRarity(info.rarityChances, roll, total, rarity)) {
        const std::string key = RewardPatron(rarity, state.shuffledKnown, state.discoverable);
        AddKey(state.known, rarity, key);
        info.patronKey = key;
        // Marks a patron draw, which has no token quantity; the guaranteed arrivals carry the same
        // value.
        info.rewardQuantity = -1;
        // Starts at zero because the result of the lookup is not checked: if the lookup writes
        // nothing, the luck stays where it was.
        int drawEffect = 0;
        luck->TryGetDrawEffectForRarity(rarity, drawEffect);
        PartyDrawRequest::SetLuckFactor(ClampLuck(info.luckFactor + drawEffect, luck));
    } else if (roll < total + info.TokenChance()) {
        // Starts a new round once everyone has had a turn. A patron met during a round is added to
        // shuffledKnown only, and so first becomes a recipient at this refill. With no known
        // patrons the list stays empty, which RewardTokens allows for.
        if (state.tokenRecipients.empty()) {
            state.tokenRecipients = state.shuffledKnown;
        }
        TokenReward tokens = RewardTokens(request.party->Probability(), state.tokenRecipients);
        info.patronKey = std::move(tokens.patronKey);
        info.reward = std::move(tokens.reward);
        info.rewardQuantity = tokens.quantity;
        PartyDrawRequest::SetLuckFactor(ClampLuck(info.luckFactor + luck->TokenDrawEffect(), luck));
    }
    return info;
}

} // namespace

void Pull(PartyDrawRequest& request, int quantityModifier) {
    if (!request.party) {
        throw ArgumentError("A party draw needs its party.");
    }
    DrawState state;
    PrepareKnownPatrons(request.party->Patrons(), state.shuffledKnown, state.known);
    // Needs the known patrons from the line above, which it leaves out.
    state.discoverable = PrepareDiscoverablePatrons(request.party->Patrons(), state.known);
    state.tokenRecipients = state.shuffledKnown;
    // A party of 10 draws with a modifier of 2 rolls 8 times. A modifier equal to or above the
    // draw count rolls none.
    const int draws = request.party->Probability()->DrawCount() - quantityModifier;
    for (int index = 0; index < draws; ++index) {
        request.result.drawInfos.push_back(Draw(request, state));
    }
}

void PullWithGuaranteedPatrons(PartyDrawRequest& request, const std::vector<std::string>& guaranteedPatronKeys) {
    const Session session = RequireSession();
    const Ref<IPlayerInventoryData>& inventory = session.playerData->Inventory();
    std::vector<Ref<IPatronDefinitionBridge>> toGrant;
    for (const std::string& key : guaranteedPatronKeys) {
        Ref<IPatronDefinitionBridge> definition;
        if (session.gameConfig->Content()->Patrons()->TryGetPatron(key, definition) &&
            !PatronDataUtility::IsPatronAcquired(inventory, definition)) {
            toGrant.push_back(definition);
        }
    }
    // They come for sure, so they are met before the draws: tokens rolled for a player who knew no patron yet go to
    // one of them, where they went to nobody and the draw brought no guest.
    std::vector<Ref<IPatronDefinitionBridge>> granted;
    for (const Ref<IPatronDefinitionBridge>& definition : toGrant) {
        if (AcquireAtParty(session, definition)) {
            granted.push_back(definition);
        }
    }
    // Their cards lead the reveal, as they were met first: a token draw that went to one of them is shown after
    // the card that brings them, where it was shown before they had come.
    std::vector<PartyDrawInfo> arrivals;
    for (const Ref<IPatronDefinitionBridge>& definition : granted) {
        arrivals.push_back({.patronKey = definition->Key(), .rewardQuantity = -1});
    }
    // Each collected patron uses up one draw: two of them in a party of 10 leave 8 rolls, and
    // their two cards bring the total back to 10.
    Pull(request, Count(toGrant));
    std::vector<PartyDrawInfo>& draws = request.result.drawInfos;
    // Inserting the range as a whole keeps the guaranteed patrons in the order they were granted.
    draws.insert(draws.begin(), arrivals.begin(), arrivals.end());
}

void PrepareKnownPatrons(const Ref<IPatronCatalogBridge>& patrons, std::vector<std::string>& shuffledKnownPatrons,
                         PatronKeysByRarity& knownPatronsByRarity) {
    // Both outputs are emptied first, so lists left from an earlier call do not mix in.
    shuffledKnownPatrons.clear();
    knownPatronsByRarity.clear();
    const Session session = RequireSession();
    const Ref<IPlayerInventoryData>& inventory = session.playerData->Inventory();
    for (const Ref<PatronSaveData>& record : inventory->Patrons()) {
        Ref<IPatronDefinitionBridge> definition;
        // The inventory can hold records of patrons outside this catalog, and a record alone does
        // not mean that the patron was acquired, so both are checked.
        if (!patrons->TryGetPatron(record->Key(), definition) ||
            !PatronDataUtility::IsPatronAcquired(inventory, definition)) {
            continue;
        }
        const Ref<PatronConfig> config = definition->Config().As<PatronConfig>();
        if (!config) {
            continue;
        }
        shuffledKnownPatrons.push_back(config->Key());
        knownPatronsByRarity[config->Rarity()].push_back(config->Key());
    }
    // Only the flat list is shuffled, as its order decides who receives tokens. The lists by
    // rarity serve for counting and lookup, where order is irrelevant.
    Trellis::Extensions::Shuffle(shuffledKnownPatrons);
}

PatronKeysByRarity PrepareDiscoverablePatrons(const Ref<IPatronCatalogBridge>& patrons,
                                              const PatronKeysByRarity& knownPatronsByRarity) {
    const RequirementEvaluator evaluator;
    std::vector<Ref<PatronConfig>> available;
    for (const Ref<IPatronDefinitionBridge>& definition : patrons->Definitions()) {
        const Ref<PatronConfig> config = definition->Config().As<PatronConfig>();
        if (config &&
            (config->AvailabilityRequirements().empty() || evaluator.Evaluate(config->AvailabilityRequirements()))) {
            available.push_back(config);
        }
    }
    PatronKeysByRarity discoverable;
    // For a player who knows nobody there is nothing to take out, and every available patron stays
    // discoverable.
    if (!knownPatronsByRarity.empty()) {
        // Only the counts are compared, so a known patron who is no longer available hides an unknown one.
        if (TotalCount(knownPatronsByRarity) == Count(available)) {
            return discoverable;
        }
        std::erase_if(available, [&knownPatronsByRarity](const Ref<PatronConfig>& config) {
            for (const auto& [rarity, keys] : knownPatronsByRarity) {
                if (Contains(keys, config->Key())) {
                    return true;
                }
            }
            return false;
        });
    }
    // A rarity gets an entry only along with its first key, so no list in the result is empty.
    // RewardPatron takes the last key and RecalculateDrawOdds divides by the count, and both rely
    // on that.
    for (const Ref<PatronConfig>& config : available) {
        discoverable[config->Rarity()].push_back(config->Key());
    }
    // RewardPatron takes keys from the back, so this shuffle is what makes the choice within a
    // rarity random.
    for (auto& [rarity, keys] : discoverable) {
        Trellis::Extensions::Shuffle(keys);
    }
    return discoverable;
}

RarityChanceMap RecalculateDrawOdds(const PartyDrawRequest& request, const PatronKeysByRarity& knownPatronsByRarity,
                                    const PatronKeysByRarity& discoverablePatronsByRarity) {
    RarityChanceMap chances;
    const int undiscovered = TotalCount(discoverablePatronsByRarity);
    if (undiscovered < 1) {
        // With no chances, no rarity can be picked and the token range in Draw starts at zero.
        return chances;
    }
    const Ref<IPartyProbabilityConfig> probability = request.party->Probability();
    const Ref<IPartyLuckFactorConfig> luck = request.party->LuckFactor();
    const float luckFactor = static_cast<float>(PartyDrawRequest::LuckFactor());
    // The token chance is to fall from its base to its final value over the full range of luck, so
    // each step moves an equal share. A base of 0.8, a final value of 0.5 and 10 steps give 0.03
    // per step.
    const float perStep = 1.0f / static_cast<float>(luck->MaxLuckFactorStep());
    const float stepLow = (probability->TokenMinBaseChance() - luck->MinFinalTokenChance()) * perStep;
    const float stepHigh = (probability->TokenMaxBaseChance() - luck->MaxFinalTokenChance()) * perStep;
    // Is 1 while nobody is known and falls to 0 once as many are known as are undiscovered: 5
    // known and 20 undiscovered give 0.75. The clamp keeps 30 known against 20 from going below
    // zero.
    const float fill =
        Clamp01(1.0f - static_cast<float>(TotalCount(knownPatronsByRarity)) / static_cast<float>(undiscovered));
    // Blends the two step sizes: 0.03 and 0.05 with a fill of 0.75 give 0.045.
    const float step = stepLow + (stepHigh - stepLow) * fill;
    for (const auto& [rarity, keys] : discoverablePatronsByRarity) {
        std::pair<float, float> minAndMax;
        float ratio = 0.0f;
        if (!probability->TryGetBaseChanceForRarity(rarity, minAndMax) || !luck->TryGetRatioForRarity(rarity, ratio)) {
            continue;
        }
        // A rarity of which nobody is known has no entry, and counts as zero. The mix is then 1
        // and the base chance is the upper end of its range.
        const std::vector<std::string>* knownOfRarity = knownPatronsByRarity.Find(rarity);
        const float knownCount = knownOfRarity ? static_cast<float>(Count(*knownOfRarity)) : 0.0f;
        const float mix = Clamp01(1.0f - knownCount / static_cast<float>(Count(keys)));
        // With 2 known and 8 undiscovered the mix is 0.75, so a range of 0.1 to 0.3 gives 0.25. A
        // step of 0.045, a ratio of 0.5 and a luck of 4 add 0.09, for a chance of 0.34.
        chances.Add(rarity, minAndMax.first + mix * (minAndMax.second - minAndMax.first) + step * (ratio * luckFactor));
    }
    return chances;
}

std::string RewardPatron(Constants::PatronRarity selectedRarity, std::vector<std::string>& shuffledKnownPatrons,
                         PatronKeysByRarity& discoverablePatronsByRarity) {
    // The rarity must still have an entry; Draw ensures this by picking only from chances built on
    // the same map.
    std::vector<std::string>& keys = discoverablePatronsByRarity.At(selectedRarity);
    // A copy, because the element it comes from is destroyed below and the key is still returned.
    const std::string selected = keys.back();
    const Session session = RequireSession();
    Ref<IPatronDefinitionBridge> definition;
    if (session.gameConfig->Content()->Patrons()->TryGetPatron(selected, definition) &&
        AcquireAtParty(session, definition)) {
        shuffledKnownPatrons.push_back(selected);
        // Reshuffled so that the newcomer does not always sit at the back, where the next round of
        // tokens begins.
        Trellis::Extensions::Shuffle(shuffledKnownPatrons);
    }
    // The last key goes together with its rarity, which keeps empty lists out of the map. After
    // the removal, keys no longer refers to anything and must not be used.
    if (Count(keys) >= 2) {
        keys.pop_back();
    } else {
        discoverablePatronsByRarity.Remove(selectedRarity);
    }
    return selected;
}

TokenReward RewardTokens(const Ref<IPartyProbabilityConfig>& probability, std::vector<std::string>& tokenRecipients) {
    const Session session = RequireSession();
    const Ref<IPatronTokenDefinition>& token = session.gameConfig->Content()->UniversalPatronToken();
    TokenReward tokens{.patronKey = "", .reward = token->Config().As<IRewardable>(), .quantity = 0};
    if (!tokenRecipients.empty()) {
        // Taking the recipient off the list is what gives each patron one turn per round.
        tokens.patronKey = tokenRecipients.back();
        tokenRecipients.pop_back();
    }
    const Ref<GameProgressionConfig> progression = session.gameConfig->Progression();
    // The tokens a patron can take in on the way to the highest level. A failed lookup or a
    // negative value counts as zero, which leaves no room for tokens.
    int total = 0;
    if (!progression->TryGetTotalRequiredPatronTokens(progression->MaxPatronLevel(), total)) {
        total = 0;
    }
    total = std::max(total, 0);
    // The draw itself, both ends included.
    const int amount = Random::Shared().Range(probability->MinTokenDrawCount(), probability->MaxTokenDrawCount() + 1);
    const Ref<IPatronSaveData> record = session.playerData->Inventory()->GetPatron(tokens.patronKey);
    // Without a record there is nobody to credit: the capped amount is only reported and the save
    // data stays unchanged.
    if (!record) {
        tokens.quantity = std::min(total, amount);
        return tokens;
    }
    if (!record->IsMaxLevel(progression) && record->TotalAccumulatedTokens() < total) {
        // Gives no more than the patron still needs. With a total of 100, 95 already gathered and
        // a draw of 10, the quantity is 5; the rest is not converted.
        tokens.quantity = std::min(total - record->TotalAccumulatedTokens(), amount);
        if (tokens.quantity >= 1) {
            record->ModifyCurrentTokens(token, tokens.quantity);
        }
        return tokens;
    }
    // The conversion credits what it gives; adding it here as well would pay it twice.
    const RewardUtility::Conversion conversion = RewardUtility::ConvertTokens(amount);
    // Replaces the token reward set at the start, while patronKey still names the patron whose
    // turn it was.
    tokens.reward = conversion.reward;
    // Any fraction is dropped for the reported quantity, so 2.7 becomes 2.
    tokens.quantity = TruncateToInt(conversion.amount);
    return tokens;
}

} // namespace Quill::FW2::PartyHostUtility
