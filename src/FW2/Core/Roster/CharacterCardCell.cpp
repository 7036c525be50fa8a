/*
 * Joins a character's definition with its saved record and the portrait of its skin, reading both
 * lazily. Initialize arms the cell, the first getter call performs the read, and later calls
 * return what was kept. The cell owns one portrait instance, which it moves between parents until
 * Dispose destroys it.
 */
#include "FW2/Core/Roster/CharacterCardCell.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Roster/CharacterSkins.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterCardCell, UICell);

void CharacterCardCell::Describe(TypeBuilder<CharacterCardCell>& /*type*/) {}

// The key is copied before any read, so it stays available while the record is unread and after
// Dispose.
CharacterCardCell::CharacterCardCell(const Ref<IRuntimeDefinition>& definition)
    : _definition(definition), _key(definition ? definition->Key() : std::string()) {}

void CharacterCardCell::Dispose() {
    // Marking the cell as read makes the getters return empty values; otherwise the next one would
    // load the portrait again.
    _isRead = true;
    _data = nullptr;
    _portraitReference.Release();
    _portraitReference = AssetReference();
    if (_portraitInstance) {
        Destroy(_portraitInstance);
    }
    _portraitInstance = nullptr;
}

const Ref<IAcquirableResourceData>& CharacterCardCell::Data() const {
    Read();
    return _data;
}

const AssetReference& CharacterCardCell::PortraitReference() const {
    Read();
    return _portraitReference;
}

void CharacterCardCell::Initialize() {
    Dispose();
    // This must follow Dispose, which sets the flag to true. In the other order the cell would
    // stay empty.
    _isRead = false;
}

void CharacterCardCell::Read() const {
    if (_isRead || !_definition) {
        return;
    }
    // The flag is set before the lookups, so a missing save or record also counts as read and is
    // not tried again until Initialize.
    _isRead = true;
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    Ref<IPatronSaveData> patron;
    Ref<IWorkerSaveData> worker;
    // The inventory is searched for a patron first, then for a worker. If neither is found the
    // record stays empty, and the portrait is still looked up with an empty record.
    if (save && save->Inventory()->TryGetPatron(_definition->Key(), patron)) {
        _data = patron;
    } else if (save && save->Inventory()->TryGetWorker(_definition->Key(), worker)) {
        _data = worker;
    }
    const Ref<ISkinnableConfig> skinnable = _definition->Config().As<ISkinnableConfig>();
    std::optional<AssetReference> portrait;
    if (const Ref<PatronConfig> patronConfig = skinnable.As<PatronConfig>()) {
        portrait = CharacterSkins::PatronAsset(patronConfig, patron, Constants::PatronAssetType::Portrait);
    } else if (const Ref<WorkerConfig> workerConfig = skinnable.As<WorkerConfig>()) {
        portrait = CharacterSkins::WorkerAsset(workerConfig, worker, Constants::WorkerAssetType::Portrait);
    }
    if (portrait) {
        _portraitReference = *portrait;
    }
    if (_portraitReference.IsSet()) {
        // The load is started and not awaited, so that it is under way before GetPortrait needs
        // the object.
        static_cast<void>(_portraitReference.LoadAsync<SceneObject>());
    }
}

Task<Handle<SceneObject>> CharacterCardCell::GetPortrait(Handle<Transform> parent) {
    const Handle<SceneObject> parentObject = parent ? parent->GetObject() : nullptr;
    // An existing instance is moved to the new parent, not copied, so one cell shows its portrait
    // in one place at a time. It is activated again because a container may have hidden it.
    if (_portraitInstance) {
        _portraitInstance->SetParent(parentObject, Keep::LocalPlacement);
        _portraitInstance->SetActive(true);
        co_return _portraitInstance;
    }
    // The getter is used here for its side effect: it runs the pending read, after which the field
    // can be used directly.
    if (!PortraitReference().IsSet()) {
        co_return nullptr;
    }
    const Handle<SceneObject> portrait = co_await _portraitReference.InstantiateAsync({.parent = parentObject});
    if (portrait) {
        portrait->SetActive(true);
    }
    // A failed load stores an empty handle, so the next call tries again.
    _portraitInstance = portrait;
    co_return portrait;
}

} // namespace Quill::FW2
