#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Level/Queues/VisitorQueueTracks.h"
#include "FW2/Core/Save/Fwd.h"

#include <optional>
#include <utility>
#include <vector>

namespace Quill::FW2 {

/// Chooses the patrons of a level whose markers leave the choice open. As the level starts it draws a roster of
/// different patrons that the player has, by rarity, with weights and a size that the chapter's rank sets; then each
/// request takes the next from a shuffled bag of the roster, so that all come once before any comes again.
class PatronQueueSession final : public VisitorQueueSession {
public:
    using RarityWeight = std::pair<Constants::PatronRarity, int>;

    PatronQueueSession(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context);

    Handle<PatronQueueTrack> Track() const;

    /// Draws the roster. Throws `InvalidCastError` "Sequence is not a PatronQueueTrack" on another sequence.
    void OnInit(const Ref<IPlayableContext>& context) override;
    /// Nothing while there is no roster, or an empty one.
    Ref<PatronConfig> GetNextPatron();
    /// Absent until the roster is drawn, and also when the level could draw none.
    const std::optional<std::vector<Ref<PatronConfig>>>& SpawnableDistinctPatrons() const {
        return _spawnableDistinctPatrons;
    }

    /// The chapter record's, or 0 without one.
    static int GetCurrentRankIndex(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter,
                                   const Ref<IPlayerSaveData>& playerData);
    /// 0 for a rarity that the balance leaves out, or a rank beyond its list.
    static int GetSpawnRateWeight(const Ref<IGameBalanceConfig>& balance, Constants::PatronRarity rarity,
                                  int rankIndex);
    /// Each rarity in order, zeros too.
    static std::vector<RarityWeight> GetSpawnRateWeights(const Ref<IGameBalanceConfig>& balance, int rankIndex);
    /// How many different patrons the rank allows; 0 without that rank.
    static int GetDistinctPatronLimit(const Ref<IChapterDefinition>& chapter, int rankIndex);

private:
    void BuildRoster(const LevelSession& session, FW2::PatronCatalog& catalog);

    mutable Handle<PatronQueueTrack> _track;
    std::optional<std::vector<Ref<PatronConfig>>> _spawnableDistinctPatrons;
    std::optional<std::vector<Ref<PatronConfig>>> _runtimeSpawnablePatrons;
};

} // namespace Quill::FW2
