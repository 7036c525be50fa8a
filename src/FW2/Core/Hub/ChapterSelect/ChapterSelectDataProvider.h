#pragma once

#include "FW2/Core/Hub/ChapterSelect/ChapterSelectData.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

class GameConfigProvider;
class PlayerSaveDataProvider;

/// Collects the rows of the chapter-select strip: each season's divider, then its chapters with the player's records.
class ChapterSelectDataProvider final : public GameSkeletonBehaviour<ChapterSelectDataProvider> {
public:
    static void Describe(TypeBuilder<ChapterSelectDataProvider>& type);

    void Initialize();
    /// Collects the rows afresh. Throws when the game's services are not running.
    void Reload();
    /// The rows of the last collection, collected first with `reload`; empty before the first.
    const std::vector<ChapterSelectData>& GetChapterSelectData(bool reload);

protected:
    void OnDisable() override;

private:
    Handle<GameConfigProvider> _gameConfigProvider;
    Handle<PlayerSaveDataProvider> _playerSaveDataProvider;
    std::optional<std::vector<ChapterSelectData>> _chapterSelectData;
};

} // namespace Quill::FW2
