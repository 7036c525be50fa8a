/*
 * Fills the party screen once its scene controller arrives, and asks that same controller to
 * unload the scene on the way out. OnInitialized stores the controller before it refreshes the
 * indicators and pairs the offered parties with the buttons by position. Leaving runs as a
 * routine, so that the click is resolved before the unload. The game and the player are asked of
 * the session member at each use.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostUIView.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Parties/PartyCatalog.h"
#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Roster/PartyHost/PartyHostButton.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostUIView, UICanvasView);

void PartyHostUIView::Describe(TypeBuilder<PartyHostUIView>& type) {
    type.Field<&PartyHostUIView::_guaranteedPatrons>("guaranteedPatrons")
        .Field<&PartyHostUIView::_partyButtons>("partyButtons")
        .Field<&PartyHostUIView::_coinResourceIndicator>("coinResourceIndicator")
        .Field<&PartyHostUIView::_gemResourceIndicator>("gemResourceIndicator")
        .Field<&PartyHostUIView::_onPartySequenceEnded>("onPartySequenceEnded")
        .Method<&PartyHostUIView::OnInitialized>("OnInitialized")
        .Method<&PartyHostUIView::OnBackClick>("OnBackClick")
        .Method<&PartyHostUIView::RefreshResourceIndicators>("RefreshResourceIndicators");
}

PartyHostUIView::PartyHostUIView() = default;
PartyHostUIView::~PartyHostUIView() = default;

Ref<IGameConfig> PartyHostUIView::GameConfig() {
    return _session.GameConfig();
}

Ref<IPlayerSaveData> PartyHostUIView::PlayerSaveData() {
    return _session.PlayerSaveData();
}

// Entries whose config does not resolve are left out, so the result can be shorter than the field
// and its positions need not match.
std::vector<std::string> PartyHostUIView::GuaranteedPatrons() const {
    std::vector<std::string> keys;
    for (const DataConfigWrapper<PatronConfig>& patron : _guaranteedPatrons) {
        if (const Ref<PatronConfig> config = patron.Config()) {
            keys.push_back(config->Key());
        }
    }
    return keys;
}

void PartyHostUIView::OnInitialized(const Handle<GameSceneController>& gameSceneController) {
    const Handle<PartyHostSceneController> controller = gameSceneController.As<PartyHostSceneController>();
    if (!controller) {
        // Nothing has been stored at this point, so after a controller of another kind DelayUnload
        // has nothing to unload.
        return;
    }
    _sceneController = controller;
    RefreshResourceIndicators();
    InitPartyHostButtons();
}

void PartyHostUIView::RefreshResourceIndicators() {
    const Ref<IGameConfig> gameConfig = GameConfig();
    Ref<ISeasonDefinition> season;
    // The checks run left to right: the season is only read once the lookup has filled it. The two
    // indicators are independent, so a missing season still lets the gems refresh.
    if (_coinResourceIndicator && GameSessionUtility::GetLastVisitedSeasonDefinition(season) && season->Config() &&
        season->Config()->Coin()) {
        _coinResourceIndicator->SetValueFromSaveData(season->Config()->Coin(), 0);
    }
    if (_gemResourceIndicator && gameConfig && gameConfig->Content()->UniversalGem()) {
        _gemResourceIndicator->SetValueFromSaveData(gameConfig->Content()->UniversalGem(), 0);
    }
}

void PartyHostUIView::InitPartyHostButtons() {
    const Ref<IGameConfig> gameConfig = GameConfig();
    if (!gameConfig || !gameConfig->Content()->Parties()) {
        return;
    }
    const std::vector<Ref<IPartyDefinition>>& parties = gameConfig->Content()->Parties()->Parties();
    for (std::size_t index = 0; index < parties.size(); ++index) {
        const Ref<PartyConfig> config = parties[index]->Config().As<PartyConfig>();
        // The index counts parties of every kind. If the second of three is not a PartyConfig,
        // buttons 0 and 2 are set up and button 1 is passed over.
        if (config) {
            At(_partyButtons, index)->Initialize(config);
        }
    }
}

void PartyHostUIView::OnBackClick(const Ref<UIButtonClickEvent>& e) {
    StartRoutine(DelayUnload(e));
}

// Takes the event by value, because the routine goes on after OnBackClick has returned and a
// reference parameter could dangle.
Routine PartyHostUIView::DelayUnload(Ref<UIButtonClickEvent> e) {
    co_await UIResolverExtensions::ResolveAfterFrame(this, e);
    if (_sceneController) {
        _sceneController->UnloadScene();
    }
}

void PartyHostUIView::OnPartyHostSequenceEnded() {
    // Refreshed before the event goes out, so that listeners run after the indicators were
    // updated.
    RefreshResourceIndicators();
    _onPartySequenceEnded.Raise();
}

} // namespace Quill::FW2
