/*
 * Turns the player's patron records into a roster once, at level start, and then hands out patrons
 * from it on request. OnInit resolves the session and the catalog and passes them to BuildRoster,
 * which sorts the owned patrons into one pool per rarity, weighs the rarities by the chapter's
 * rank and fills the roster from the pools. GetNextPatron works on a separate bag copied from that
 * roster, so handing out patrons leaves the roster as it was drawn. The static getters fall back
 * to 0 when their data is absent; a weight total or a limit of 0 leaves no patron to hand out.
 */
#include "FW2/Core/Level/Queues/PatronQueueSession.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Random.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronRarityConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/AcquirableDataUtility.h"
#include "Trellis/Utilities/ThreadSafeRandom.h"

#include <array>

namespace Quill::FW2 {

namespace {

// The length of this list sets the number of pools, and its order is the order in which DrawRoster
// walks the weights.
constexpr std::array Rarities = {Constants::PatronRarity::Common, Constants::PatronRarity::Rare,
                                 Constants::PatronRarity::Epic, Constants::PatronRarity::Legendary};

// The result indexes the pools without a check, so the enumerators must count from 0 and stay
// below Rarities.size().
int IndexOf(Constants::PatronRarity rarity) {
    return static_cast<int>(rarity);
}

using RarityPools = std::array<std::vector<Ref<PatronConfig>>, Rarities.size()>;

/// The rarities that can be drawn, with their weights, and the sum of those weights.
struct DrawTable {
    std::vector<PatronQueueSession::RarityWeight> entries;
    int total = 0;
};

/// Only the patrons the player has, by rarity: the inventory also keeps records of those who were only met.
RarityPools OwnedPatronPools(const LevelSession& session, FW2::PatronCatalog& catalog) {
    RarityPools pools;
    for (const Ref<PatronSaveData>& record : session.PlayerData()->Inventory()->Patrons()) {
        Ref<PatronDefinition> definition;
        // The catalog lookup comes first because it fills the definition that the acquisition test
        // needs; a record with a key unknown to the catalog is passed over.
        if (!catalog.TryGetPatron(record->Key(), definition) ||
            !AcquirableDataUtility::IsDataAcquired(record, definition)) {
            continue;
        }
        if (const Ref<PatronConfig> config = definition->Config()) {
            pools[IndexOf(config->Rarity())].push_back(config);
        }
    }
    return pools;
}

/// A rarity is drawn when it weighs something and the player has a patron of it.
DrawTable MakeDrawTable(const std::vector<PatronQueueSession::RarityWeight>& weights, const RarityPools& pools) {
    DrawTable table;
    for (const PatronQueueSession::RarityWeight& entry : weights) {
        // Weights of 60, 30, 9 and 1 with no Epic patron owned give three entries and a total of
        // 91. Dropping weights below 1 also keeps negative ones out of the sum.
        if (entry.second >= 1 && !pools[IndexOf(entry.first)].empty()) {
            table.entries.push_back(entry);
            table.total += entry.second;
        }
    }
    return table;
}

/// Draws rarities by weight, and from each drawn rarity its pool's next patron, until the roster is full or every
/// rarity is spent; a spent rarity leaves the table.
void DrawRoster(RarityPools& pools, DrawTable& table, int limit, std::vector<Ref<PatronConfig>>& roster) {
    while (Count(roster) < limit && !table.entries.empty() && table.total > 0) {
        int draw = Random::Shared().Range(0, table.total);
        int chosen = 0;
        // Walks the entries until the draw falls inside one: with weights 60, 30 and 10, a draw of
        // 75 passes the first, becomes 15 and stops at the second. The walk has no bounds check,
        // so it relies on the draw being below the total.
        while (draw >= table.entries[chosen].second) {
            draw -= table.entries[chosen].second;
            ++chosen;
        }
        std::vector<Ref<PatronConfig>>& pool = pools[IndexOf(table.entries[chosen].first)];
        // Taking the patron out of its pool is what keeps the roster free of repeats. The front is
        // a random pick because BuildRoster has shuffled the pools.
        roster.push_back(RemoveAt(pool, 0));
        if (pool.empty()) {
            // The weight has to be read before its entry is removed, and the total must shrink
            // with it, or a later draw could run past the last entry.
            table.total -= table.entries[chosen].second;
            RemoveAt(table.entries, chosen);
        }
    }
}

} // namespace

PatronQueueSession::PatronQueueSession(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context)
    : VisitorQueueSession(sequence, context) {}

Handle<PatronQueueTrack> PatronQueueSession::Track() const {
    // Looked up on first use and kept; a handle that is not set is looked up again on the next
    // call.
    if (!_track) {
        _track = Sequence().As<PatronQueueTrack>();
    }
    return _track;
}

void PatronQueueSession::OnInit(const Ref<IPlayableContext>& context) {
    // Checked before anything else so that the later cast in Track() has a track of the right type
    // to return.
    if (!Sequence().Is<PatronQueueTrack>()) {
        throw InvalidCastError("Sequence is not a PatronQueueTrack");
    }
    VisitorQueueSession::OnInit(context);
    const Ref<ILevelSessionContext> levelContext = context.As<ILevelSessionContext>();
    const Handle<LevelSession> session = levelContext ? levelContext->Session() : nullptr;
    const Ref<FW2::PatronCatalog> catalog = Track()->PatronCatalog();
    // Without a level or a catalog the roster stays absent, and GetNextPatron then returns
    // nothing.
    if (!session || !catalog) {
        return;
    }
    if (!catalog->IsInitialized()) {
        catalog->Initialize();
    }
    BuildRoster(*session, *catalog);
}

void PatronQueueSession::BuildRoster(const LevelSession& session, FW2::PatronCatalog& catalog) {
    RarityPools pools = OwnedPatronPools(session, catalog);
    const int rankIndex = GetCurrentRankIndex(session.Season(), session.Chapter(), session.PlayerData());
    DrawTable drawTable = MakeDrawTable(GetSpawnRateWeights(session.GameConfig()->Balance(), rankIndex), pools);
    // Leaves before the roster is created, so it stays absent here, whereas a limit of 0 further
    // down creates an empty one.
    if (drawTable.total < 1) {
        return;
    }
    for (std::vector<Ref<PatronConfig>>& pool : pools) {
        Trellis::Extensions::Shuffle(pool);
    }
    std::vector<Ref<PatronConfig>>& roster = _spawnableDistinctPatrons.emplace();
    const int limit = GetDistinctPatronLimit(session.Chapter(), rankIndex);
    // Counted before any draw empties the pools, and with the rarities that weigh nothing. With a
    // limit of 6, four Common patrons and one weightless Legendary make 5, so all five come.
    const int owned = Sum(pools, [](const std::vector<Ref<PatronConfig>>& pool) { return Count(pool); });
    // Too few to choose from: all of them come, whatever their weight.
    if (owned < limit) {
        for (const std::vector<Ref<PatronConfig>>& pool : pools) {
            AddRange(roster, pool);
        }
        return;
    }
    DrawRoster(pools, drawTable, limit, roster);
}

Ref<PatronConfig> PatronQueueSession::GetNextPatron() {
    if (!_spawnableDistinctPatrons || _spawnableDistinctPatrons->empty()) {
        return nullptr;
    }
    // The first request creates the bag empty, and the refill below then fills it.
    std::vector<Ref<PatronConfig>>& bag =
        _runtimeSpawnablePatrons ? *_runtimeSpawnablePatrons : _runtimeSpawnablePatrons.emplace();
    if (bag.empty()) {
        // Copies the roster instead of moving it, since each refill starts from the full list. A
        // roster of A, B and C may come as B, A, C and then, freshly shuffled, as C, B, A, so one
        // patron can come twice in a row across a refill.
        bag = *_spawnableDistinctPatrons;
        Trellis::Extensions::Shuffle(bag);
    }
    return RemoveAt(bag, 0);
}

int PatronQueueSession::GetCurrentRankIndex(const Ref<ISeasonDefinition>& season,
                                            const Ref<IChapterDefinition>& chapter,
                                            const Ref<IPlayerSaveData>& playerData) {
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!season || !chapter || !playerData || !playerData->Progress()->TryGetSeason(season->Key(), seasonData) ||
        !seasonData->TryGetChapter(chapter->Key(), chapterData)) {
        return 0;
    }
    // Clamps a negative stored index to 0, the same rank that a chapter without a record gets.
    return std::max(chapterData->CurrentRankIndex(), 0);
}

int PatronQueueSession::GetSpawnRateWeight(const Ref<IGameBalanceConfig>& balance, Constants::PatronRarity rarity,
                                           int rankIndex) {
    Ref<PatronRarityConfig> rarityConfig;
    if (!balance || !balance->TryGetPatronRarity(rarity, rarityConfig)) {
        return 0;
    }
    return rarityConfig->GetSpawnRateWeight(rankIndex);
}

std::vector<PatronQueueSession::RarityWeight>
PatronQueueSession::GetSpawnRateWeights(const Ref<IGameBalanceConfig>& balance, int rankIndex) {
    std::vector<RarityWeight> weights;
    for (const Constants::PatronRarity rarity : Rarities) {
        weights.emplace_back(rarity, GetSpawnRateWeight(balance, rarity, rankIndex));
    }
    return weights;
}

int PatronQueueSession::GetDistinctPatronLimit(const Ref<IChapterDefinition>& chapter, int rankIndex) {
    const Ref<RankCatalog> ranks = chapter ? chapter->Config()->Ranks() : nullptr;
    Ref<RankDefinition> rank;
    // The index counts from 0 but the catalog is asked from 1, so index 0 looks up rank 1.
    if (!ranks || !ranks->TryGetRank(rankIndex + 1, rank)) {
        return 0;
    }
    return rank->Config()->DistinctPatrons();
}

} // namespace Quill::FW2
