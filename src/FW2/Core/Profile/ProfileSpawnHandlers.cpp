/*
 * Turns a tap on a profile button into an open window. The shared coroutine Spawn loads the
 * template, instantiates it and calls the virtual SetUpWindow, in which a handler looks up its
 * view and connects it to the profile. The pickers share one template body that varies only by
 * Kind; the name and level handlers bring their own. The instantiated object and the spawning flag
 * together decide whether a tap counts, and the load handle is kept beyond the instantiation.
 */
#include "FW2/Core/Profile/ProfileSpawnHandlers.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Profile/LevelDetailsView.h"
#include "FW2/Core/Profile/NameChooserView.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerViews.h"
#include "FW2/Core/Profile/ProfileUIView.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProfileWindowSpawnHandler, BaseBehaviour);
QUILL_REGISTER(AvatarSelectorSpawnHandler, ProfilePickerSpawnHandlerOf<AvatarPickerKind>);
QUILL_REGISTER(BadgeSelectorSpawnHandler, ProfilePickerSpawnHandlerOf<BadgePickerKind>);
QUILL_REGISTER(TitleSelectorSpawnHandler, ProfilePickerSpawnHandlerOf<TitlePickerKind>);
QUILL_REGISTER(NameEditorSpawnHandler, ProfileWindowSpawnHandler);
QUILL_REGISTER(LevelInfoSpawnHandler, ProfileWindowSpawnHandler);

void ProfileWindowSpawnHandler::Describe(TypeBuilder<ProfileWindowSpawnHandler>& type) {
    using Self = ProfileWindowSpawnHandler;
    type.Field<&Self::_windowTemplate>("windowTemplate")
        .Field<&Self::_profileRootController>("profileRootController")
        .Field<&Self::_spawnParent>("spawnParent")
        .Method<&Self::AssignProfileOptions>("AssignProfileOptions")
        .Method<&Self::SetResolver>("SetResolver");
}

void ProfileWindowSpawnHandler::OnDestroy() {
    DisposeListeners();
    BaseBehaviour::OnDestroy();
}

// Runs both before a new load and on destruction, so it must cope with a handle that never held a
// load; the validity check covers that.
void ProfileWindowSpawnHandler::DisposeListeners() {
    if (_spawnHandle.IsValid()) {
        _spawnHandle.Release();
    }
}

Task<> ProfileWindowSpawnHandler::Spawn() {
    if (_instantiatedObject || _spawning) {
        co_return;
    }
    // Lets go of the previous window's load before the handle is overwritten below.
    DisposeListeners();
    // Set before the first suspension: a second tap during the load finds no object yet, and only
    // this flag turns it away.
    _spawning = true;
    _spawnHandle = _windowTemplate.LoadSeparatelyAsync<SceneObject>();
    const Handle<SceneObject> loaded = co_await _spawnHandle;
    // The handler may have been destroyed during the wait, so this check comes before any member
    // is touched again.
    if (!IsAlive()) {
        co_return;
    }
    // A failed load leaves the button usable, so that a later tap tries again.
    if (!loaded) {
        _spawning = false;
        Log::Error(GetObject()->Path() + " could not load its window " + _windowTemplate.ToString() + ".");
        co_return;
    }
    // Without a spawn parent the window goes under the button's own object. From here on the
    // object itself blocks further taps, even if SetUpWindow finds no view in it.
    _instantiatedObject = Instantiate(loaded, {.parent = _spawnParent ? _spawnParent : GetObject()});
    SetUpWindow(_instantiatedObject);
    _spawning = false;
}

template <class Kind>
void ProfilePickerSpawnHandlerOf<Kind>::Describe(TypeBuilder<ProfilePickerSpawnHandlerOf>& type) {
    using Self = ProfilePickerSpawnHandlerOf;
    // The picker template has no QUILL_REGISTER line to name its base, so it names it here.
    type.template Base<ProfileWindowSpawnHandler>()
        .template Field<&Self::_provider>("provider")
        .template Field<&Self::_onSelectorClose>("onSelectorClose");
}

template <class Kind>
void ProfilePickerSpawnHandlerOf<Kind>::SetUpWindow(const Handle<SceneObject>& window) {
    const Handle<typename Kind::View> view = window->GetComponent<typename Kind::View>();
    if (!view) {
        return;
    }
    _resolver = _profileRootController;
    // The window can outlive this handler, and the lambda holds a bare this; WhileAlive ties the
    // callback to the handler's life.
    view->SetOptionsData(GetObject(), _resolver, _profileRootController, _provider,
                         WhileAlive(this, [this] { _onSelectorClose.Raise(); }));
}

// The member bodies exist only in this source file, so a new picker kind needs its own
// instantiation here for other sources to link against.
template class ProfilePickerSpawnHandlerOf<AvatarPickerKind>;
template class ProfilePickerSpawnHandlerOf<BadgePickerKind>;
template class ProfilePickerSpawnHandlerOf<TitlePickerKind>;

void AvatarSelectorSpawnHandler::Describe(TypeBuilder<AvatarSelectorSpawnHandler>& type) {
    // The registered method is a void wrapper that drops Spawn's task, so its caller learns
    // neither when the window is up nor whether the load failed.
    type.Method<&AvatarSelectorSpawnHandler::SpawnAvatarSelector>("SpawnAvatarSelector");
}

void BadgeSelectorSpawnHandler::Describe(TypeBuilder<BadgeSelectorSpawnHandler>& type) {
    type.Method<&BadgeSelectorSpawnHandler::SpawnBadgeSelector>("SpawnBadgeSelector");
}

void TitleSelectorSpawnHandler::Describe(TypeBuilder<TitleSelectorSpawnHandler>& type) {
    type.Method<&TitleSelectorSpawnHandler::SpawnTitleSelector>("SpawnTitleSelector");
}

void NameEditorSpawnHandler::Describe(TypeBuilder<NameEditorSpawnHandler>& type) {
    type.Method<&NameEditorSpawnHandler::SpawnNameEditor>("SpawnNameEditor");
}

void NameEditorSpawnHandler::SetUpWindow(const Handle<SceneObject>& window) {
    if (const Handle<NameChooserView> view = window->GetComponent<NameChooserView>()) {
        _resolver = _profileRootController;
        view->SetOptionsData(GetObject(), _resolver, _profileRootController);
    }
}

void LevelInfoSpawnHandler::Describe(TypeBuilder<LevelInfoSpawnHandler>& type) {
    type.Method<&LevelInfoSpawnHandler::SpawnLevelInfo>("SpawnLevelInfo");
}

void LevelInfoSpawnHandler::SetUpWindow(const Handle<SceneObject>& window) {
    if (const Handle<LevelDetailsView> view = window->GetComponent<LevelDetailsView>()) {
        _resolver = _profileRootController;
        view->SetOptionsData(GetObject(), _resolver, _profileRootController);
    }
    // Fills the window's streams, whatever the template holds.
    if (_profileRootController) {
        // An amount of 0 adds no experience but still raises the level, required and current
        // values. It comes after SetOptionsData, so that a view which subscribes there hears them.
        _profileRootController->IncreaseXPAndInvoke(0);
    }
}

} // namespace Quill::FW2
