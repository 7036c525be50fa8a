#include "FW2/Core/Level/Queues/PatronQueueSession.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Random.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronRarityConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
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

constexpr std::array Rarities = {Constants::PatronRarity::Common, Constants::PatronRarity::Rare,
                                 Constants::PatronRarity::Epic, Constants::PatronRarity::Legendary};

int IndexOf(Constants::PatronRarity rarity) {
    return static_cast<int>(rarity);
}

} // namespace

PatronQueueSession::PatronQueueSession(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context)
    : VisitorQueueSession(sequence, context) {}

Handle<PatronQueueTrack> PatronQueueSession::Track() const {
    if (!_track) {
        _track = Sequence().As<PatronQueueTrack>();
    }
    return _track;
}

void PatronQueueSession::OnInit(const Ref<IPlayableContext>& context) {
    if (!Sequence().Is<PatronQueueTrack>()) {
        throw InvalidCastError("Sequence is not a PatronQueueTrack");
    }
    VisitorQueueSession::OnInit(context);
    const Ref<ILevelSessionContext> levelContext = context.As<ILevelSessionContext>();
    const Handle<LevelSession> session = levelContext ? levelContext->Session() : nullptr;
    const Ref<FW2::PatronCatalog> catalog = Track()->PatronCatalog();
    if (!session || !catalog) {
        return;
    }
    if (!catalog->IsInitialized()) {
        catalog->Initialize();
    }
    BuildRoster(*session, *catalog);
}

void PatronQueueSession::BuildRoster(const LevelSession& session, FW2::PatronCatalog& catalog) {
    std::array<std::vector<Ref<PatronConfig>>, Rarities.size()> pools;
    // Only the patrons the player has: the inventory also keeps records of those who were only met.
    for (const Ref<PatronSaveData>& record : session.PlayerData()->Inventory()->Patrons()) {
        Ref<PatronDefinition> definition;
        if (!catalog.TryGetPatron(record->Key(), definition) ||
            !AcquirableDataUtility::IsDataAcquired(record, definition)) {
            continue;
        }
        if (const Ref<PatronConfig> config = definition->Config()) {
            pools[IndexOf(config->Rarity())].push_back(config);
        }
    }

    const int rankIndex = GetCurrentRankIndex(session.Season(), session.Chapter(), session.PlayerData());
    std::vector<RarityWeight> drawTable;
    int total = 0;
    for (const RarityWeight& entry : GetSpawnRateWeights(session.GameConfig()->Balance(), rankIndex)) {
        if (entry.second >= 1 && !pools[IndexOf(entry.first)].empty()) {
            drawTable.push_back(entry);
            total += entry.second;
        }
    }
    if (total < 1) {
        return;
    }
    for (std::vector<Ref<PatronConfig>>& pool : pools) {
        Trellis::Extensions::Shuffle(pool);
    }

    std::vector<Ref<PatronConfig>>& roster = _spawnableDistinctPatrons.emplace();
    const int limit = GetDistinctPatronLimit(session.Chapter(), rankIndex);
    const int owned = Sum(pools, [](const std::vector<Ref<PatronConfig>>& pool) { return Count(pool); });
    // Too few to choose from: all of them come, whatever their weight.
    if (owned < limit) {
        for (const std::vector<Ref<PatronConfig>>& pool : pools) {
            AddRange(roster, pool);
        }
        return;
    }
    while (Count(roster) < limit && !drawTable.empty() && total > 0) {
        int draw = Random::Shared().Range(0, total);
        int chosen = 0;
        while (draw >= drawTable[chosen].second) {
            draw -= drawTable[chosen].second;
            ++chosen;
        }
        std::vector<Ref<PatronConfig>>& pool = pools[IndexOf(drawTable[chosen].first)];
        roster.push_back(RemoveAt(pool, 0));
        if (pool.empty()) {
            total -= drawTable[chosen].second;
            RemoveAt(drawTable, chosen);
        }
    }
}

Ref<PatronConfig> PatronQueueSession::GetNextPatron() {
    if (!_spawnableDistinctPatrons || _spawnableDistinctPatrons->empty()) {
        return nullptr;
    }
    std::vector<Ref<PatronConfig>>& bag =
        _runtimeSpawnablePatrons ? *_runtimeSpawnablePatrons : _runtimeSpawnablePatrons.emplace();
    if (bag.empty()) {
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
    if (!ranks || !ranks->TryGetRank(rankIndex + 1, rank)) {
        return 0;
    }
    return rank->Config()->DistinctPatrons();
}

} // namespace Quill::FW2
