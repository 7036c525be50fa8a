#include "FW2/Core/Onboarding/Tutorial/ContextualTutorialSceneLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"
#include "FW2/Core/Onboarding/TutorialQueueTrack.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(ContextualTutorialSceneLoader,
               GameSceneLoaderWithOptionsOf<TutorialSceneController, TutorialSceneControllerOptions>);

namespace {

bool HasTutorialTrack(const Ref<ILevelVariant>& variant) {
    if (!variant || !variant->Timeline()) {
        return false;
    }
    for (const Handle<IPlayableSequence>& child : variant->Timeline()->Children()) {
        if (child.Is<TutorialQueueTrack>()) {
            return true;
        }
    }
    return false;
}

using GameplayLoaded = void (ContextualTutorialSceneLoader::*)(const Ref<VenueGameplayOptions>&);
using SceneLoaded = void (ContextualTutorialSceneLoader::*)();

} // namespace

void ContextualTutorialSceneLoader::Describe(TypeBuilder<ContextualTutorialSceneLoader>& type) {
    type.Field<&ContextualTutorialSceneLoader::_tutorialKey>("tutorialKey")
        .Field<&ContextualTutorialSceneLoader::_autoPlay>("autoPlay")
        .Field<&ContextualTutorialSceneLoader::_setIsFinishedOnComplete>("setIsFinishedOnComplete")
        .Field<&ContextualTutorialSceneLoader::_testEvent>("testEvent")
        .Field<&ContextualTutorialSceneLoader::_onOptionsSet>("onOptionsSet")
        .Method<static_cast<GameplayLoaded>(&ContextualTutorialSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<SceneLoaded>(&ContextualTutorialSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<&ContextualTutorialSceneLoader::UpdateKeyAndLoad>("UpdateKeyAndLoad")
        .Method<&ContextualTutorialSceneLoader::TestTutorialScene>("TestTutorialScene");
}

ContextualTutorialSceneLoader::ContextualTutorialSceneLoader() = default;
ContextualTutorialSceneLoader::~ContextualTutorialSceneLoader() = default;

bool ContextualTutorialSceneLoader::LoadContextualTutorialSequence(Ref<ITutorialSequenceDefinition>& tutorial) {
    Log::Info("entered loading seq");
    tutorial = nullptr;
    if (TutorialActiveState::IsTutorialActive()) {
        Log::Info("Aborted tutorial loading, another tutorial is already in progress.");
        return false;
    }
    if (IsBlank(_tutorialKey)) {
        return false;
    }
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const Ref<TutorialSequenceCatalog> catalog = gameConfig ? gameConfig->Content()->ContextualTutorials() : nullptr;
    if (!catalog || catalog->TutorialSequences().empty()) {
        Log::Info("0 check configs");
        return false;
    }
    tutorial = catalog->GetTutorialSequence(_tutorialKey);
    const Ref<IPlayerOnboardingData> onboarding = TutorialLoading::Onboarding();
    // A contextual tutorial waits for a player who has been through one tutorial at least.
    if (!onboarding || onboarding->CompletedTutorialCount() == 0 || !tutorial) {
        return false;
    }
    return !onboarding->IsTutorialCompleted(_tutorialKey);
}

void ContextualTutorialSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto gameplay = host.As<VenueGameplaySceneController>()) {
        _autoPlay = false;
        OnSceneLoaded(gameplay->GetOptions());
        return;
    }
    OnSceneLoaded();
}

void ContextualTutorialSceneLoader::OfferTutorial(const Ref<ITutorialSequenceDefinition>& tutorial, bool isGameplay,
                                                  bool play) {
    const Ref<TutorialSceneControllerOptions> options = TutorialLoading::OptionsFor(tutorial, /*isContextual=*/true);
    options->SetIsGameplayTutorial(isGameplay);
    if (!isGameplay) {
        options->SetLessonScreen(GameSceneUtility::GetOwningGameSceneInstance(*this));
    }
    SetOptions(options);
    _onOptionsSet.Raise(this);
    if (play) {
        _testEvent.Raise();
    }
}

void ContextualTutorialSceneLoader::OnSceneLoaded(const Ref<VenueGameplayOptions>& options) {
    if (options && HasTutorialTrack(options->LevelVariant())) {
        activeLevelHasTutorial = true;
        return;
    }
    Ref<ITutorialSequenceDefinition> tutorial;
    if (LoadContextualTutorialSequence(tutorial)) {
        OfferTutorial(tutorial, /*isGameplay=*/true, _autoPlay);
    }
}

void ContextualTutorialSceneLoader::OnSceneLoaded() {
    Ref<ITutorialSequenceDefinition> tutorial;
    if (!TutorialActiveState::IsTutorialActive() && LoadContextualTutorialSequence(tutorial)) {
        OfferTutorial(tutorial, /*isGameplay=*/false, _autoPlay);
    }
}

void ContextualTutorialSceneLoader::UpdateKeyAndLoad(const std::string& key) {
    if (TutorialActiveState::IsTutorialActive() || activeLevelHasTutorial) {
        return;
    }
    _tutorialKey = key;
    Ref<ITutorialSequenceDefinition> tutorial;
    if (!LoadContextualTutorialSequence(tutorial)) {
        return;
    }
    OfferTutorial(tutorial, /*isGameplay=*/false, /*play=*/false);
    TestTutorialScene();
}

void ContextualTutorialSceneLoader::TestTutorialScene() {
    if (TutorialActiveState::IsTutorialActive()) {
        return;
    }
    const Ref<TutorialSceneControllerOptions>& options = Options();
    if (!options || !options->TutorialSequenceDefinition()) {
        // A trigger fires at every tick while its condition holds: one wait for the options is enough, where a new
        // one at each firing took memory at each tick.
        if (!_deferredloaderDispoable.IsActive()) {
            _deferredloaderDispoable = OnOptionsSetAsObservable().Subscribe(
                this, [this](const Handle<ContextualTutorialSceneLoader>& /*loader*/) { TestTutorialScene(); });
        }
        return;
    }
    _deferredloaderDispoable.Dispose();
    _opening.Stop();
    // A level's lesson opens over the level at once, without a routine of its own at each firing; only a lesson of
    // the screens has a screen to wait for. Neither opens from a loader that is not in play.
    if (options->IsGameplayTutorial()) {
        if (GetObject() && GetObject()->IsActiveInHierarchy()) {
            Open(options);
        }
        return;
    }
    _opening = StartRoutine(OpenOnceInFront());
}

Routine ContextualTutorialSceneLoader::OpenOnceInFront() {
    // A lesson of the screens points into its own screen, so it waits for whatever covers that screen to close; a
    // level's lesson opens over the level at once.
    if (!Options()->IsGameplayTutorial() && !TutorialLoading::IsScreenInFront(*this)) {
        co_await WaitUntil([this] { return TutorialLoading::IsScreenInFront(*this); });
        // What the covering screen opened went with it.
        co_await NextFrame();
        if (TutorialActiveState::IsTutorialActive()) {
            co_return;
        }
    }
    Open(Options());
}

void ContextualTutorialSceneLoader::Open(const Ref<TutorialSceneControllerOptions>& options) {
    // Its checks come again at each firing: the options were made as the scene came, and a trigger can fire again
    // after the lesson was completed, in the same attempt (a second thief) or in one since.
    const std::string key = options->TutorialSequenceDefinition()->Key();
    if (TutorialLoading::IsTutorialCompleted(key)) {
        return;
    }
    TutorialActiveState::Toggle(true, key);
    // In a level the lesson's steps are handed to the level's runner inside this call. Handed to nobody, it would leave
    // the tutorial marked as running for the rest of the attempt, and every other lesson there waiting on it.
    bool handedOver = false;
    Subscription handing = GameSessionEventBroadcaster::Subscribe<Ref<ITutorialQueueEventData>>(
        this, [&handedOver, key](const Ref<ITutorialQueueEventData>& queue) {
            handedOver = handedOver || queue->Key() == key;
        });
    _onPlayContextualTutorial.Raise(this);
    handing.Dispose();
    if (options->IsGameplayTutorial() && !handedOver) {
        TutorialLoading::ReleaseMark(key);
        return;
    }
    if (!options->IsGameplayTutorial()) {
        _marked = key;
        // Until the lesson's screen is there, a tap would open under it what it is about to point at.
        _comingHold = PressHold::Take({.longestSeconds = ComingHoldSeconds, .endsWithNewCanvas = true, .owner = this});
    }
    _testEvent.Raise();
}

void ContextualTutorialSceneLoader::OnLoadSceneCompleted(const OnSceneLoadedEventData& loaded) {
    _lessonScreen = loaded.gameSceneController;
    GameSceneLoaderWithOptionsOf::OnLoadSceneCompleted(loaded);
}

void ContextualTutorialSceneLoader::OnDestroy() {
    // A lesson of a screen points into that screen, so it goes with it (a level started from the list as the lesson
    // came, the list closed), begun or not; its sequence gives back the running mark and the saving as it goes.
    if (const Handle<TutorialSceneController> lesson = std::exchange(_lessonScreen, nullptr)) {
        if (const Handle<UIView> view = lesson->View()) {
            view->Dismiss(view);
        }
        lesson->UnloadScene();
    } else {
        TutorialLoading::ReleaseMark(std::exchange(_marked, std::string()));
    }
    GameSceneLoaderWithOptionsOf::OnDestroy();
}

void ContextualTutorialSceneLoader::OnDisable() {
    Dispose();
    GameSceneLoaderWithOptionsOf::OnDisable();
}

void ContextualTutorialSceneLoader::Dispose() {
    _deferredloaderDispoable.Dispose();
    _opening.Stop();
}

} // namespace Quill::FW2
