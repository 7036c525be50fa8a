/*
 * Holds a season's number, its chapters and the key of the chapter last unlocked. Readers get the
 * chapter list as const, and new chapters enter it through `InitializeChapter`.
 */
#pragma once

#include "FW2/Core/Save/Progress/ChapterSaveData.h"

#include <string>
#include <utility>

namespace Quill::FW2 {

/// The player's progress through one season.
class SeasonSaveData final : public KeyedVersionedMessagePackMap, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<SeasonSaveData>& type);

    SeasonSaveData() = default;
    explicit SeasonSaveData(const Ref<ISeasonDefinition>& definition);

    int SeasonNumber() const { return _seasonNumber; }
    // Writes the field directly, as `SetIndex` does, and not through `Change` like the last
    // unlocked chapter.
    void SetSeasonNumber(int number) { _seasonNumber = number; }
    int Index() const override { return IndexOfNumber(_seasonNumber); }
    // The list position counts from 0 and the season number from 1, so index 2 stores season 3.
    void SetIndex(int index) override { _seasonNumber = index + 1; }

    /// A chapter's key, or empty.
    std::string LastUnlockedChapter() const { return _lastUnlockedChapter.value_or(""); }
    void SetLastUnlockedChapter(std::string key) { Change(_lastUnlockedChapter, std::move(key)); }

    const NumberedList<ChapterSaveData>& Chapters() const { return _chapters; }
    /// Hands out the chapter's record; true when it had to be made.
    bool InitializeChapter(const Ref<IChapterDefinition>& definition, Ref<IChapterSaveData>& chapter);
    // The argument goes to the list as it is, so the type that the caller passes selects the
    // lookup by key or by number.
    Ref<IChapterSaveData> GetChapter(const auto& keyOrNumber) const { return _chapters.GetData(keyOrNumber); }
    bool TryGetChapter(const auto& keyOrNumber, Ref<IChapterSaveData>& chapter) const {
        return _chapters.TryGetData(keyOrNumber, chapter);
    }

private:
    void ForEachChild(const ChildVisitor& visit) const override { visit(_chapters); }

    int _seasonNumber = 0;
    NumberedList<ChapterSaveData> _chapters;
    // Can be absent as well as empty; the getter gives an empty string for both.
    SavedText _lastUnlockedChapter;
};

} // namespace Quill::FW2
