/*
 * Prepares the tutorial that belongs to a level and signals when it should open. A gameplay host
 * leads straight from its options to a gameplay tutorial; any other host prepares a hub tutorial
 * when a won level closes. LoadLinearTutorialSequence decides whether a tutorial is due,
 * SetOptionsFor stores it, and LoadTutorialScene starts the routine that raises `_testEvent`. The
 * win flag, the remembered load request and the pending raise carry state between scene events, so
 * a level's load, completion and unload must be heard in that order. The running mark lives in
 * TutorialActiveState, outside this object, and `_marked` remembers this loader's claim on it.
 */
#include "FW2/Core/Onboarding/Tutorial/LinearTutorialSceneLoader.h"

#include "Engine/Async/Wait.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(LinearTutorialSceneLoader,
               GameSceneLoaderWithOptionsOf<TutorialSceneController, TutorialSceneControllerOptions>);

namespace {

/// The first tutorial may find the flag left on by an earlier run that ended inside it.
constexpr std::string_view FirstTutorialKey = "T001";

using GameplayOptionsLoaded = void (LinearTutorialSceneLoader::*)(const Ref<VenueGameplayOptions>&);
using GameplaySceneLoaded =
    void (LinearTutorialSceneLoader::*)(const LinearTutorialSceneLoader::VenueGameplaySceneEventData&);

} // namespace

// `OnSceneLoaded` has two overloads under one name, so each cast picks the one to register; a bare
// member pointer would be ambiguous.
void LinearTutorialSceneLoader::Describe(TypeBuilder<LinearTutorialSceneLoader>& type) {
    type.Field<&LinearTutorialSceneLoader::_testEvent>("testEvent")
        .Method<static_cast<GameplayOptionsLoaded>(&LinearTutorialSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<GameplaySceneLoaded>(&LinearTutorialSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<&LinearTutorialSceneLoader::OnSceneUnloaded>("OnSceneUnloaded")
        .Method<&LinearTutorialSceneLoader::LoadTutorialScene>("LoadTutorialScene")
        .Method<&LinearTutorialSceneLoader::TestTutorialScene>("TestTutorialScene")
        .Method<&LinearTutorialSceneLoader::SaveAfterTutorialInitialized>("SaveAfterTutorialInitialized")
        .Method<&LinearTutorialSceneLoader::DisposeGameplayListeners>("DisposeGameplayListeners");
}

// The evaluator is made here, so LoadLinearTutorialSequence can use it without a null check.
LinearTutorialSceneLoader::LinearTutorialSceneLoader()
    : _requirementEvaluator(New<ChapterBasedRequirementEvaluator>()) {}

LinearTutorialSceneLoader::~LinearTutorialSceneLoader() = default;

// Callers must go by the return value: `tutorial` may be filled although the result is false, as
// when its requirements fail or it was completed before.
bool LinearTutorialSceneLoader::LoadLinearTutorialSequence(const VenueGameplayOptions& options,
                                                           Ref<ITutorialSequenceDefinition>& tutorial,
                                                           bool isGameplay) {
    // The evaluator outlives the call, so season and chapter are both set each time, to null where
    // the options have none, before any requirement is evaluated.
    _requirementEvaluator->SetSeason(options.Season() ? options.Season()->Config() : nullptr);
    _requirementEvaluator->SetChapter(options.Chapter() ? options.Chapter()->Config() : nullptr);
    tutorial = nullptr;
    const Ref<ILevelVariant>& variant = options.LevelVariant();
    if (!variant || !(isGameplay ? variant->HasGameplayTutorial() : variant->HasVenueHubTutorial())) {
        return false;
    }
    tutorial = isGameplay ? variant->GameplayTutorial() : variant->VenueHubTutorial();
    // With the mark on, a tutorial keyed "T002" stops here, while "T001" clears the mark and goes
    // on to the remaining checks.
    if (TutorialActiveState::IsTutorialActive()) {
        if (tutorial->Key() != FirstTutorialKey) {
            return false;
        }
        TutorialActiveState::Toggle(false, "");
    }
    const Ref<TutorialSequenceConfig> config = tutorial->Config();
    if (config && !config->AvailabilityRequirements().empty() &&
        !_requirementEvaluator->Evaluate(config->AvailabilityRequirements())) {
        return false;
    }
    const Ref<IPlayerOnboardingData> onboarding = TutorialLoading::Onboarding();
    // Without onboarding data, or with a count of 0, the tutorial is due at once and no key is
    // looked up.
    if (!onboarding || onboarding->CompletedTutorialCount() == 0) {
        return true;
    }
    // The config's key takes precedence over the definition's, which serves only when there is no
    // config.
    return !onboarding->IsTutorialCompleted(config ? config->Key() : tutorial->Key());
}

// Inside a level the options are at hand, so the gameplay tutorial is prepared right away.
// Elsewhere the loader sits in a hub screen, and watches for a level's scene so that it can end
// its own tutorial.
void LinearTutorialSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto gameplay = host.As<VenueGameplaySceneController>()) {
        OnSceneLoaded(gameplay->GetOptions());
        return;
    }
    // Heard as the level's scene is there, before any of its own lessons asks whether a tutorial runs.
    if (const Handle<GameSceneManager> manager = GameSceneManager::Instance()) {
        manager->GameSceneInstanceLoaded().Subscribe(this, [this](const Handle<GameSceneInstance>& loaded) {
            if (loaded && loaded->GameSceneType() == GameScene::VenueGameplay) {
                LeaveHubTutorial();
            }
        });
    }
}

void LinearTutorialSceneLoader::SetOptionsFor(const Ref<ITutorialSequenceDefinition>& tutorial) {
    const Ref<TutorialSceneControllerOptions> options = TutorialLoading::OptionsFor(tutorial, /*isContextual=*/false);
    if (!options->IsGameplayTutorial()) {
        // Only a hub tutorial is tied to the scene that owns this loader; a gameplay tutorial gets
        // no lesson screen here.
        options->SetLessonScreen(GameSceneUtility::GetOwningGameSceneInstance(*this));
    }
    SetOptions(options);
}

void LinearTutorialSceneLoader::OnSceneLoaded(const Ref<VenueGameplayOptions>& options) {
    Ref<ITutorialSequenceDefinition> tutorial;
    if (options && LoadLinearTutorialSequence(*options, tutorial, /*isGameplay=*/true)) {
        SetOptionsFor(tutorial);
    }
}

// Can be called before or after the level's unload is heard. Called after it, the options are
// there and the raise starts. Called before it, with no options yet, the request is kept in
// `_loadAttempt` and OnSceneUnloaded calls this method again once it has prepared a tutorial.
void LinearTutorialSceneLoader::LoadTutorialScene() {
    if (TutorialActiveState::IsTutorialActive()) {
        return;
    }
    const Ref<TutorialSceneControllerOptions>& options = Options();
    if (!options || !options->TutorialSequenceDefinition()) {
        TutorialActiveState::Toggle(false, "");
        _loadAttempt = true;
        return;
    }
    const std::string key = options->TutorialSequenceDefinition()->Key();
    // Completion is asked again here, because time may have passed since the options were
    // prepared.
    if (TutorialLoading::IsTutorialCompleted(key)) {
        TutorialActiveState::Toggle(false, "");
        return;
    }
    // Stopping the earlier routine keeps at most one raise waiting, so a repeated request does not
    // open the lesson twice.
    _raise.Stop();
    _raise = StartRoutine(RaiseOnceInFront(key));
}

// The key is taken by value because the routine can stay suspended long after the caller's string
// is gone.
Routine LinearTutorialSceneLoader::RaiseOnceInFront(std::string key) {
    // A level's own lesson opens over the level as it begins, whatever closes above it meanwhile.
    const bool overTheScreens = Options() && !Options()->IsGameplayTutorial();
    if (overTheScreens && !TutorialLoading::IsScreenInFront(*this)) {
        co_await WaitUntil([this] { return TutorialLoading::IsScreenInFront(*this); });
        // The screen that covered the loader's own is gone; what it opened went with it.
        co_await NextFrame();
    }
    _testEvent.Raise(key);
}

void LinearTutorialSceneLoader::OnSceneLoaded(const VenueGameplaySceneEventData& /*gameplay*/) {
    _loadAttempt = false;
    // A level that loads is yet to be won, whatever the one before it did.
    _gameplayLevelWon = false;
    // One subscription serves one level after another. Subscribing again on each load would only
    // stack up handlers.
    if (_onLevelComplete.IsActive()) {
        return;
    }
    _onLevelComplete = GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(
        this, [this](const OnLevelCompletedEventData& completed) { SetPostGameplayOptions(completed); });
}

void LinearTutorialSceneLoader::SetPostGameplayOptions(const OnLevelCompletedEventData& /*completed*/) {
    _gameplayLevelWon = true;
}

void LinearTutorialSceneLoader::OnSceneUnloaded(const VenueGameplaySceneEventData& gameplay) {
    // The level's own options are dropped first, so that nothing of them remains if the level was
    // not won or no hub tutorial is due.
    SetOptions(nullptr);
    if (!_gameplayLevelWon || !gameplay.options) {
        return;
    }
    Ref<ITutorialSequenceDefinition> tutorial;
    if (!LoadLinearTutorialSequence(*gameplay.options, tutorial, /*isGameplay=*/false)) {
        return;
    }
    SetOptionsFor(tutorial);
    // The exchange uses up the remembered request, so it opens one tutorial and not the next one
    // too.
    if (std::exchange(_loadAttempt, false)) {
        LoadTutorialScene();
    }
}

// Skips the requirement and completion checks. The mark is set before the raise, which may still
// wait for a covering screen to close, so that no other tutorial starts in the meantime; `_marked`
// notes that this loader must give it back.
void LinearTutorialSceneLoader::TestTutorialScene(const Ref<TutorialSequenceDefinition>& sequence) {
    if (TutorialActiveState::IsTutorialActive() || !sequence) {
        return;
    }
    SetOptionsFor(sequence);
    TutorialActiveState::Toggle(true, sequence->Key());
    _marked = sequence->Key();
    _raise.Stop();
    _raise = StartRoutine(RaiseOnceInFront(sequence->Key()));
}

void LinearTutorialSceneLoader::OnLoadSceneCompleted(const OnSceneLoadedEventData& loaded) {
    // Its lesson has loaded with it and holds the mark from here on, giving it back as it ends or goes.
    _lessonScreen = loaded.gameSceneController;
    GameSceneLoaderWithOptionsOf::OnLoadSceneCompleted(loaded);
}

void LinearTutorialSceneLoader::OnDestroy() {
    // A screen that is still there holds its own lesson.
    if (!_lessonScreen) {
        ReleaseMark();
    }
    GameSceneLoaderWithOptionsOf::OnDestroy();
}

// Does nothing for a gameplay tutorial, which belongs to the level. The waiting raise is stopped
// first, or it could still open the hub lesson later; then the mark is given back, and a lesson
// screen that has loaded is dismissed and unloaded.
void LinearTutorialSceneLoader::LeaveHubTutorial() {
    if (!Options() || Options()->IsGameplayTutorial()) {
        return;
    }
    _raise.Stop();
    ReleaseMark();
    const Handle<TutorialSceneController> controller = std::exchange(_lessonScreen, nullptr);
    if (!controller) {
        return;
    }
    // The tutorial's sequence, which holds it from its load on, gives back the running mark and the saving as it goes.
    if (const Handle<UIView> view = controller->View()) {
        view->Dismiss(view);
    }
    controller->UnloadScene();
}

// `_marked` is emptied as its key is handed over, so a later call, such as OnDestroy after
// LeaveHubTutorial, does not give the same key back twice.
void LinearTutorialSceneLoader::ReleaseMark() {
    TutorialLoading::ReleaseMark(std::exchange(_marked, std::string()));
}

void LinearTutorialSceneLoader::DisposeGameplayListeners() {
    _onLevelComplete.Dispose();
}

} // namespace Quill::FW2
