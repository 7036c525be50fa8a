#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <string>

namespace Quill::FW2 {

class LevelListSceneOptions;
class ManaIndicator;
class ResourceAnimator;
class SummonWorkerSceneOptions;

/// Puts the mana indicator on the level list or the worker screen, hands it its chapter, and keeps it on the chapter
/// of the tab that is open.
class ManaIndicatorSpawnHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ManaIndicatorSpawnHandler>& type);

    using ChapterChange = Observable<Ref<ISeasonDefinition>, Ref<IChapterDefinition>>;

    /// Does nothing while there is an indicator or one is on its way.
    Task<> SpawnManaIndicator();
    void AssignLevelListOptions(const Ref<LevelListSceneOptions>& options) { _levelListOptions = options; }
    void AssignSummonWorkerOptions(const Ref<SummonWorkerSceneOptions>& options) { _summoneWorkerOptions = options; }
    void SetResolver(const Handle<IUIResolver>& resolver) { _resolver = resolver; }
    void AssignChapterChangeListener(const ChapterChange& chapterChange);
    void OnChapterChange(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    /// Empty without an instance, or when it is no indicator.
    Handle<ManaIndicator> GetInstantiatedManaIndicator() const;
    void UnloadIndicators();
    /// Looks at infinite mana again, without adding time.
    void CheckInfiniteMana();
    void DisposeListeners();

    bool IsSpawning() const { return _spawning; }

private:
    void OnDestroy() override;
    /// Its shop key, chapter, listeners and animators, once the indicator is in the scene.
    void SetUpIndicator(ManaIndicator& indicator);
    /// The worker screen's chapter first, then the tab's that was opened last, then the level list's.
    void HandOptionsChapter(ManaIndicator& indicator) const;

    AssetReference _manaIndicatorAssetRef;
    Handle<Transform> _manaIndicatorParent;
    Handle<ResourceAnimator> _infiniteManaResourceAnimator;
    Handle<ResourceAnimator> _manaResourceAnimator;
    std::string _buyManaPopupHandlerKey;

    Handle<SceneObject> _instantiatedManaIndicator;
    Handle<ManaIndicator> _manaIndicator;
    Ref<SummonWorkerSceneOptions> _summoneWorkerOptions;
    Ref<LevelListSceneOptions> _levelListOptions;
    Handle<IUIResolver> _resolver;
    std::optional<ChapterChange> _onChapterChange;
    bool _spawning = false;
    Ref<ISeasonDefinition> _currentSeason;
    Ref<IChapterDefinition> _currentChapter;
    Subscriptions _chapterChangeSubscriptions;
    Subscription _infiniteManaArrival;
};

} // namespace Quill::FW2
