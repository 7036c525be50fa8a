#pragma once

#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

// Small repairs of the active save, made as a screen opens or shows another chapter. They change the records in
// memory only: the next save of the player's data takes them to disk.

class ChapterLevelListDataProvider;
class VenueLevelsView;

/// Claims what owned patrons and workers have already earned, avatars included.
class AvatarUnlockedCorrector final : public BaseBehaviour {
    void OnAwake() override;
};

/// Evaluates the player's level and what is unlocked once more.
class VenueNextCorrector final : public BaseBehaviour {
    void OnAwake() override;
};

/// Evaluates the player's level and what is unlocked once more, each time the level list shows another chapter.
class LevelNextCorrector final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelNextCorrector>& type);

private:
    void OnAwake() override;

    Handle<VenueLevelsView> _levelsView;
    Subscriptions _disposables;
};

/// Sets a chapter's level-lock keys to those the player should hold, given the locks already opened.
class LevelKeyCorrector : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelKeyCorrector>& type);

    /// Each time the level list shows another chapter.
    virtual void OnChapterChanged(const Handle<ChapterLevelListDataProvider>& provider);

private:
    void OnAwake() override;

    Handle<VenueLevelsView> _levelView;
    Subscriptions _disposables;
};

/// Takes back the ranks that a venue's record holds unclaimed and that the venue's own ranks do not give: those an
/// old save recorded while the venue counted another venue's fame, and those its ranks no longer have. They come back
/// as the venue really reaches them. A claimed rank stays, since its reward was paid.
class RankRecordCorrector final : public BaseBehaviour {
    void OnAwake() override;
};

/// Moves mana to where the game keeps it: into the universal pool when the player has one, and otherwise from the
/// inventory into the last visited chapter.
class ManaDataCorrector final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ManaDataCorrector>& type);

private:
    void OnAwake() override;

    std::string _universalManaKey;
};

/// Empties the tools of a venue that the player has not really begun: no star on its first level, and no tool above
/// level 1.
class NewVenueToolDataCorrector final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<NewVenueToolDataCorrector>& type);

    void OnVenueSceneLoad(const Ref<VenueHubSceneOptions>& options);

private:
    void CorrectToolData(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
};

} // namespace Quill::FW2
