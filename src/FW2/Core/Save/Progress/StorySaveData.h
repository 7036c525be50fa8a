#pragma once

#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

namespace Quill::FW2 {

/// An episode that the player has been shown.
class StorySaveData : public KeyedVersionedMessagePackMap, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<StorySaveData>& type);

    StorySaveData() = default;
    explicit StorySaveData(const Ref<IStorySceneDefinition>& definition);

    int EpisodeNumber() const { return _episodeNumber; }
    void SetEpisodeNumber(int number) { _episodeNumber = number; }
    int Index() const override { return IndexOfNumber(_episodeNumber); }
    void SetIndex(int index) override { _episodeNumber = index + 1; }

private:
    int _episodeNumber = 0;
};

/// An episode of a chapter's story.
class ChapterStoryData final : public StorySaveData {
public:
    using StorySaveData::StorySaveData;
};

} // namespace Quill::FW2
