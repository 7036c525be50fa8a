#pragma once

#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::FW2 {

class ChapterBasedRequirementEvaluator;

/// Names one decoration of a venue by its config and the season and chapter it stands in. Markers, cards, the
/// purchaser and the level bonuses all start from one, and ask it whether the player owns the decoration or may build
/// it.
class DecorationIdentifier : public DataConfigWrapper<DecorationConfig> {
public:
    static void Describe(TypeBuilder<DecorationIdentifier>& type);

    DecorationIdentifier();

    Ref<ISeasonConfig> Season() const;
    Ref<IChapterConfig> Chapter() const;
    /// Empty when the config is missing.
    std::string SeasonKey() const { return _season.ConfigKey(); }
    std::string ChapterKey() const { return _chapter.ConfigKey(); }
    std::string DecorationKey() const { return ConfigKey(); }

    /// Kept once found; a decoration the player lacks is looked for again on the next read.
    Ref<IDecorationSaveData> Data() const;
    /// Makes the season's and the chapter's records when the content knows them, as looking at a venue does. False
    /// while a service is missing.
    bool IsOwned() const;
    /// Whether the player may build it: its availability requirements, judged in its own chapter, are met.
    bool IsAvailable() const;

    /// From the chapter's decoration catalog in the game's content, or nothing.
    virtual Ref<IDecorationDefinition> FetchDefinition() const;
    /// The player's record of it in that chapter, or nothing; it makes no record.
    virtual Ref<IDecorationSaveData> FetchSaveData() const;
    /// The player's record of its chapter, or nothing; it makes no record.
    Ref<IChapterSaveData> FetchChapterData() const;

private:
    Ref<ChapterBasedRequirementEvaluator> _availabilityEvaluator;
    DataConfigWrapper<SeasonConfig> _season;
    DataConfigWrapper<ChapterConfig> _chapter;
    mutable Ref<IDecorationSaveData> _data;
};

} // namespace Quill::FW2
