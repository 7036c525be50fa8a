#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"

#include <optional>
#include <string>

namespace Quill::Engine {
class SceneObject;
class Sprite;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// One row of the chapter-select strip: the divider that opens a season, or a chapter of it with the player's record
/// of the chapter, which a chapter not yet reached lacks.
class ChapterSelectData {
public:
    ChapterSelectData(bool isSeasonDivider, Ref<ISeasonDefinition> seasonDefinition,
                      Ref<IChapterDefinition> chapterDefinition, Ref<IChapterSaveData> chapterSave);

    bool IsSeasonDivider() const { return _isSeasonDivider; }
    const Ref<ISeasonDefinition>& SeasonDefinition() const { return _seasonDefinition; }
    const Ref<IChapterDefinition>& ChapterDefinition() const { return _chapterDefinition; }
    const Ref<IChapterSaveData>& ChapterSave() const { return _chapterSave; }
    void SetChapterSave(const Ref<IChapterSaveData>& chapterSave) { _chapterSave = chapterSave; }

private:
    bool _isSeasonDivider = false;
    Ref<ISeasonDefinition> _seasonDefinition;
    Ref<IChapterDefinition> _chapterDefinition;
    Ref<IChapterSaveData> _chapterSave;
};

/// The rank emblems of the chapter-select screen by name, which the screen fills as they load and every row reads.
class ChapterSelectSprites final : public virtual Object {
public:
    OrderedMap<std::string, Ref<Engine::Sprite>> sprites;
};

/// One row as the strip's cells see it: its rank, its progress in keys, stars and quests, and its thumbnail.
class ChapterSelectBinding final : public virtual Object {
public:
    ChapterSelectBinding(ChapterSelectData saveData, Ref<ChapterSelectSprites> rankSprites);

    const ChapterSelectData& Data() const { return _data; }
    bool IsSeasonDivider() const { return _data.IsSeasonDivider(); }
    const Ref<ISeasonDefinition>& SeasonDefinition() const { return _data.SeasonDefinition(); }
    const Ref<IChapterDefinition>& ChapterDefinition() const { return _data.ChapterDefinition(); }
    const Ref<IChapterSaveData>& ChapterSave() const { return _data.ChapterSave(); }

    /// The part of the current rank's key before its first "_"; none without a record or a rank.
    std::optional<std::string> GetCurrentRankElement() const;
    /// "I" to "V" for the current rank's number; none without a record or a rank.
    std::optional<std::string> CurrentRankRomanNum() const;
    /// The keys collected in the chapter, and those that all its locks take.
    void GetKeyProgress(int& currentKeys, int& maximumKeys) const;
    /// The stars earned, one a level to finish, and three a level at most.
    void GetStarProgress(int& currentStars, int& finishStars, int& maximumStars) const;
    /// The quests whose last tier is claimed, of all the chapter's quests.
    void GetQuestProgress(int& currentQuests, int& maximumQuests) const;
    /// Null for a key that is not in the emblems, or for none.
    Ref<Engine::Sprite> GetContainerSprite(const std::optional<std::string>& key) const;
    /// The thumbnail template of the season's or chapter's default skin, loaded; empty without one.
    Task<Handle<SceneObject>> GetThumbnailAsset() const;

private:
    ChapterSelectData _data;
    Ref<ChapterSelectSprites> _rankSprites;
};

} // namespace Quill::FW2
