/*
 * Spawns windows over the settings screen on request and follows them until they close. The
 * handlers share SpawnWindow, which loads the template and drops the result if the handler has
 * died meanwhile. The control scheme and item creation handlers then initialize the window's view
 * and subscribe to its closing, which they pass on to the settings controller; the bug report
 * handler only keeps the panel's handle, to hold back a second one.
 */
#include "FW2/Core/Settings/ChoiceWindowSpawnHandlers.h"

#include "FW2/Core/Settings/PreferenceChoiceView.h"
#include "FW2/Core/Settings/SettingsWindowController.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(ControlSchemeWindowSpawnHandler, BaseBehaviour);
QUILL_REGISTER(ItemCreationWindowSpawnHandler, BaseBehaviour);
QUILL_REGISTER(BugReportingSpawnHandler, BaseBehaviour);

namespace {

/// The window as a child of `parent`, given back to the asset store when it is destroyed. A handler destroyed
/// while the window loads gets nothing, and the window goes at once.
Task<Handle<SceneObject>> SpawnWindow(const Object& handler, AssetReference windowTemplate, Handle<Transform> parent) {
    const AssetOperationOf<SceneObject> loading =
        windowTemplate.InstantiateAsync({.parent = parent ? parent->GetObject() : nullptr});
    // Registered before the wait, so the release is in place for a window destroyed right below
    // too.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> window = co_await loading;
    if (!handler.IsAlive()) {
        Destroy(window);
        co_return nullptr;
    }
    co_return window;
}

} // namespace

void ControlSchemeWindowSpawnHandler::Describe(TypeBuilder<ControlSchemeWindowSpawnHandler>& type) {
    using Self = ControlSchemeWindowSpawnHandler;
    type.Field<&Self::_template>("template")
        .Field<&Self::_settingsRootController>("settingsRootController")
        .Field<&Self::_uiResolver>("uiResolver")
        .Field<&Self::_spawnParent>("spawnParent")
        .Field<&Self::_onControlSchemeWindowClose>("onControlSchemeWindowClose")
        .Method<&Self::SpawnControlScheme>("SpawnControlScheme");
}

Task<> ControlSchemeWindowSpawnHandler::SpawnControlScheme() {
    const Handle<IUIResolver> resolver = _uiResolver.As<IUIResolver>();
    // Tested before anything is loaded, since the view is initialized with the resolver: without
    // one no window appears.
    if (!resolver) {
        co_return;
    }
    const Handle<SceneObject> window = co_await SpawnWindow(*this, _template, _spawnParent);
    // SpawnWindow has already destroyed the window in this case; the test here keeps the rest from
    // writing to a handler that is gone.
    if (!IsAlive()) {
        co_return;
    }
    _instantiatedObject = window;
    // The window may be null or lack the view. It is then kept without a subscription, and
    // OnControlSchemeClose will not run for it.
    if (const Handle<ControlSchemeView> view = window ? window->GetComponent<ControlSchemeView>() : nullptr) {
        view->Initialize(resolver);
        // One subscription is held at a time, so spawning again ends the one to the earlier
        // window.
        _onWindowClosed.Dispose();
        _onWindowClosed =
            view->OnControlSchemeClose().Subscribe(this, &ControlSchemeWindowSpawnHandler::OnControlSchemeClose);
    }
}

void ControlSchemeWindowSpawnHandler::OnControlSchemeClose() {
    // Ended first, so that nothing raised below can bring the same close in here twice.
    _onWindowClosed.Dispose();
    // Listeners hear of the close before the settings controller is told, and _instantiatedObject
    // still holds the window while both run.
    _onControlSchemeWindowClose.Raise();
    if (_settingsRootController) {
        _settingsRootController->SetControlScheme();
    }
    // Lets go of the handle only; this handler does not destroy the window itself.
    _instantiatedObject = nullptr;
}

void ItemCreationWindowSpawnHandler::Describe(TypeBuilder<ItemCreationWindowSpawnHandler>& type) {
    using Self = ItemCreationWindowSpawnHandler;
    type.Field<&Self::_template>("template")
        .Field<&Self::_settingsRootController>("settingsRootController")
        .Field<&Self::_spawnParent>("spawnParent")
        .Method<&Self::SpawnItemCreation>("SpawnItemCreation");
}

// Follows the same steps as SpawnControlScheme but needs no resolver: the view is given the
// settings controller instead.
Task<> ItemCreationWindowSpawnHandler::SpawnItemCreation() {
    const Handle<SceneObject> window = co_await SpawnWindow(*this, _template, _spawnParent);
    if (!IsAlive()) {
        co_return;
    }
    _instantiatedObject = window;
    if (const Handle<ItemCreationView> view = window ? window->GetComponent<ItemCreationView>() : nullptr) {
        view->Initialize(_settingsRootController);
        _onWindowClosed.Dispose();
        _onWindowClosed =
            view->OnItemCreationClose().Subscribe(this, &ItemCreationWindowSpawnHandler::OnItemCreationClose);
    }
}

// Unlike the control scheme handler this one raises no event of its own, so the settings
// controller alone is told.
void ItemCreationWindowSpawnHandler::OnItemCreationClose() {
    _onWindowClosed.Dispose();
    if (_settingsRootController) {
        _settingsRootController->SetItemCreation();
    }
    _instantiatedObject = nullptr;
}

void BugReportingSpawnHandler::Describe(TypeBuilder<BugReportingSpawnHandler>& type) {
    type.Field<&BugReportingSpawnHandler::_template>("template")
        .Field<&BugReportingSpawnHandler::_spawnParent>("spawnParent")
        .Method<&BugReportingSpawnHandler::SpawnBugReporting>("SpawnBugReporting");
}

// No closing is subscribed to and nothing here resets _instantiatedObject, so another panel can be
// opened only once that handle tests false.
Task<> BugReportingSpawnHandler::SpawnBugReporting() {
    // A second tap while one is open would stack two panels.
    if (_instantiatedObject) {
        co_return;
    }
    const Handle<SceneObject> panel = co_await SpawnWindow(*this, _template, _spawnParent);
    if (!IsAlive()) {
        co_return;
    }
    // A load that gave no window leaves this null, and the next tap tries again.
    _instantiatedObject = panel;
}

} // namespace Quill::FW2
