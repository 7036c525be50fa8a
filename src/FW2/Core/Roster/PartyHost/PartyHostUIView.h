#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>
#include <vector>

namespace Quill::Trellis {
class GameSceneController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class PartyHostButton;
class PartyHostSceneController;
class ResourceIndicator;

/// The party screen: one button for each party the game offers, and the player's coins and gems. Every party hosted
/// from here also brings the screen's guaranteed patrons that the player has not met yet.
class PartyHostUIView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<PartyHostUIView>& type);

    PartyHostUIView();
    ~PartyHostUIView() override;

    Ref<IGameConfig> GameConfig();
    Ref<IPlayerSaveData> PlayerSaveData();
    /// Their keys, in the screen's order.
    std::vector<std::string> GuaranteedPatrons() const;

    /// Sets the screen up once its scene is ready; another kind of controller is not this screen's.
    void OnInitialized(const Handle<GameSceneController>& gameSceneController);
    void OnBackClick(const Ref<UIButtonClickEvent>& e);
    /// A reveal has closed: the draws may have brought gems.
    void OnPartyHostSequenceEnded();

    void RefreshResourceIndicators();
    void InitPartyHostButtons();
    Routine DelayUnload(Ref<UIButtonClickEvent> e);

private:
    std::vector<DataConfigWrapper<PatronConfig>> _guaranteedPatrons;
    std::vector<Handle<PartyHostButton>> _partyButtons;
    Handle<ResourceIndicator> _coinResourceIndicator;
    Handle<ResourceIndicator> _gemResourceIndicator;
    Event<> _onPartySequenceEnded;
    GameSessionCache _session;
    Handle<PartyHostSceneController> _sceneController;
};

} // namespace Quill::FW2
