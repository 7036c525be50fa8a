#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::Engine {
class LocalizedText;
}

namespace Quill::FW2 {

class ProgressGroup;

/// Shows whether a venue of the overworld is sealed, locked, open, or open just now, and how far its chapter is done.
/// A venue opened just now becomes its season's last unlocked chapter, which the other screens start from. The back
/// key presses the open venue that the player was last in, as a tap on it does: the map has no other way back to a
/// hub.
class OverworldVenueLocker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OverworldVenueLocker>& type);

    /// Run by content, for instance when the venue is shown. Raises one of the four events.
    Task<> CheckLockState();
    void InvokeOnUnlocked();
    static bool IsSealed(const IHasAvailabilityRequirements& dataToCheck);
    void UpdateTooltipText();
    void SetSealedTooltipText();

private:
    void OnDestroy() override;
    void ShowCompletion(const Ref<IPlayerSaveData>& playerData) const;
    void TakeBackKeyIfLastVisited() const;
    /// Records the venue as the season's last unlocked chapter, then celebrates once the map has settled.
    Task<> CelebrateJustUnlocked(Ref<ISeasonSaveData> seasonRecord, Ref<IPlayerSaveData> playerData,
                                 std::string seasonKey, std::string chapterKey);
    Handle<LocalizedText> TooltipString() const;

    bool _ignoreLocking = false;
    bool _setsLastUnlockedChapter = true;
    bool _setsLastUnlockedSeason = false;
    DataConfigWrapper<ISeasonConfig> _season;
    DataConfigWrapper<IChapterConfig> _chapter;
    Event<> _onUnlocked;
    Event<> _onJustUnlocked;
    Event<> _onLocked;
    Event<> _onSealed;
    Handle<Engine::Text> _tooltipText;
    Handle<Engine::Text> _tempText;
    Handle<ProgressGroup> _progressBar;
    Subscription _onTooltipTextChanged;
    LocalizedString _comingSoonString;
};

} // namespace Quill::FW2
