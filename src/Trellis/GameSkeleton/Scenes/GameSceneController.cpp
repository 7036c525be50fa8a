/*
 * Takes a scene from loaded to initialised and keeps the list of behaviours that can be looked up
 * in it by identifier. Waking collects the tagged methods and reports to the manager; the first
 * frame makes the progress handle and starts a routine that begins one frame later. That routine
 * runs the OnSceneLoaded methods and then the phases in order: a phase starts its loaders
 * together, waits for all of them, runs its methods and starts the next. The controller counts as
 * initialised once both its own work, ended by SetInitialized, and the sequence are done.
 */
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/NearestName.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSceneController, GameSkeletonBehaviour<GameSceneController>);

void GameSceneController::Describe(TypeBuilder<GameSceneController>& type) {
    type.Attribute(ExecutionOrder{GameSkeletonConstants::DEFAULT_GAME_SCENE_CONTROLLER_EXECUTION_ORDER})
        .Field<&GameSceneController::_gameSceneKey>("gameSceneKey")
        .Field<&GameSceneController::_initializationWeight>("initializationWeight")
        .Field<&GameSceneController::_initializationSequence>("initializationSequence")
        .Method<&GameSceneController::SetActiveScene>("SetActiveScene")
        .Method<&GameSceneController::UnloadScene>("UnloadScene")
        .Method<&GameSceneController::SetInitializationProgress>("SetInitializationProgress")
        .AfterLoad<&GameSceneController::CheckPhaseNames>();
}

void GameSceneController::SetActiveScene() {
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    // Without a registered manager or an assigned instance the request is dropped silently.
    if (manager && _gameSceneInstance) {
        manager->SetActiveGameScene(*this);
    }
}

void GameSceneController::UnloadScene() {
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    if (manager && _gameSceneInstance) {
        manager->UnloadGameScene(*this);
    }
}

// Counts phases that have not started yet, so the handle's total is set in full before the routine
// adds any loader. An own weight of 1 with phases of 2 and 3 gives 6.
float GameSceneController::TotalInitializationWeight() const {
    return _initializationWeight +
           Sum(_initializationSequence, [](const InitializationPhase& phase) { return phase.TotalWeight(); });
}

void GameSceneController::SetInitializationProgress(float progress) {
    // There is a handle only from the first frame until initialisation ends; progress set outside
    // that span is ignored.
    if (_controllerHandle) {
        _controllerHandle->SetProgress(progress);
    }
}

void GameSceneController::StartInitializationSequence() {
    if (!_initializedSequence) {
        StartPhase(0);
    }
}

void GameSceneController::SetInitializing() {
    if (_gameSceneInstance) {
        _gameSceneInstance->BeginInitializing();
    }
    GameSkeletonBehaviour::SetInitializing();
}

// Marks only the controller's own half as done. IsInitialized() stays false while phases are still
// running, and a repeated call changes nothing.
void GameSceneController::SetInitialized() {
    if (!std::exchange(_initializedSelf, true)) {
        CompleteIfBothDone();
    }
}

void GameSceneController::SetInitializedSequence() {
    if (!std::exchange(_initializedSequence, true)) {
        CompleteIfBothDone();
    }
}

Handle<IGameSceneBehaviour> GameSceneController::GetRegisteredGameSceneBehaviour(std::string_view identifier) const {
    return _gameSceneBehaviours.At(identifier);
}

bool GameSceneController::TryGetRegisteredGameSceneBehaviour(std::string_view identifier,
                                                             Handle<IGameSceneBehaviour>& behaviour) const {
    // A miss clears what the caller passed in.
    behaviour = _gameSceneBehaviours.GetOrDefault(identifier);
    return static_cast<bool>(behaviour);
}

bool GameSceneController::RegisterGameSceneBehaviour(IHasIdentifierForGameScene& provider,
                                                     const Handle<IGameSceneBehaviour>& behaviour) {
    const std::string identifier = provider.Identifier();
    // Registering the same pair again succeeds here, before the subscriptions below could be added
    // a second time.
    if (_gameSceneBehaviours.GetOrDefault(identifier) == behaviour) {
        return true;
    }
    if (!TryClaimIdentifier(identifier, behaviour)) {
        Log::Error("Tried to register GameSceneBehaviour with used identifier: " + identifier);
        return false;
    }
    _onIdentifierDisposedEvents[&provider] += provider.OnIdentifierDisposedAsObservable().Subscribe(
        this, [this](const IHasIdentifierForGameScene::OnIdentifierForGameSceneDisposedInfo& info) {
            UnregisterGameSceneBehaviour(*info.identifierProvider, info.gameSceneBehaviour);
        });
    _onIdentifierChangedEvents[&provider] += provider.OnIdentifierChangedAsObservable().Subscribe(
        this, [this](const IHasIdentifierForGameScene::OnIdentifierForGameSceneChangedInfo& info) {
            // The old entry goes first, whether or not the new identifier is free. If "a" becomes
            // "b" while another behaviour holds "b", this one ends up unlisted and has to register
            // again.
            ForgetIdentifier(info.previousIdentifier, info.gameSceneBehaviour);
            if (!TryClaimIdentifier(info.newIdentifier, info.gameSceneBehaviour)) {
                Log::Error("Changed identifier to an identifier that is already registered: " + info.newIdentifier);
                // Erases the entry that holds this handler's own subscription, so it stays the
                // last step.
                ForgetProvider(info.identifierProvider);
            }
        });
    return true;
}

void GameSceneController::UnregisterGameSceneBehaviour(IHasIdentifierForGameScene& provider,
                                                       const Handle<IGameSceneBehaviour>& behaviour) {
    ForgetIdentifier(provider.Identifier(), behaviour);
    ForgetProvider(&provider);
}

void GameSceneController::ForgetProvider(const Handle<IHasIdentifierForGameScene>& provider) {
    _onIdentifierDisposedEvents.erase(provider);
    _onIdentifierChangedEvents.erase(provider);
}

void GameSceneController::RegisterWithGameSceneManager() {
    if (const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance()) {
        manager->AssignInstance(*this);
    }
}

void GameSceneController::UnregisterWithGameSceneManager() {
    if (const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance()) {
        manager->UnassignInstance(*this);
    }
}

void GameSceneController::FindInitializeMethods() {
    const std::vector<TypeInfo::Ancestor>& lineage = GetType().Lineage();
    for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
        for (const TaggedMethod& method : ancestor->description->taggedMethods) {
            // Takes a method only if the object's own type lists this very entry for the tag; an
            // ancestor's entry that the final type does not list is passed over.
            if (Contains(GetType().TaggedMethods(method.tag), &method)) {
                // Methods with the general tag run in the step before the phases. For the others
                // the tag is itself the name of the phase they wait for.
                const bool isGeneral = method.tag == InitializeMethodAttribute;
                _initializeMethods[isGeneral ? GameSceneInitializationPhase::OnSceneLoaded : method.tag].push_back(
                    &method);
            }
        }
    }
}

void GameSceneController::OnAwake() {
    FindInitializeMethods();
    RegisterWithGameSceneManager();
}

void GameSceneController::OnFirstFrame() {
    _controllerHandle = New<GameSceneControllerHandle>(this);
    _controllerHandle->SetProgressWeight(_initializationWeight, false);
    _controllerHandle->SetTotalWeight(TotalInitializationWeight(), false);
    // A controller without an instance, or whose instance has no handle, still initialises; its
    // progress just feeds no scene.
    if (_gameSceneInstance && _gameSceneInstance->GetHandle()) {
        _gameSceneInstance->GetHandle()->AddGameSceneControllerHandle(_controllerHandle);
    }
    StartRoutine(BeginInitialization());
}

void GameSceneController::OnDestroy() {
    DisposeHandles();
    UnregisterWithGameSceneManager();
}

// Stops bad content at load time. A misspelt phase would otherwise run its loaders and then
// quietly find no methods under its name.
void GameSceneController::CheckPhaseNames() const {
    const std::vector<std::string> standardNames = GameSceneInitializationPhase::ToList();
    for (const InitializationPhase& phase : _initializationSequence) {
        if (std::string problem; !phase.ValidateCustomName(_initializationSequence, problem)) {
            throw FormatError(problem);
        }
        if (!phase.UseCustomName() && phase.Name() == GameSceneInitializationPhase::OnSceneLoaded) {
            throw FormatError("\"OnSceneLoaded\" is the step before the phases, whose methods run once unlisted; "
                              "remove it from the list");
        }
        if (!phase.UseCustomName() && !Contains(standardNames, phase.Name())) {
            throw FormatError("unknown phase \"" + phase.Name() + "\"" + SuggestName(phase.Name(), standardNames));
        }
    }
}

Routine GameSceneController::BeginInitialization() {
    // Components that start in the same frame, such as RegisterWithOwningGameScene, register in
    // their OnFirstFrame. After this wait the initialise methods can look them up.
    co_await NextFrame();
    SetInitializing();
    // With no tagged methods there is no own work to wait for. Otherwise SetInitialized has to be
    // called by the methods or by other code, or the controller stays initialising.
    if (_initializeMethods.empty()) {
        SetInitialized();
    }
    InvokeInitializeMethods(GameSceneInitializationPhase::OnSceneLoaded);
    StartInitializationSequence();
}

void GameSceneController::StartPhase(int index) {
    // Running past the last phase ends the sequence, and so does an empty list, at index 0.
    if (!HasIndex(_initializationSequence, index)) {
        SetInitializedSequence();
        return;
    }
    const std::vector<PhaseLoader>& loaders = _initializationSequence[index].Loaders();
    // Set to the full number before any loader starts, since one may finish within its call. With
    // three loaders, two of them done already, it goes 3, 2, 1 and the phase waits for the third;
    // counting up one by one would end it after the first.
    _pendingLoaders = Count(loaders);
    if (loaders.empty()) {
        CompletePhase(index);
    }
    // The last loader to finish may start the next phase from inside this loop. That is harmless
    // to the loop, as the count reaches 0 only when every entry has been started.
    for (const PhaseLoader& entry : loaders) {
        StartLoader(entry, index);
    }
}

void GameSceneController::StartLoader(const PhaseLoader& entry, int phaseIndex) {
    const auto onLoaded = [this, phaseIndex] {
        if (--_pendingLoaders == 0) {
            CompletePhase(phaseIndex);
        }
    };
    // A loader that is initialised already would not report again, so a finished handle stands in for it.
    const bool isDone = entry.loader->IsInitialized();
    const Ref<ProgressHandle> handle = isDone ? New<ProgressHandle>(entry.loader) : entry.loader->PrepareHandle();
    // Before the load, which may be over within the call and take the controller's handle with it.
    if (_controllerHandle) {
        _controllerHandle->AddDependency(handle, entry.weight, false);
    }
    if (isDone) {
        handle->Complete(false);
        onLoaded();
        return;
    }
    // Subscribed before Load, which may finish within the call and would then report to nobody.
    // First keeps a loader from being counted twice.
    entry.loader->OnInitializedAsObservable().First().Subscribe(this, onLoaded);
    entry.loader->Load();
}

void GameSceneController::CompletePhase(int index) {
    // The step before the phases has run its methods already, whatever the content lists.
    if (const std::string& name = _initializationSequence[index].Name();
        name != GameSceneInitializationPhase::OnSceneLoaded) {
        InvokeInitializeMethods(name);
    }
    // The methods are called, not awaited. Work that one of them leaves running does not hold back
    // the next phase; it can only hold back the controller, by putting off SetInitialized.
    StartPhase(index + 1);
}

void GameSceneController::InvokeInitializeMethods(std::string_view phaseName) {
    for (const TaggedMethod* method : _initializeMethods.GetOrDefault(phaseName)) {
        method->invoke(*this);
    }
}

void GameSceneController::CompleteIfBothDone() {
    if (IsInitialized() || !_initializedSelf || !_initializedSequence) {
        return;
    }
    if (_controllerHandle) {
        _controllerHandle->Complete(false);
    }
    if (_gameSceneInstance) {
        _gameSceneInstance->CompleteInitialization();
    }
    // The handles are completed above before they are dropped here, so the full progress gets
    // through first.
    DisposeHandles();
    // Names the base on purpose: the override in this class only sets the flag for the
    // controller's own half, and would find it set and return.
    GameSkeletonBehaviour::SetInitialized();
}

// Runs when initialisation ends and again on destruction, which may also come halfway through. The
// exchange empties the field before the dependencies are removed, so the second run finds no
// controller handle.
void GameSceneController::DisposeHandles() {
    if (_gameSceneInstance) {
        _gameSceneInstance->DisposeHandle();
    }
    if (const Ref<ProgressHandle> handle = std::exchange(_controllerHandle, nullptr)) {
        handle->RemoveDependencies();
    }
}

void GameSceneController::ForgetIdentifier(std::string_view identifier, const Handle<IGameSceneBehaviour>& behaviour) {
    // Compares the holder first, so a behaviour that was refused "shop" cannot remove the entry of
    // the one that has it.
    if (_gameSceneBehaviours.GetOrDefault(identifier) == behaviour) {
        _gameSceneBehaviours.Remove(identifier);
    }
}

bool GameSceneController::TryClaimIdentifier(const std::string& identifier,
                                             const Handle<IGameSceneBehaviour>& behaviour) {
    // Indexing adds an empty entry for a new identifier, and an empty entry counts as free.
    // Claiming one that the behaviour holds already succeeds too.
    Handle<IGameSceneBehaviour>& holder = _gameSceneBehaviours[identifier];
    if (!holder) {
        holder = behaviour;
    }
    return holder == behaviour;
}

} // namespace Quill::Trellis
