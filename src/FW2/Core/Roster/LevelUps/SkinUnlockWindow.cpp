/*
 * Fills two parallel windows, one for a patron's new skin and one for a worker's. InitializeData
 * takes the matching entry out of the sequence, looks up the skin by its key, loads its figure and
 * raises the skin's name, then turns on the banner and the feedback and runs the callback. The
 * figure loads asynchronously, so the window may be gone when the load ends. ResetState puts the
 * window away again, with the feedback off for the next showing.
 */
#include "FW2/Core/Roster/LevelUps/SkinUnlockWindow.h"

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronSkinUnlockWindow, LevelUpWindow);
QUILL_REGISTER(WorkerSkinUnlockWindow, LevelUpWindow);

// The definition and the skin key are left out here, since InitializeData sets them anew from each
// sequence.
void PatronSkinUnlockWindow::Describe(TypeBuilder<PatronSkinUnlockWindow>& type) {
    type.Field<&PatronSkinUnlockWindow::_unlockBanner>("unlockBanner")
        .Field<&PatronSkinUnlockWindow::_onPatronName>("onPatronName")
        .Field<&PatronSkinUnlockWindow::_mmfFeedback>("mmfFeedback")
        .Method<&PatronSkinUnlockWindow::ResetState>("ResetState");
}

void WorkerSkinUnlockWindow::Describe(TypeBuilder<WorkerSkinUnlockWindow>& type) {
    type.Field<&WorkerSkinUnlockWindow::_unlockBanner>("unlockBanner")
        .Field<&WorkerSkinUnlockWindow::_onWorkerName>("onWorkerName")
        .Field<&WorkerSkinUnlockWindow::_mmfFeedback>("mmfFeedback")
        .Method<&WorkerSkinUnlockWindow::ResetState>("ResetState");
}

PatronSkinUnlockWindow::PatronSkinUnlockWindow() = default;
PatronSkinUnlockWindow::~PatronSkinUnlockWindow() = default;
WorkerSkinUnlockWindow::WorkerSkinUnlockWindow() = default;
WorkerSkinUnlockWindow::~WorkerSkinUnlockWindow() = default;

namespace {

void SetActiveIfAny(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// The banner and its feedback come up once the figure stands, and then the sequence goes on.
void ShowUnlocked(const Handle<SceneObject>& banner, const Handle<SceneObject>& feedback, const Action<>& callback) {
    SetActiveIfAny(banner, true);
    SetActiveIfAny(feedback, true);
    callback.InvokeIfSet();
}

/// The skin of that key and its figure, when the config has both.
template <class TAssetType>
bool TryGetSkinFigure(const Ref<ISkinnableConfig>& config, const std::string& skinKey, TAssetType assetType,
                      Ref<ISkinConfig>& skin, AssetReference& figure) {
    // The skin has to be found first, since the figure is asked of it. A skin without a figure
    // still fills `skin` but gives false, so callers read the two results on true only.
    return config->TryGetSkin(skinKey, skin) &&
           skin->TryGetAssetForType(Constants::AssetType<TAssetType>(assetType), figure);
}

} // namespace

Task<> PatronSkinUnlockWindow::InitializeData(CharacterSequence sequence, Action<> callback) {
    const auto* entry = std::get_if<PatronSkinUnlockSequence>(&sequence);
    if (!entry) {
        throw InvalidCastError("The patron's skin window shows a patron's new skin only.");
    }
    _patronDefinition = entry->patron;
    _patronSkinkey = entry->skinKey;
    const Ref<PatronConfig> config = _patronDefinition ? _patronDefinition->Config().As<PatronConfig>() : nullptr;
    // Without save data or a config the window stops here, before the banner, and the callback
    // does not run.
    if (!GameSessionUtility::GetPlayerSaveData() || !config) {
        co_return;
    }
    Ref<ISkinConfig> skin;
    AssetReference figure;
    if (TryGetSkinFigure(config, _patronSkinkey, Constants::PatronAssetType::View, skin, figure)) {
        co_await InstantiatePatronSpine(figure);
        // The window may have been destroyed while the figure loaded, and then none of its members
        // may be touched, nor the callback run.
        if (!IsAlive()) {
            co_return;
        }
        SetPatronName(skin->FullName());
    }
    // Reached also when the skin or its figure was not found, so that a gap in the content does
    // not hold up the sequence.
    ShowUnlocked(_unlockBanner, _mmfFeedback, callback);
}

void PatronSkinUnlockWindow::SetPatronName(const LocalizedString& name) {
    _onPatronName.Raise(name);
    SetName();
}

// Switching the feedback off here makes the next InitializeData turn it from off to on; the banner
// and the name keep their last state.
void PatronSkinUnlockWindow::ResetState() {
    SetActiveIfAny(_mmfFeedback, false);
    GetObject()->SetActive(false);
}

// Follows the patron's window step for step, with the worker's entry, config and asset type.
Task<> WorkerSkinUnlockWindow::InitializeData(CharacterSequence sequence, Action<> callback) {
    const auto* entry = std::get_if<WorkerSkinUnlockSequence>(&sequence);
    if (!entry) {
        throw InvalidCastError("The worker's skin window shows a worker's new skin only.");
    }
    _workerDefinition = entry->worker;
    _workerSkinkey = entry->skinKey;
    const Ref<WorkerConfig> config = _workerDefinition ? _workerDefinition->Config().As<WorkerConfig>() : nullptr;
    if (!GameSessionUtility::GetPlayerSaveData() || !config) {
        co_return;
    }
    Ref<ISkinConfig> skin;
    AssetReference figure;
    if (TryGetSkinFigure(config, _workerSkinkey, Constants::WorkerAssetType::View, skin, figure)) {
        co_await InstantiateWorkerSpine(figure);
        if (!IsAlive()) {
            co_return;
        }
        SetWorkerName(skin->FullName());
    }
    ShowUnlocked(_unlockBanner, _mmfFeedback, callback);
}

void WorkerSkinUnlockWindow::SetWorkerName(const LocalizedString& name) {
    _onWorkerName.Raise(name);
    SetName();
}

void WorkerSkinUnlockWindow::ResetState() {
    SetActiveIfAny(_mmfFeedback, false);
    GetObject()->SetActive(false);
}

} // namespace Quill::FW2
