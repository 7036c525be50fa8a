/*
 * Shows one worker's level, portrait and proficiency bar on the results screen. SetDataValues
 * places the bar where it stood before the level's gain and keeps the numbers, and
 * SimulateAddProficiency then moves it on from there, so it must come second. SetMaxLevel is the
 * alternative for a worker with nothing left to gain. The portrait loads on its own, and its root
 * stays hidden until there is something to show.
 */
#include "FW2/Core/Hub/Results/ResultsWorkerCardView.h"

#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "Trellis/AssetManagement/StandardLoaders.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsWorkerCardView, BaseBehaviour);

void ResultsWorkerCardView::Describe(TypeBuilder<ResultsWorkerCardView>& type) {
    type.Field<&ResultsWorkerCardView::_progressBar>("progressBar")
        .Field<&ResultsWorkerCardView::_workerLevelText>("workerLevelText")
        .Field<&ResultsWorkerCardView::_portraitParent>("portraitParent")
        .Field<&ResultsWorkerCardView::_defaultBarObjs>("defaultBarObjs")
        .Field<&ResultsWorkerCardView::_goldBarObjs>("goldBarObjs")
        .Field<&ResultsWorkerCardView::_onLevelChanged>("onLevelChanged")
        .Field<&ResultsWorkerCardView::_onBarFull>("onBarFull")
        .Method<&ResultsWorkerCardView::SimulateAddProficiency>("SimulateAddProficiency");
}

void ResultsWorkerCardView::SetDataValues(int level, const Ref<IWorkerPPData>& workerPpData, int gainedProficiency,
                                          int targetProficiency) {
    _onLevelChanged.Raise(ToText(level));
    _workerPPData = workerPpData;
    _gainedProficiency = gainedProficiency;
    // The bar counts total points, so its end includes those already spent. With 120 accumulated,
    // 100 consumed, 15 gained and 150 for the next level, it starts at 105 of 250 and later moves
    // to 120.
    _targetProficiency = targetProficiency + (workerPpData ? workerPpData->Consumed() : 0);
    if (_workerLevelText) {
        _workerLevelText->SetText(ToText(level));
    }
    if (_progressBar && workerPpData) {
        _progressBar->SetValue(static_cast<float>(workerPpData->Accumulated() - gainedProficiency), 0.0f,
                               static_cast<float>(_targetProficiency));
    }
}

void ResultsWorkerCardView::SimulateAddProficiency() {
    if (!_workerPPData || !_progressBar) {
        return;
    }
    // Only when the points before this level were all spent can the gain cross into the next level.
    if (_workerPPData->Consumed() >= _workerPPData->Accumulated() - _gainedProficiency) {
        // Cleared first, so that a repeated call does not leave two listeners on the bar.
        _onBarFullDisposable.Clear();
        _onBarFullDisposable += _progressBar->OnFull().Subscribe(this, &ResultsWorkerCardView::OnBarFull);
    }
    _progressBar->MoveToValue(static_cast<float>(_workerPPData->Accumulated()), 0.0f,
                              static_cast<float>(_targetProficiency));
}

void ResultsWorkerCardView::OnBarFull() {
    _onBarFull.Raise();
    if (_workerPPData && _progressBar) {
        _progressBar->MoveToValue(static_cast<float>(_workerPPData->Accumulated() - _workerPPData->Consumed()), 0.0f,
                                  static_cast<float>(_targetProficiency));
    }
    // One fill is enough: later fills go unheard until SimulateAddProficiency subscribes again.
    _onBarFullDisposable.Clear();
}

void ResultsWorkerCardView::SetMaxLevel(int level) {
    for (const Handle<SceneObject>& decoration : _defaultBarObjs) {
        if (decoration) {
            decoration->SetActive(false);
        }
    }
    for (const Handle<SceneObject>& decoration : _goldBarObjs) {
        if (decoration) {
            decoration->SetActive(true);
        }
    }
    if (_progressBar) {
        // Set as a fraction, without any points. If SetDataValues was not called,
        // SimulateAddProficiency finds no data and leaves the bar full.
        _progressBar->SetProgress(1.0f);
    }
    _onLevelChanged.Raise(ToText(level));
}

void ResultsWorkerCardView::LoadAsset(const AssetReference& workerPortrait) {
    if (!workerPortrait.IsSet()) {
        // With no portrait to load, the root is shown at once with whatever it already holds.
        SetPortraitShown(true);
        return;
    }
    SetPortraitShown(false);
    static_cast<void>(LoadPortraitAsset(workerPortrait));
}

// The reference is taken by value because the coroutine outlives the call, and the caller's object
// may be gone when it resumes.
Task<> ResultsWorkerCardView::LoadPortraitAsset(AssetReference workerPortrait) {
    const AssetOperationOf<SceneObject> loading =
        workerPortrait.InstantiateAsync({.parent = _portraitParent ? _portraitParent->GetObject() : GetObject()});
    // Attached before the wait, so the instance's release does not depend on this coroutine
    // getting past it.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> portrait = co_await loading;
    if (!IsAlive() || !portrait) {
        co_return;
    }
    if (const Handle<AssetReferenceSpriteVariantLoader> loader =
            portrait->GetComponent<AssetReferenceSpriteVariantLoader>()) {
        // The loader fills in the sprite after the object exists, so the root waits for its
        // callback and does not show an empty portrait.
        co_await loader->LoadAssetAsync(WhileAlive(this, [this](const Handle<Object>&) { SetPortraitShown(true); }));
        co_return;
    }
    // A portrait that brings its picture with it has nothing more to wait for; kept hidden, the card had no face.
    SetPortraitShown(true);
}

void ResultsWorkerCardView::DisposeListeners() {
    _onBarFullDisposable.Clear();
}

void ResultsWorkerCardView::SetPortraitShown(bool shown) const {
    if (_portraitParent) {
        _portraitParent->GetObject()->SetActive(shown);
    }
}

} // namespace Quill::FW2
