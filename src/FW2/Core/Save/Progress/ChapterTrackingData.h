#pragma once

#include "FW2/Core/Save/Progress/LevelSaveData.h"

namespace Quill::FW2 {

/// A chapter's totals, kept so that the maps need not walk its levels. They change only when set or recounted.
class ChapterTrackingData final : public BaseVersionedMessagePackMap, public virtual IHasStarData {
public:
    static void Describe(TypeBuilder<ChapterTrackingData>& type);

    int TotalStars() const override { return _totalStars; }
    void SetTotalStars(int stars) override { Change(_totalStars, stars); }
    /// Those with at least one star.
    int LevelsPartiallyCompleted() const { return _levelsPartiallyCompleted; }
    void SetLevelsPartiallyCompleted(int count) { Change(_levelsPartiallyCompleted, count); }
    /// Those with exactly three stars.
    int LevelsCompleted() const { return _levelsCompleted; }
    void SetLevelsCompleted(int count) { Change(_levelsCompleted, count); }

    void UpdateTotalStars(const Ref<IChapterSaveData>& chapter);
    void UpdateLevelsPartiallyCompleted(const Ref<IChapterSaveData>& chapter);
    void UpdateLevelsCompleted(const Ref<IChapterSaveData>& chapter);

private:
    int _totalStars = 0;
    int _levelsPartiallyCompleted = 0;
    int _levelsCompleted = 0;
};

/// What the player was last shown of a chapter.
class ChapterSessionData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<ChapterSessionData>& type);

    int LastSeenFame() const { return _lastSeenFame; }
    void SetLastSeenFame(int fame) { Change(_lastSeenFame, fame); }

private:
    int _lastSeenFame = 0;
};

} // namespace Quill::FW2
