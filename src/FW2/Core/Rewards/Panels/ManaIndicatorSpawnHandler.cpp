/*
 * Spawns the mana indicator from an asset reference and connects it to its screen. The options,
 * the resolver and the chapter listener have to be assigned before SpawnManaIndicator gets its
 * instance, because SetUpIndicator hands them over once, right after that. Chapter changes then
 * reach the indicator directly, while the handler remembers the latest one for an indicator still
 * being loaded. UnloadIndicators plays the exit animation, and the asset reference is released
 * when the handler is destroyed.
 */
#include "FW2/Core/Rewards/Panels/ManaIndicatorSpawnHandler.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Rewards/Panels/ManaIndicator.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

namespace Quill::FW2 {

QUILL_REGISTER(ManaIndicatorSpawnHandler, BaseBehaviour);

namespace {

constexpr const char* InfiniteManaAnimatorId = "infiniteMana";

} // namespace

void ManaIndicatorSpawnHandler::Describe(TypeBuilder<ManaIndicatorSpawnHandler>& type) {
    type.Field<&ManaIndicatorSpawnHandler::_manaIndicatorAssetRef>("manaIndicatorAssetRef")
        .Field<&ManaIndicatorSpawnHandler::_manaIndicatorParent>("manaIndicatorParent")
        .Field<&ManaIndicatorSpawnHandler::_infiniteManaResourceAnimator>("infiniteManaResourceAnimator")
        .Field<&ManaIndicatorSpawnHandler::_manaResourceAnimator>("manaResourceAnimator")
        .Field<&ManaIndicatorSpawnHandler::_buyManaPopupHandlerKey>("buyManaPopupHandlerKey")
        .Method<&ManaIndicatorSpawnHandler::SpawnManaIndicator>("SpawnManaIndicator")
        .Method<&ManaIndicatorSpawnHandler::AssignLevelListOptions>("AssignLevelListOptions")
        .Method<&ManaIndicatorSpawnHandler::AssignSummonWorkerOptions>("AssignSummonWorkerOptions")
        .Method<&ManaIndicatorSpawnHandler::UnloadIndicators>("UnloadIndicators")
        .Method<&ManaIndicatorSpawnHandler::CheckInfiniteMana>("CheckInfiniteMana")
        .Method<&ManaIndicatorSpawnHandler::DisposeListeners>("DisposeListeners");
}

Task<> ManaIndicatorSpawnHandler::SpawnManaIndicator() {
    // The instance is known only after the wait, so the flag covers the time in between and a
    // second call cannot spawn a second indicator.
    if (_instantiatedManaIndicator || _spawning) {
        co_return;
    }
    _manaIndicatorAssetRef.Release();
    _spawning = true;
    // Without a parent of its own set, the indicator goes under the handler's object.
    const Handle<SceneObject> instance = co_await _manaIndicatorAssetRef.InstantiateAsync(
        {.parent = _manaIndicatorParent ? _manaIndicatorParent->GetObject() : GetObject()});
    // The handler may have been destroyed during the wait. The new instance would then have no
    // owner, so it is removed, and no member is touched.
    if (!IsAlive()) {
        if (instance) {
            Destroy(instance);
        }
        co_return;
    }
    _instantiatedManaIndicator = instance;
    _manaIndicator = instance ? instance->GetComponent<ManaIndicator>() : nullptr;
    if (_manaIndicator) {
        SetUpIndicator(*_manaIndicator);
    }
    // Cleared after a failed load too. As the instance is then empty, a later call can try again.
    _spawning = false;
}

void ManaIndicatorSpawnHandler::SetUpIndicator(ManaIndicator& indicator) {
    indicator.SetBuyManaPopupHandlerKey(_buyManaPopupHandlerKey);
    // The indicator is subscribed only here, so a listener assigned after the setup would update
    // the handler but not the indicator.
    if (_onChapterChange) {
        _chapterChangeSubscriptions += _onChapterChange->Subscribe(&indicator, &ManaIndicator::OnChapterChange);
    }
    HandOptionsChapter(indicator);
    if (_infiniteManaResourceAnimator) {
        // The countdown is restarted when the first flying icon lands, not when the mana is
        // bought, so the clock changes together with the animation.
        _infiniteManaArrival = _infiniteManaResourceAnimator->AddOnFirstResourceReachTargetListener(
            InfiniteManaAnimatorId, _manaIndicator, [indicator = _manaIndicator](const Handle<SceneObject>& /*icon*/) {
                indicator->ActivateInfiniteManaTrigger(true);
            });
    }
    if (_manaResourceAnimator) {
        indicator.SetManaResourceAnimator(_manaResourceAnimator);
    }
}

void ManaIndicatorSpawnHandler::HandOptionsChapter(ManaIndicator& indicator) const {
    Ref<IChapterDefinition> chapter;
    Ref<ISeasonDefinition> season;
    // The first source that is set decides, even if its chapter is empty: worker options without a
    // chapter lead to the error below, not to the level list.
    if (_summoneWorkerOptions) {
        chapter = _summoneWorkerOptions->Chapter();
        season = _summoneWorkerOptions->Season();
    } else if (_currentSeason && _currentChapter) {
        chapter = _currentChapter;
        season = _currentSeason;
    } else if (_levelListOptions) {
        chapter = _levelListOptions->Chapter();
        season = _levelListOptions->Season();
    }
    if (chapter) {
        indicator.SetOptionsData(GetTransform(), _resolver, season, chapter);
    } else {
        Log::Error("No Valid Options Set in ManaIndicator");
    }
}

void ManaIndicatorSpawnHandler::AssignChapterChangeListener(const ChapterChange& chapterChange) {
    _onChapterChange = chapterChange;
    _chapterChangeSubscriptions += chapterChange.Subscribe(this, &ManaIndicatorSpawnHandler::OnChapterChange);
}

void ManaIndicatorSpawnHandler::OnChapterChange(const Ref<ISeasonDefinition>& season,
                                                const Ref<IChapterDefinition>& chapter) {
    // Kept for a tab change that comes while the indicator is loading: HandOptionsChapter then
    // uses this chapter instead of the level list's first one.
    _currentSeason = season;
    _currentChapter = chapter;
}

Handle<ManaIndicator> ManaIndicatorSpawnHandler::GetInstantiatedManaIndicator() const {
    if (!_instantiatedManaIndicator) {
        return nullptr;
    }
    return _instantiatedManaIndicator->GetComponent<ManaIndicator>();
}

void ManaIndicatorSpawnHandler::UnloadIndicators() {
    // Goes first, so that an icon landing late does not restart the countdown on an indicator that
    // is leaving.
    _infiniteManaArrival.Dispose();
    if (_manaIndicator) {
        _manaIndicator->PlayExitAnim();
    }
}

void ManaIndicatorSpawnHandler::CheckInfiniteMana() {
    if (_manaIndicator) {
        _manaIndicator->ActivateInfiniteManaTrigger(false);
    }
}

void ManaIndicatorSpawnHandler::DisposeListeners() {
    // Lets go of the asset that SpawnManaIndicator instantiates from.
    _manaIndicatorAssetRef.Release();
}

void ManaIndicatorSpawnHandler::OnDestroy() {
    DisposeListeners();
}

} // namespace Quill::FW2
