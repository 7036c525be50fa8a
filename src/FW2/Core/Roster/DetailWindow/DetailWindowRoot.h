#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class DetailWindow;
class PatronWorkerGameDataProvider;

/// Opens a character's detail window when a card asks for it by key, keeps at most one open, and saves when a window
/// that saw a skin equipped is closed.
///
/// A card click that arrives while a window is opening or open is ignored: the lock is held from the click until the
/// window is hidden for good, or released at once when no window has the key.
class DetailWindowRoot final : public BaseBehaviour {
public:
    /// A window this root can open, by its key (matched exactly).
    struct DetailWindowReference {
        static void Describe(TypeBuilder<DetailWindowReference>& type);

        std::string Key;
        AssetReference AssetReference;
    };

    static void Describe(TypeBuilder<DetailWindowRoot>& type);

    DetailWindowRoot();
    ~DetailWindowRoot() override;

    const Handle<DetailWindow>& DetailWindowInstance() const { return _detailWindowInstance; }
    bool CardClickLock() const { return _cardClickLock; }

    Task<> ShowWindow(std::string characterKey, std::string detailWindowKey);
    /// With `hideOnShow` the click lock stays, since another window is about to open.
    void HideWindow(bool hideOnShow);
    /// Sets the save flag; never clears it.
    void TriggerSaveOnExit(bool enable);
    Task<> OnCardClicked(OnCardClickedEventData e);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<PatronWorkerGameDataProvider> _gameDataProvider;
    std::vector<DetailWindowReference> _detailWindowRefs;
    std::vector<Handle<SceneObject>> _portraitAnimations;
    Handle<DetailWindow> _detailWindowInstance;
    Event<> _onShowWindow;
    Event<> _onHideWindow;
    bool _disableCustomization = false;
    bool _triggerSaveOnHideWindow = false;
    Subscription _onCardClicked;
    Subscriptions _saveTriggerDisposable;
    int _detailWindowInstanceRefIndex = 0;
    bool _cardClickLock = false;
};

} // namespace Quill::FW2
