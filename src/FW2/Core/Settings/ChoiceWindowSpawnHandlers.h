#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class SettingsWindowController;

/// Opens the control-scheme window over the settings, or over the advice of the migration, which waits for its
/// close event. When the window closes after a change, the settings show the new scheme.
class ControlSchemeWindowSpawnHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ControlSchemeWindowSpawnHandler>& type);

    /// Spawns nothing unless `uiResolver` names a component that resolves clicks.
    Task<> SpawnControlScheme();
    void OnControlSchemeClose();

    Observable<> OnControlSchemeWindowClose() const { return _onControlSchemeWindowClose; }
    const Handle<SceneObject>& InstantiatedObject() const { return _instantiatedObject; }

private:
    AssetReference _template;
    Handle<SettingsWindowController> _settingsRootController;
    Handle<Component> _uiResolver;
    Handle<SceneObject> _instantiatedObject;
    Handle<Transform> _spawnParent;
    Event<> _onControlSchemeWindowClose;
    Subscription _onWindowClosed;
};

/// Opens the item-creation window over the settings, which show the new mode when it closes after a change.
class ItemCreationWindowSpawnHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemCreationWindowSpawnHandler>& type);

    Task<> SpawnItemCreation();
    void OnItemCreationClose();

    const Handle<SceneObject>& InstantiatedObject() const { return _instantiatedObject; }

private:
    AssetReference _template;
    Handle<SettingsWindowController> _settingsRootController;
    Handle<SceneObject> _instantiatedObject;
    Handle<Transform> _spawnParent;
    Subscription _onWindowClosed;
};

/// Opens the bug report panel over the settings. The panel destroys itself when it closes, so each visit gets a
/// fresh one.
class BugReportingSpawnHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BugReportingSpawnHandler>& type);

    Task<> SpawnBugReporting();

private:
    AssetReference _template;
    Handle<Transform> _spawnParent;
    Handle<SceneObject> _instantiatedObject;
};

} // namespace Quill::FW2
