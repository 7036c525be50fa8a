#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

class NotificationDot;
struct OnPlayerDataSavedEvent;

/// Lights the dots of one screen from the player's save: when the screen starts and after every save.
class NotificationDotHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<NotificationDotHandler>& type);

    void Refresh();
    void RefreshOnSavedData(const OnPlayerDataSavedEvent& data);

private:
    void OnAwake() override;
    void OnFirstFrame() override { Refresh(); }
    void OnDestroy() override { _onDataSaved.Clear(); }

    // Each gives the dot's new state, or nothing to leave it as it is.
    std::optional<bool> CheckProfile(bool badges, bool titles, bool avatars) const;
    std::optional<bool> CheckCharacters(bool patrons, bool workers) const;
    std::optional<bool> CheckVenueRank() const;
    std::optional<bool> CheckDecorations() const;
    std::optional<bool> CheckEpics() const;
    std::optional<bool> CheckShopQuests() const;
    std::optional<bool> Check(const NotificationDot& dot) const;

    std::vector<Handle<NotificationDot>> _notificationDots;
    Ref<IPlayerInventoryData> _playerInventory;
    Ref<IChapterDefinition> _chapterDefinition;
    Ref<IChapterSaveData> _chapterSaveData;
    Subscriptions _onDataSaved;
};

} // namespace Quill::FW2
