#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::FW2 {

/// Names one chapter of one season, and reaches the player's record of it.
class ChapterIdentifier : public DataConfigWrapper<IChapterConfig> {
public:
    static void Describe(TypeBuilder<ChapterIdentifier>& type);

    Ref<ISeasonConfig> Season() const;
    void SetSeason(const Ref<ISeasonConfig>& season);
    /// Empty without a config.
    std::string SeasonKey() const { return _season.ConfigKey(); }
    std::string ChapterKey() const { return ConfigKey(); }

    /// Fetched on first use and then kept, also across a change of slot.
    Ref<IChapterSaveData> Data() const;

    /// Throw when the game's services are not running.
    virtual Ref<IChapterDefinition> FetchDefinition() const;
    virtual Ref<IChapterSaveData> FetchSaveData() const;

private:
    DataConfigWrapper<ISeasonConfig> _season;
    mutable Ref<IChapterSaveData> _data;
};

} // namespace Quill::FW2
