/*
 * Looks up a worker's save record and definition by key, and joins the worker in the level to its
 * figure, spirit and abilities. Abilities and the spirit may arrive in either order: an ability
 * that comes first leaves a listener behind, which runs once the spirit is assigned. The
 * identifier and the behaviour each cache the save record separately.
 */
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerIdentifier, DataConfigWrapper<WorkerConfig>);
QUILL_REGISTER(WorkerBehaviour, DataBehaviour<WorkerDefinition, WorkerConfig, WorkerIdentifier, WorkerView>);

void WorkerIdentifier::Describe(TypeBuilder<WorkerIdentifier>& /*type*/) {}

Ref<IWorkerSaveData> WorkerIdentifier::Data() const {
    if (!_data) {
        _data = FetchSaveData();
    }
    return _data;
}

// Only the error for a session that is not ready is turned into false; other exceptions pass
// through to the caller.
bool WorkerIdentifier::IsOwned() const {
    try {
        return static_cast<bool>(Data());
    } catch (const InvalidOperationError&) {
        return false;
    }
}

Ref<IWorkerSaveData> WorkerIdentifier::FetchSaveData() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<IWorkerSaveData> worker;
    if (playerData) {
        // The result of the call is not needed: `worker` starts out null and stays so when the
        // inventory has no such worker.
        playerData->Inventory()->TryGetWorker(WorkerKey(), worker);
    }
    return worker;
}

Ref<IWorkerDefinition> WorkerIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    Ref<IWorkerDefinition> worker;
    if (gameConfig) {
        gameConfig->Content()->Workers()->TryGetWorker(WorkerKey(), worker);
    }
    return worker;
}

void WorkerBehaviour::Describe(TypeBuilder<WorkerBehaviour>& type) {
    type.Base<AbilityUserMixIn>()
        .Field<&WorkerBehaviour::_uiView>("uiView")
        .Method<&WorkerBehaviour::InstantiateAbilities>("InstantiateAbilities")
        .Method<&WorkerBehaviour::OnAbilityInstantiated>("OnAbilityInstantiated")
        .Method<&WorkerBehaviour::AssignView>("AssignView")
        .Method<&WorkerBehaviour::AssignSpirit>("AssignSpirit")
        .Method<&WorkerBehaviour::OnLevelRestart>("OnLevelRestart");
}

// Holds its own reference apart from the identifier's cache, so a record given through `SetData`
// is returned without a fetch. After `SetData` with null, the next read fetches again.
Ref<IWorkerSaveData> WorkerBehaviour::Data() const {
    if (!_data) {
        _data = Identifier().FetchSaveData();
    }
    return _data;
}

int WorkerBehaviour::WorkerLevel() const {
    const Ref<IWorkerSaveData> data = Data();
    return data ? data->Level() : 1;
}

void WorkerBehaviour::InstantiateAbilities() {
    const Ref<IWorkerSaveData> data = Identifier().Data();
    std::vector<Ref<IWorkerAbilityDefinition>> abilities;
    // The config's defaults are used when there is no record or the lookup returns false. A lookup
    // that succeeds is taken as it is, even if its list is empty.
    if (!data || !data->TryGetEquippedAbilities(Identifier().FetchDefinition(), abilities)) {
        const Ref<WorkerConfig> config = Config();
        abilities = config ? config->GetDefaultAbilities() : std::vector<Ref<IWorkerAbilityDefinition>>{};
    }
    for (const Ref<IWorkerAbilityDefinition>& ability : abilities) {
        if (ability) {
            InstantiateAbility(ability->Config().As<WorkerAbilityConfig>());
        }
    }
}

void WorkerBehaviour::InstantiateAbility(const Ref<WorkerAbilityConfig>& config) {
    if (config) {
        AbilityUserMixIn::InstantiateAbility(config);
    }
}

// With a spirit present the ability is observed at once, otherwise a listener is queued for
// `AssignSpirit`. Two abilities before the spirit make two queued listeners; a third one after it
// goes straight to the spirit.
void WorkerBehaviour::OnAbilityInstantiated(const Handle<WorkerAbilityBehaviour>& ability) {
    if (!ability) {
        return;
    }
    AbilityUserMixIn::OnAbilityInstantiated(ability);
    if (_spiritView) {
        _spiritView->Observe(ability);
        return;
    }
    if (!_deferredListener) {
        _deferredListener.emplace();
    }
    // The spirit is read when the listener runs, not when it is queued, since at this point there
    // is none. `WhileAlive` ties the listener to this worker's lifetime.
    _deferredListener->push_back(WhileAlive(this, [this, ability] {
        if (_spiritView) {
            _spiritView->Observe(ability);
        }
    }));
}

void WorkerBehaviour::AssignView(const Handle<WorkerView>& view) {
    SetView(view);
    if (!view) {
        return;
    }
    // The figure takes over the worker's own layer, for its objects and its sorting group alike,
    // before it is presented.
    const int layer = GetObject()->Layer();
    view->SetLayer(layer);
    view->SetSortingGroupLayer(layer);
    _uiView->Present(view->GetObject());
}

void WorkerBehaviour::AssignSpirit(const Handle<WorkerSpiritView>& spirit) {
    // Must be set before the listeners run, because they read this field. A null spirit returns
    // early and leaves them queued for the next one.
    _spiritView = spirit;
    if (!spirit) {
        return;
    }
    spirit->SetLayer(GetObject()->Layer());
    _uiView->Present(spirit->GetObject());
    if (!_deferredListener) {
        return;
    }
    // The list is taken out and the optional emptied before the loop, so each listener runs once
    // and nothing a listener does can change the list being walked.
    const std::vector<Action<>> listeners = std::exchange(*_deferredListener, {});
    _deferredListener.reset();
    for (const Action<>& listener : listeners) {
        listener();
    }
}

void WorkerBehaviour::OnLevelRestart() {
    // Figure and spirit are destroyed separately from the worker, and either may be missing, as
    // when a restart comes before it was assigned.
    if (View()) {
        Destroy(View()->GetObject());
    }
    if (_spiritView) {
        Destroy(_spiritView->GetObject());
    }
    Destroy(GetObject());
}

} // namespace Quill::FW2
