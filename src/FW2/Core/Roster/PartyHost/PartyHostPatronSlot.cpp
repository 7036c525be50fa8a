/*
 * Loads a patron's figure into the slot, keeps it hidden until it is to celebrate, and removes it
 * again. Loading is asynchronous, so `_spawnRequest` ties each load to the request that began it.
 * DespawnPatron advances that counter too, which means that removing a figure also cancels one
 * still on its way.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostPatronSlot.h"

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Level/Patrons/PatronAnimator.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "Trellis/Utilities/LayerExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostPatronSlot, BaseBehaviour);

void PartyHostPatronSlot::Describe(TypeBuilder<PartyHostPatronSlot>& type) {
    type.Field<&PartyHostPatronSlot::_slot>("slot")
        .Method<&PartyHostPatronSlot::DespawnPatron>("DespawnPatron")
        .Method<&PartyHostPatronSlot::PlayCelebrateAnimation>("PlayCelebrateAnimation")
        .Method<&PartyHostPatronSlot::TogglePatronSlot>("TogglePatronSlot");
}

void PartyHostPatronSlot::OnAwake() {
    TogglePatronSlot(false);
}

void PartyHostPatronSlot::SpawnPatron(const AssetReference& reference, Action<> callback, Action<> onFailed) {
    DespawnPatron();
    // From a counter of 0, DespawnPatron makes it 1 and this request becomes 2. Any later spawn or
    // despawn moves it past 2, and the load then destroys its own figure and runs neither
    // callback.
    static_cast<void>(Spawn(reference, std::move(callback), std::move(onFailed), ++_spawnRequest));
}

Task<> PartyHostPatronSlot::Spawn(AssetReference reference, Action<> callback, Action<> onFailed, int request) {
    Handle<SceneObject> figure;
    try {
        figure = co_await reference.InstantiateAsync({.parent = _slot});
    } catch (const Exception&) {
        figure = nullptr;
    }
    // A newer draw may have asked for its own figure while this one loaded.
    if (!IsAlive() || request != _spawnRequest) {
        Destroy(figure);
        co_return;
    }
    const Handle<PatronView> view = figure ? figure->GetComponent<PatronView>() : nullptr;
    // An object without a PatronView counts as a failed load, just like an exception.
    if (!view) {
        Destroy(figure);
        onFailed.InvokeIfSet();
        co_return;
    }
    // Stored before the callback runs, so that a callback which starts the celebration finds the
    // figure.
    _patronView = view;
    callback.InvokeIfSet();
}

void PartyHostPatronSlot::DespawnPatron() {
    ++_spawnRequest;
    if (_patronView) {
        Destroy(_patronView->GetObject());
    }
    _patronView = nullptr;
    TogglePatronSlot(false);
}

void PartyHostPatronSlot::PlayCelebrateAnimation() {
    // The slot is switched on even if no figure was loaded.
    TogglePatronSlot(true);
    if (!_patronView) {
        return;
    }
    const Handle<SceneObject> figure = _patronView->GetObject();
    if (const Handle<SceneObject> parent = figure->Parent()) {
        LayerExtensions::SetLayer(figure, parent->Layer(), true);
    }
    _patronView->Celebrate();
    if (const Handle<PatronAnimator> animator = _patronView->PatronAnimator()) {
        animator->ToggleSeparator(false);
    }
}

void PartyHostPatronSlot::TogglePatronSlot(bool enabled) {
    if (_slot) {
        _slot->SetActive(enabled);
    }
}

} // namespace Quill::FW2
