#pragma once

#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"

#include <string>
#include <string_view>
#include <utility>

namespace Quill::FW2 {

/// A leaderboard that the player has met.
class LeaderboardSaveData final : public KeyedVersionedMessagePackMap {
public:
    using KeyedVersionedMessagePackMap::KeyedVersionedMessagePackMap;
};

/// The branch of a save that holds seasons, epics and leaderboards. Each `Initialize...` hands out the definition's
/// record, and is true when it had to make it.
class PlayerProgressData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerProgressData>& type);

    /// A season's key, or empty.
    std::string LastUnlockedSeason() const { return _lastUnlockedSeason.value_or(""); }
    void SetLastUnlockedSeason(std::string key) { Change(_lastUnlockedSeason, std::move(key)); }

    const NumberedList<SeasonSaveData>& Seasons() const { return _seasons; }
    bool InitializeSeason(const Ref<ISeasonDefinition>& definition, Ref<ISeasonSaveData>& season);
    Ref<ISeasonSaveData> GetSeason(const auto& keyOrNumber) const { return _seasons.GetData(keyOrNumber); }
    bool TryGetSeason(const auto& keyOrNumber, Ref<ISeasonSaveData>& season) const {
        return _seasons.TryGetData(keyOrNumber, season);
    }
    /// Empty when the player has not reached it.
    Ref<IChapterSaveData> FindChapter(std::string_view seasonKey, std::string_view chapterKey) const;

    const KeyedList<EpicSaveData>& Epics() const { return _epics; }
    bool InitializeEpic(const Ref<IEpicDefinition>& definition, Ref<IEpicSaveData>& epic);
    Ref<IEpicSaveData> GetEpic(std::string_view key) const { return _epics.GetData(key); }
    bool TryGetEpic(std::string_view key, Ref<IEpicSaveData>& epic) const { return _epics.TryGetData(key, epic); }
    /// Neither makes the save dirty nor announces anything.
    void ResetEpicsData() { ClearRecords(_epics); }

    const KeyedList<LeaderboardSaveData>& Leaderboards() const { return _leaderboards; }
    bool InitializeLeaderboard(const Ref<ILeaderboardDefinition>& definition, Ref<ILeaderboardSaveData>& leaderboard);
    Ref<ILeaderboardSaveData> GetLeaderboard(std::string_view key) const { return _leaderboards.GetData(key); }
    bool TryGetLeaderboard(std::string_view key, Ref<ILeaderboardSaveData>& leaderboard) const {
        return _leaderboards.TryGetData(key, leaderboard);
    }

private:
    void ForEachChild(const ChildVisitor& visit) const override;

    NumberedList<SeasonSaveData> _seasons;
    KeyedList<EpicSaveData> _epics;
    KeyedList<LeaderboardSaveData> _leaderboards;
    SavedText _lastUnlockedSeason;
};

} // namespace Quill::FW2
