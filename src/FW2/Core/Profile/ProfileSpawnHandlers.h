#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerKinds.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2 {

class ProfileUIView;

/// Opens one of the profile's windows from its button: loads the window's template, makes it under the spawn parent
/// and hands it the profile. A tap while the window is loading or open does nothing; once the window has destroyed
/// itself, the next tap loads it anew. A load that fails is logged and leaves the button usable.
///
/// The handler never destroys the window, and releases the template's load when it goes.
class ProfileWindowSpawnHandler : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ProfileWindowSpawnHandler>& type);

    Task<> Spawn();
    void AssignProfileOptions(const Ref<ProfileSceneOptions>& options) { _profileOptions = options; }
    void SetResolver(const Handle<IUIResolver>& resolver) { _resolver = resolver; }
    void DisposeListeners();

    const Handle<SceneObject>& InstantiatedObject() const { return _instantiatedObject; }
    bool IsSpawning() const { return _spawning; }

protected:
    void OnDestroy() override;
    /// Hands the new window what it needs; the window may lack the expected view.
    virtual void SetUpWindow(const Handle<SceneObject>& window) = 0;

    AssetReference _windowTemplate;
    Handle<ProfileUIView> _profileRootController;
    Handle<SceneObject> _spawnParent;
    Handle<IUIResolver> _resolver;

private:
    Handle<SceneObject> _instantiatedObject;
    Ref<ProfileSceneOptions> _profileOptions;
    AssetOperationOf<SceneObject> _spawnHandle;
    bool _spawning = false;
};

/// Opens a picker, with its provider, and tells when it closes.
template <class Kind>
class ProfilePickerSpawnHandlerOf : public ProfileWindowSpawnHandler {
public:
    static void Describe(TypeBuilder<ProfilePickerSpawnHandlerOf>& type);

    Observable<> OnSelectorCloseAsObservable() const { return _onSelectorClose; }

protected:
    void SetUpWindow(const Handle<SceneObject>& window) override;

private:
    Handle<typename Kind::Provider> _provider;
    Event<> _onSelectorClose;
};

/// Opens the avatar picker.
class AvatarSelectorSpawnHandler final : public ProfilePickerSpawnHandlerOf<AvatarPickerKind> {
public:
    static void Describe(TypeBuilder<AvatarSelectorSpawnHandler>& type);

    void SpawnAvatarSelector() { static_cast<void>(Spawn()); }
};

/// Opens the badge picker.
class BadgeSelectorSpawnHandler final : public ProfilePickerSpawnHandlerOf<BadgePickerKind> {
public:
    static void Describe(TypeBuilder<BadgeSelectorSpawnHandler>& type);

    void SpawnBadgeSelector() { static_cast<void>(Spawn()); }
};

/// Opens the title picker.
class TitleSelectorSpawnHandler final : public ProfilePickerSpawnHandlerOf<TitlePickerKind> {
public:
    static void Describe(TypeBuilder<TitleSelectorSpawnHandler>& type);

    void SpawnTitleSelector() { static_cast<void>(Spawn()); }
};

/// Opens the name chooser.
class NameEditorSpawnHandler final : public ProfileWindowSpawnHandler {
public:
    static void Describe(TypeBuilder<NameEditorSpawnHandler>& type);

    void SpawnNameEditor() { static_cast<void>(Spawn()); }

private:
    void SetUpWindow(const Handle<SceneObject>& window) override;
};

/// Opens the level details, and has the profile tell its level streams again for them.
class LevelInfoSpawnHandler final : public ProfileWindowSpawnHandler {
public:
    static void Describe(TypeBuilder<LevelInfoSpawnHandler>& type);

    void SpawnLevelInfo() { static_cast<void>(Spawn()); }

private:
    void SetUpWindow(const Handle<SceneObject>& window) override;
};

} // namespace Quill::FW2
