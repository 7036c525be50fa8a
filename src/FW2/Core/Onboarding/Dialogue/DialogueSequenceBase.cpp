#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceBase.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/SessionProviders.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Onboarding/Dialogue/CharacterSkeleton.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/AssetManagement/StandardLoaders.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueSequenceBase, BaseBehaviour);

void DialogueSequenceBase::Slot::Describe(TypeBuilder<Slot>& type) {
    type.Field<&Slot::character>("character").Field<&Slot::name>("name");
}

void DialogueSequenceBase::Describe(TypeBuilder<DialogueSequenceBase>& type) {
    type.Field<&DialogueSequenceBase::_playerDataProvider>("playerDataProvider")
        .Field<&DialogueSequenceBase::_loaders>("loaders")
        .Field<&DialogueSequenceBase::_slots>("slots");
}

void DialogueSequenceBase::OnAwake() {
    BaseBehaviour::OnAwake();
    _textRoutine.emplace(Handle<Component>(this), WhileAlive(this, [this] { SkipMessage(); }));
}

Ref<DialogueAssetCollectionCatalog> DialogueSequenceBase::DialogueCollections() {
    Ref<GameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const Ref<DialogueAssetCollectionCatalog> collections = gameConfig->Content()->DialogueAssetCollections();
    if (collections && !collections->IsInitialized()) {
        collections->Initialize();
    }
    return collections;
}

void DialogueSequenceBase::FindCharactersCollection() {
    const Ref<DialogueAssetCollectionCatalog> collections = DialogueCollections();
    charactersDB = collections ? collections->Find<DialogueCharactersCollectionConfig>() : nullptr;
}

Task<> DialogueSequenceBase::LoadSpriteLoaders() {
    for (const Handle<AssetReferenceAtlasedSpriteVariantLoader>& loader : _loaders) {
        co_await loader->LoadAssetAsync();
        if (!IsAlive()) {
            co_return;
        }
    }
}

Ref<DialogueCharacter> DialogueSequenceBase::CastMember(const std::string& key) const {
    if (_charactersLoaded.Contains(key) || !charactersDB || !charactersDB->Config()) {
        return nullptr;
    }
    return charactersDB->Config()->GetCharacter(key);
}

Task<Handle<CharacterSkeleton>> DialogueSequenceBase::LoadCharacter(Ref<DialogueCharacter> character,
                                                                    Handle<SceneObject> parent) {
    AssetReference prefab = character->prefab;
    const Handle<SceneObject> loaded = co_await prefab.LoadAsync<SceneObject>();
    if (!IsAlive()) {
        co_return nullptr;
    }
    const Handle<SceneObject> instance = Instantiate(loaded, {.parent = parent});
    instance->SetName(character->name);
    const Handle<CharacterSkeleton> skeleton = instance->GetComponent<CharacterSkeleton>();
    co_await skeleton->Load(character->name);
    if (!IsAlive()) {
        co_return nullptr;
    }
    _charactersLoaded[character->name] = skeleton;
    instance->SetActive(false);
    // The instance keeps what it needs of the template.
    prefab.Release();
    co_return skeleton;
}

Handle<CharacterSkeleton> DialogueSequenceBase::LoadedCharacter(const std::string& key) const {
    return _charactersLoaded.GetOrDefault(key);
}

std::string DialogueSequenceBase::Nickname() const {
    const Ref<IPlayerSaveData> saveData =
        _playerDataProvider ? _playerDataProvider->GetPlayerSaveData() : GameSessionUtility::GetPlayerSaveData();
    return saveData && saveData->Profile() ? saveData->Profile()->Nickname() : std::string();
}

void DialogueSequenceBase::RunEscapeCode(char code, const std::string& actor) {
    switch (code) {
    case 'b':
        BackCharacter(actor);
        return;
    case 'd':
        DimCharacter(actor);
        return;
    case 'f':
        FlipCharacter(actor);
        return;
    case 'u':
        UpCharacter(actor);
        return;
    default:
        return;
    }
}

void DialogueSequenceBase::FlipCharacter(const std::string& actor) {
    if (const Handle<CharacterSkeleton> character = LoadedCharacter(actor)) {
        character->ToggleFlipped();
    }
}

void DialogueSequenceBase::DimCharacter(const std::string& actor) {
    if (const Handle<CharacterSkeleton> character = LoadedCharacter(actor)) {
        character->ToggleHighlighted();
    }
}

void DialogueSequenceBase::BackCharacter(const std::string& actor) {
    if (const Handle<CharacterSkeleton> character = LoadedCharacter(actor)) {
        character->SetLowerLayer();
    }
}

void DialogueSequenceBase::UpCharacter(const std::string& actor) {
    if (const Handle<CharacterSkeleton> character = LoadedCharacter(actor)) {
        character->SetUpperLayer();
    }
}

void DialogueSequenceBase::CloseDialogScene() {
    if (!_dialogScene) {
        return;
    }
    if (const Handle<UIView> view = _dialogScene->View()) {
        view->Dismiss(view);
    }
    GameSceneManager::Instance()->UnloadGameScene(*_dialogScene);
}

void DialogueSequenceBase::FinishLoading() {
    std::exchange(_onAssetsLoaded, nullptr).InvokeIfSet();
}

} // namespace Quill::FW2
