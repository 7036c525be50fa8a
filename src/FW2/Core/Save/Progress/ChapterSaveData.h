#pragma once

#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterTrackingData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Progress/StorySaveData.h"
#include "FW2/Core/Save/Resources/ResourceCollection.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quill::FW2 {

/// All that the player has, and has achieved, in one chapter.
///
/// Each `Initialize...` and `TryAcquire...` hands out the definition's record, and is true when it had to make it. A
/// look-up by `keyOrNumber` takes a content key or a number, which counts from 1.
class ChapterSaveData final : public KeyedVersionedMessagePackMap,
                              public IHasGameResourceDataCollection,
                              public virtual IHasIndex,
                              public virtual IHasStarData {
public:
    /// Completion is stored in ten-thousandths.
    static constexpr float MAX_COMPLETION = 10000.0f;

    static void Describe(TypeBuilder<ChapterSaveData>& type);

    ChapterSaveData();
    explicit ChapterSaveData(const Ref<IChapterDefinition>& definition);

    // None of these setters makes the save dirty.
    int ChapterNumber() const { return _chapterNumber; }
    void SetChapterNumber(int number) { _chapterNumber = number; }
    int Index() const override { return IndexOfNumber(_chapterNumber); }
    void SetIndex(int index) override { _chapterNumber = index + 1; }
    /// 1 when every star is earned.
    float CompletionProgress() const { return static_cast<float>(_completionProgress) / MAX_COMPLETION; }
    /// Reaching 1 from below stamps the completion time.
    void SetCompletionProgress(float progress);
    std::optional<DateTime> CompletionTimeUTC() const { return _completionTimeUTC; }
    void SetCompletionTimeUTC(std::optional<DateTime> time) { _completionTimeUTC = time; }
    /// Empty without a completion time.
    std::string CompletionTimeUTCString() const;
    void SetCompletionTimeUTCString(std::string_view text);
    int AvailableDecorations() const { return _availableDecorations; }
    void SetAvailableDecorations(int count) { _availableDecorations = count; }
    int SeenDecorations() const { return _seenDecorations; }
    void SetSeenDecorations(int count) { _seenDecorations = count; }
    /// 0 before the first lock is opened.
    int HighestUnlockedLevelLockNumber() const { return _highestUnlockedLevelLockNumber; }
    void SetHighestUnlockedLevelLockNumber(int number) { _highestUnlockedLevelLockNumber = number; }

    // Made on first use. Their changes make the save dirty only from the next load on.
    Ref<IChapterLoadoutData> Loadout() const;
    Ref<IChapterSessionData> Session() const;
    Ref<IChapterTrackingData> Tracking() const;

    int TotalStars() const override { return Tracking()->TotalStars(); }
    void SetTotalStars(int stars) override { Tracking()->SetTotalStars(stars); }

    /// Fame, lock keys, mana and appetizers. `SetResource` clamps all but the last to the definition's maximum.
    const KeyedList<IChapterResourceData>& Resources() const override { return _resources; }
    bool TryAdd(const Ref<IChapterResourceData>& resource) override;
    bool TryRemove(std::string_view resourceKey) override;

    const NumberedList<ChapterStandardLevelData>& Levels() const { return _levels; }
    bool InitializeLevel(const Ref<ILevelDefinition>& definition, Ref<IChapterStandardLevelData>& level);
    Ref<IChapterStandardLevelData> GetLevel(const auto& keyOrNumber) const { return _levels.GetData(keyOrNumber); }
    bool HasLevel(const auto& keyOrNumber) const { return _levels.HasData(keyOrNumber); }
    bool TryGetLevel(const auto& keyOrNumber, Ref<IChapterStandardLevelData>& level) const {
        return _levels.TryGetData(keyOrNumber, level);
    }

    const NumberedList<RankSaveData>& Ranks() const { return _ranks; }
    bool TryAcquireRank(const Ref<IRankDefinition>& definition, Ref<IRankSaveData>& rank);
    Ref<IRankSaveData> AcquireRank(const Ref<IRankDefinition>& definition);
    Ref<IRankSaveData> GetRank(const auto& keyOrNumber) const { return _ranks.GetData(keyOrNumber); }
    bool HasRank(const auto& keyOrNumber) const { return _ranks.HasData(keyOrNumber); }
    bool TryGetRank(const auto& keyOrNumber, Ref<IRankSaveData>& rank) const {
        return _ranks.TryGetData(keyOrNumber, rank);
    }

    /// The one with the highest number, if there is any.
    Ref<IRankSaveData> CurrentRank() const;
    bool TryGetCurrentRank(Ref<IRankSaveData>& rank) const;
    /// 0 without a rank.
    int CurrentRankNumber() const;
    int CurrentRankIndex() const { return IndexOfNumber(CurrentRankNumber()); }

    const KeyedList<ToolSaveData>& Tools() const { return _tools; }
    bool InitializeTool(const Ref<IToolDefinition>& definition, Ref<IToolSaveData>& tool);
    Ref<IToolSaveData> GetTool(std::string_view key) const { return _tools.GetData(key); }
    bool TryGetTool(std::string_view key, Ref<IToolSaveData>& tool) const { return _tools.TryGetData(key, tool); }

    const KeyedList<DecorationSaveData>& Decorations() const { return _decorations; }
    bool TryAcquireDecoration(const Ref<IDecorationDefinition>& definition, const IAcquisitionChannel* channel,
                              Ref<IDecorationSaveData>& decoration);
    Ref<IDecorationSaveData> AcquireDecoration(const Ref<IDecorationDefinition>& definition,
                                               const IAcquisitionChannel* channel);
    Ref<IDecorationSaveData> GetDecoration(std::string_view key) const { return _decorations.GetData(key); }
    bool TryGetDecoration(std::string_view key, Ref<IDecorationSaveData>& decoration) const {
        return _decorations.TryGetData(key, decoration);
    }

    const KeyedList<StructureSaveData>& Structures() const { return _structures; }
    bool InitializeStructure(const Ref<IStructureDefinition>& definition, Ref<IStructureSaveData>& structure);
    Ref<IStructureSaveData> GetStructure(std::string_view key) const { return _structures.GetData(key); }
    bool TryGetStructure(std::string_view key, Ref<IStructureSaveData>& structure) const {
        return _structures.TryGetData(key, structure);
    }

    const KeyedList<ChapterQuestSaveData>& Quests() const { return _quests; }
    bool InitializeQuest(const Ref<IQuestDefinition>& definition, Ref<IChapterQuestData>& quest);
    Ref<IChapterQuestData> GetQuest(std::string_view key) const { return _quests.GetData(key); }
    bool TryGetQuest(std::string_view key, Ref<IChapterQuestData>& quest) const {
        return _quests.TryGetData(key, quest);
    }

    const NumberedList<ChapterStoryData>& Episodes() const { return _episodes; }
    bool InitializeStoryScene(const Ref<IStorySceneDefinition>& definition, Ref<IChapterStoryData>& episode);
    Ref<IChapterStoryData> GetStoryScene(const auto& keyOrNumber) const { return _episodes.GetData(keyOrNumber); }
    bool TryGetStoryScene(const auto& keyOrNumber, Ref<IChapterStoryData>& episode) const {
        return _episodes.TryGetData(keyOrNumber, episode);
    }

    const KeyedList<HubLookData>& HubLooks() const { return _hubLooks; }
    /// The name key of the look kept for a place of the hub, by the place's name key; false while none was kept.
    bool TryGetKeptHubLook(std::string_view place, std::string& skinNameKey) const;
    void KeepHubLook(const std::string& place, const std::string& skinNameKey);

    // These neither make the save dirty nor announce anything.
    void ResetLevelData() { ClearRecords(_levels); }
    void ResetDecorationData() { ClearRecords(_decorations); }
    void ResetToolData() { ClearRecords(_tools); }
    void ResetRankData() { ClearRecords(_ranks); }
    void RemoveRank(const Ref<RankSaveData>& rank) { _ranks.Remove(rank); }

private:
    void ForEachChild(const ChildVisitor& visit) const override;
    std::span<const ResourceKind> ResourceKinds() const override;

    int _chapterNumber = 0;
    int _completionProgress = 0;
    int _availableDecorations = 0;
    int _seenDecorations = 0;
    std::optional<DateTime> _completionTimeUTC;
    KeyedList<IChapterResourceData> _resources;
    NumberedList<ChapterStandardLevelData> _levels;
    NumberedList<RankSaveData> _ranks;
    KeyedList<ToolSaveData> _tools;
    KeyedList<DecorationSaveData> _decorations;
    KeyedList<StructureSaveData> _structures;
    KeyedList<ChapterQuestSaveData> _quests;
    NumberedList<ChapterStoryData> _episodes;
    mutable Ref<ChapterLoadoutData> _loadout;
    mutable Ref<ChapterSessionData> _session;
    mutable Ref<ChapterTrackingData> _tracking;
    int _highestUnlockedLevelLockNumber = 0;
    KeyedList<HubLookData> _hubLooks;
};

} // namespace Quill::FW2
