/*
 * Brings the workers of the player's loadout into a level and shows them there.
 * LevelWorkersController spawns them one after another, numbers them and announces each with an
 * event. LevelWorkerAnimator answers it by giving the worker a view in its place, and
 * WorkerSpiritViewController by handing the worker to a slot in the bar, which gives it a spirit.
 * The number ties these together, so it must be set before the event goes out. When the level
 * ends, the spirits fly back to the places and the views show how it went.
 */
#include "FW2/Core/InLevel/Workers/LevelWorkers.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Rules/Spending/LevelManaCheck.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelWorkersController, BaseBehaviour);
QUILL_REGISTER(LevelWorkerAnimator, BaseBehaviour);
QUILL_REGISTER(WorkerSpiritViewController, BaseBehaviour);
QUILL_REGISTER(WorkerSpiritSlot, BaseBehaviour);

using WorkerAssetType = Constants::WorkerAssetType;
using WorkerState = WorkerView::WorkerState;

namespace {

// Returns a copy, empty when the chapter data or its loadout is missing. It may hold empty keys,
// which ChooseSlotGroup leaves out of its count.
std::vector<std::string> LastVisitedLoadout() {
    Ref<IChapterSaveData> chapterData;
    if (!GameSessionUtility::GetLastVisitedChapterData(chapterData) || !chapterData->Loadout()) {
        return {};
    }
    return chapterData->Loadout()->EquippedWorkers();
}

/// The worker, when it is one that has just come into the level with a config of its own.
Handle<WorkerBehaviour> ConfiguredWorker(const Handle<IWorker>& worker) {
    return worker && worker->Config() ? Handle<WorkerBehaviour>(worker) : nullptr;
}

/// Whether the worker came into the level that the component belongs to. The signal reaches every level that is
/// loaded, and a level that is going away while the next one starts would otherwise place the newcomers in its own
/// places, which are gone with it.
bool CameIntoLevelOf(const Handle<IWorker>& worker, const Component& component) {
    // False for a missing worker, so a caller may use the worker once this is true.
    return worker && worker->GetObject()->GetScene() == component.GetObject()->GetScene();
}

Ref<ISkinConfig> ShownSkinOf(const Handle<WorkerBehaviour>& worker) {
    return ShownWorkerSkin(worker->Config(), worker->Data());
}

bool IsInLevel(ILevelSession& session, const std::string& key) {
    return Any(session.ActiveWorkers(), [&key](const Handle<IWorker>& active) {
        return active && active->Config() && active->Config()->Key() == key;
    });
}

/// The art of the skin that the player's worker wears; false for a worker the chapter or the player lacks.
bool TryGetGameplayAsset(const Ref<WorkerCatalog>& catalog, ILevelSession& session, const std::string& key,
                         AssetReference& gameplay) {
    // The catalog says which workers the chapter has, the inventory which ones the player has;
    // both must know the key before a skin is looked for.
    Ref<IWorkerDefinition> definition;
    if (!catalog || !catalog->TryGetWorker(key, definition) || !definition->Config().Is<WorkerConfig>()) {
        return false;
    }
    const Ref<WorkerConfig> config = definition->Config().As<WorkerConfig>();
    Ref<IWorkerSaveData> record;
    if (!session.PlayerData()->Inventory()->TryGetWorker(key, record)) {
        return false;
    }
    const Ref<ISkinConfig> skin = ShownWorkerSkin(config, record);
    if (!skin) {
        Log::Error(Format("The worker \"{0}\" has no skin to bring into the level.", key));
        return false;
    }
    // Also false when the skin has no art for gameplay, and the caller then skips the worker.
    return skin->TryGetAssetForType(WorkerAssetType::Gameplay, gameplay);
}

/// What the workers of the loadout cost together, as the level list's Play charges it: those that the chapter has.
int ManaCostOf(const Ref<WorkerCatalog>& catalog, const std::vector<std::string>& keys) {
    int cost = 0;
    // Keys the catalog does not know add nothing: costs of 3 and 5 with one unknown key make 8. A
    // key listed twice is counted twice.
    for (const std::string& key : keys) {
        Ref<IWorkerDefinition> worker;
        if (catalog && catalog->TryGetWorker(key, worker) && worker->Config()) {
            cost += worker->Config()->ManaCost();
        }
    }
    return cost;
}

// LevelWorkerAnimator and WorkerSpiritViewController both listen for this event and read the equip
// index of the worker in it, so AssignEquipIndex has to come first.
void AnnounceSummoned(const Handle<WorkerBehaviour>& worker, const Handle<ILevelSession>& session) {
    OnWorkerSummonedEventData summoned;
    summoned.definition = worker->Definition();
    summoned.session = session;
    summoned.worker = worker;
    GameSessionEventBroadcaster::Publish(summoned);
}

} // namespace

// Gives the skin the player put on, or the config's default when there is no save record or no
// equipped skin; a missing config gives null. Spawning, view and spirit all ask here, so the three
// kinds of art follow the same choice.
Ref<ISkinConfig> ShownWorkerSkin(const Ref<WorkerConfig>& config, const Ref<IWorkerSaveData>& data) {
    if (!config) {
        return nullptr;
    }
    Ref<ISkinConfig> skin;
    if (data && data->TryGetEquippedSkin(config, skin)) {
        return skin;
    }
    return config->GetDefaultSkin();
}

void LevelWorkersController::Describe(TypeBuilder<LevelWorkersController>& type) {
    type.Method<&LevelWorkersController::OnSessionInit>("OnSessionInit");
}

Task<> LevelWorkersController::OnSessionInit(Handle<ILevelSession> session) {
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    // These checks come before the attempt is counted, so a call that stops here does not turn the
    // next one into a retry.
    if (!session || !GameSessionUtility::GetLastVisitedChapterDefinition(chapter) ||
        !GameSessionUtility::GetLastVisitedChapterData(chapterData) || !session->PlayerData()) {
        co_return;
    }
    // A copy of the keys, since the loop below is suspended while art loads and the loadout could
    // change meanwhile.
    const std::vector<std::string> keys =
        chapterData->Loadout() ? chapterData->Loadout()->EquippedWorkers() : std::vector<std::string>{};
    const Ref<WorkerCatalog> catalog = chapter->Config()->Workers();
    // The level list's Play paid for the first attempt; a retry brings the workers in again, so it pays for them
    // again. One that the mana does not cover goes without them, and the loadout stays as it is.
    const bool retry = _attempts > 0;
    // The first call finds 0 and is no retry; the second finds 1 and is.
    ++_attempts;
    if (retry && chapterData->Loadout() && chapterData->Loadout()->HasEquippedWorkers()) {
        Ref<ISeasonDefinition> season;
        GameSessionUtility::GetLastVisitedSeasonDefinition(season);
        if (!LevelManaCheck::CheckManaCost(chapter, season, ManaCostOf(catalog, keys))) {
            co_return;
        }
    }
    // Counts the workers brought in, not the places in the loadout: with three keys of which the
    // first is skipped, the other two get 0 and 1.
    int index = 0;
    for (const std::string& key : keys) {
        // Tested on each round because the previous one may have waited for an asset, and the
        // component or session may have ended by then.
        if (!IsAlive() || !session || session->IsDisposed()) {
            co_return;
        }
        AssetReference gameplay;
        if (IsInLevel(*session, key) || !TryGetGameplayAsset(catalog, *session, key, gameplay)) {
            continue;
        }
        const Handle<SceneObject> spawned = co_await gameplay.InstantiateAsync({.parent = GetObject()});
        if (!IsAlive() || !spawned) {
            co_return;
        }
        const Handle<WorkerBehaviour> worker = spawned->GetComponent<WorkerBehaviour>();
        if (!worker) {
            co_return;
        }
        worker->AssignEquipIndex(index);
        ++index;
        AnnounceSummoned(worker, session);
    }
}

void WorkerSlotGroup::Describe(TypeBuilder<WorkerSlotGroup>& type) {
    type.Field<&WorkerSlotGroup::Slots>("slots");
}

void LevelWorkerAnimator::Describe(TypeBuilder<LevelWorkerAnimator>& type) {
    using Self = LevelWorkerAnimator;
    type.Field<&Self::_viewSlots>("viewSlots")
        .Field<&Self::_spiritYOffset>("spiritYOffset")
        .Field<&Self::_showWorkerEndWinDuration>("showWorkerEndWinDuration")
        .Field<&Self::_showWorkerEndFailDuration>("showWorkerEndFailDuration")
        .Field<&Self::_onSpiritsFlyOutComplete>("onSpiritsFlyOutComplete")
        .Method<&Self::OnRestart>("OnRestart")
        .Method<&Self::OnTransitionOpenCompleted>("OnTransitionOpenCompleted")
        .Method<&Self::HideWorkerViews>("HideWorkerViews");
}

const std::vector<Handle<IWorker>>& LevelWorkerAnimator::Workers() const {
    // An empty list with static life lets the getter return a reference when no worker has been
    // placed yet.
    static const std::vector<Handle<IWorker>> none;
    return _workers ? *_workers : none;
}

void LevelWorkerAnimator::OnFirstFrame() {
    // The group is chosen before the subscriptions are made, so it is there when the first worker
    // is announced.
    ChooseSlotGroup();
    _disposables += GameSessionEventBroadcaster::Subscribe<IOnWorkerSummonedEventData>(
        this, [this](const IOnWorkerSummonedEventData& e) { OnWorkerSummoned(e); });
    _disposables += GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(
        this, [this](const OnLevelCompletedEventData&) { OnLevelEnded(true); });
    _disposables += GameSessionEventBroadcaster::Subscribe<OnLevelFailedEventData>(
        this, [this](const OnLevelFailedEventData&) { OnLevelEnded(false); });
}

void LevelWorkerAnimator::OnRestart() {
    _workers.reset();
    // The next attempt brings in the loadout as it stands then, which the results of a won attempt may have changed.
    ChooseSlotGroup();
}

void LevelWorkerAnimator::ChooseSlotGroup() {
    // Emptied first, so that an empty or too large loadout leaves no slots, and OnWorkerSummoned
    // then places nothing.
    _slotGroup = {};
    const std::vector<std::string> keys = LastVisitedLoadout();
    const int equipped =
        static_cast<int>(std::count_if(keys.begin(), keys.end(), [](const std::string& key) { return !key.empty(); }));
    if (equipped < 1) {
        return;
    }
    if (equipped > static_cast<int>(_viewSlots.size())) {
        Log::Error(Format("{0} has no places for {1} workers.", GetObject()->Path(), equipped));
        return;
    }
    // There is one group for each number of workers: three equipped take _viewSlots[2].
    _slotGroup = _viewSlots[static_cast<size_t>(equipped - 1)];
}

// Returns null, with an error logged, for an index outside the chosen group. The worker itself
// must be set.
Handle<RectTransform> LevelWorkerAnimator::SlotOf(const Handle<IWorker>& worker) const {
    const int index = worker->EquipIndex();
    if (index < 0 || index >= static_cast<int>(_slotGroup.Slots.size())) {
        Log::Error(Format("{0} has no place for the worker in loadout place {1}.", GetObject()->Path(), index));
        return nullptr;
    }
    return _slotGroup.Slots[static_cast<size_t>(index)];
}

// The event is taken by value because the coroutine goes on when the caller's copy may be gone. A
// worker that already has a view is left alone.
Task<> LevelWorkerAnimator::OnWorkerSummoned(IOnWorkerSummonedEventData e) {
    const Handle<WorkerBehaviour> worker = ConfiguredWorker(e.worker);
    if (!worker || worker->View() || !CameIntoLevelOf(worker, *this)) {
        co_return;
    }
    const Ref<ISkinConfig> skin = ShownSkinOf(worker);
    AssetReference viewAsset;
    if (!skin || !skin->TryGetAssetForType(WorkerAssetType::View, viewAsset) || _slotGroup.Slots.empty()) {
        co_return;
    }
    const Handle<RectTransform> slot = SlotOf(worker);
    if (!slot) {
        co_return;
    }
    const Handle<SceneObject> spawned = co_await viewAsset.InstantiateAsync({.parent = slot->GetObject()});
    // The worker may have gone during the load, so it is tested again along with the component.
    if (!IsAlive() || !spawned || !worker) {
        co_return;
    }
    const Handle<WorkerView> view = spawned->GetComponent<WorkerView>();
    if (!view) {
        co_return;
    }
    if (!_workers) {
        _workers.emplace();
    }
    _workers->push_back(worker);
    view->GetTransform()->SetLocalScale(Vec3(ViewScale));
    // The view stays hidden until OnTransitionOpenCompleted turns it on.
    view->GetObject()->SetActive(false);
    worker->AssignView(view);
}

void LevelWorkerAnimator::OnTransitionOpenCompleted() {
    for (const Handle<IWorker>& worker : Workers()) {
        if (!worker || !worker->View()) {
            continue;
        }
        const Handle<WorkerView> view = worker->View();
        view->SetOrderInLayer(1);
        view->GetObject()->SetActive(true);
        view->Show(WorkerState::Ok);
    }
}

void LevelWorkerAnimator::HideWorkerViews() {
    for (const Handle<IWorker>& worker : Workers()) {
        if (worker && worker->View()) {
            worker->View()->Hide(WorkerState::Celebrate, nullptr, true);
        }
    }
    ShowSpiritsAndReturnToHUD();
}

void LevelWorkerAnimator::ShowSpiritsAndReturnToHUD() {
    for (const Handle<IWorker>& worker : Workers()) {
        if (!worker || !worker->SpiritView()) {
            continue;
        }
        const Handle<RectTransform> slot = SlotOf(worker);
        if (!slot) {
            continue;
        }
        const Handle<WorkerSpiritView> spirit = worker->SpiritView();
        // The spirit starts from the slot that holds the worker's view, moved along y by
        // _spiritYOffset.
        spirit->GetTransform()->SetPosition(slot->Position() + Vec3(0.0f, _spiritYOffset, 0.0f));
        spirit->GetObject()->SetActive(true);
        spirit->PopOut();
    }
}

void LevelWorkerAnimator::OnLevelEnded(bool success) {
    if (Workers().empty()) {
        // With no workers there is no flight to wait for, so listeners hear at once that it is
        // over.
        _onSpiritsFlyOutComplete.Raise(this);
        return;
    }
    // Reset for this ending, so that ShowWorkerEnd can announce it once more.
    _completed = false;
    for (const Handle<IWorker>& worker : Workers()) {
        ReturnSpirit(worker, success);
    }
}

// Runs in steps that each start from the end of the last: the spirit flies to its slot and is
// hidden, the view plays its effect, and then ShowWorkerEnd takes over. A worker that lacks a
// view, a spirit or a slot takes no part.
void LevelWorkerAnimator::ReturnSpirit(const Handle<IWorker>& worker, bool success) {
    if (!worker || !worker->SpiritView() || !worker->View()) {
        return;
    }
    const Handle<RectTransform> slot = SlotOf(worker);
    if (!slot) {
        return;
    }
    const Handle<WorkerSpiritView> spirit = worker->SpiritView();
    const Handle<WorkerView> view = worker->View();
    spirit->SetLayer(0);
    spirit->Fly(slot, WhileAlive(this, [this, spirit, view, success] {
                    // The spirit and the view are tested when the callback runs, as either may be
                    // destroyed during the flight.
                    if (spirit) {
                        spirit->GetObject()->SetActive(false);
                    }
                    if (!view) {
                        return;
                    }
                    view->PlayTransformEffect(WhileAlive(this, [this, view, success] {
                        if (view) {
                            StartRoutine(ShowWorkerEnd(view, success));
                        }
                    }));
                }));
}

Routine LevelWorkerAnimator::ShowWorkerEnd(Handle<WorkerView> view, bool success) {
    view->SetLayer(Global<Layers>().objects.Require("Default"));
    const WorkerState state = success ? WorkerState::Celebrate : WorkerState::Disappointed;
    view->Show(state);
    co_await WaitSeconds(success ? _showWorkerEndWinDuration : _showWorkerEndFailDuration);
    // The view may have been destroyed during the wait.
    if (!view) {
        co_return;
    }
    view->Hide(state, nullptr, false);
    // This routine runs once for each returning worker, but the first to get here raises the
    // event: with three workers, the second and third find _completed set.
    if (!_completed) {
        _onSpiritsFlyOutComplete.Raise(this);
        _completed = true;
    }
}

void WorkerSpiritViewController::Describe(TypeBuilder<WorkerSpiritViewController>& type) {
    type.Field<&WorkerSpiritViewController::_spirits>("spirits");
}

void WorkerSpiritViewController::OnFirstFrame() {
    _disposable = GameSessionEventBroadcaster::Subscribe<IOnWorkerSummonedEventData>(
        this, &WorkerSpiritViewController::OnWorkerSummoned);
}

void WorkerSpiritViewController::OnWorkerSummoned(const IOnWorkerSummonedEventData& e) {
    if (!CameIntoLevelOf(e.worker, *this)) {
        return;
    }
    const int index = e.worker->EquipIndex();
    // A place in the list may be left empty, which counts as missing and is logged as well.
    if (index < 0 || index >= static_cast<int>(_spirits.size()) || !_spirits[static_cast<size_t>(index)]) {
        Log::Error(
            Format("{0} has no place in the bar for the worker in loadout place {1}.", GetObject()->Path(), index));
        return;
    }
    _spirits[static_cast<size_t>(index)]->OnInstantiate(e.worker);
}

void WorkerSpiritSlot::Describe(TypeBuilder<WorkerSpiritSlot>& type) {
    type.Field<&WorkerSpiritSlot::_root>("root")
        .Field<&WorkerSpiritSlot::_lockObject>("lockObject")
        .Field<&WorkerSpiritSlot::_timerView>("timerView");
}

// The timer ring stays hidden until OnAbilityInstantiated meets an ability whose timer has a
// duration.
void WorkerSpiritSlot::OnFirstFrame() {
    if (_timerView) {
        _timerView->GetObject()->SetActive(false);
    }
}

Task<> WorkerSpiritSlot::OnInstantiate(Handle<IWorker> worker) {
    const Handle<WorkerBehaviour> configured = ConfiguredWorker(worker);
    // A worker that already has a spirit keeps it, and no further subscription to its abilities is
    // made.
    if (!configured || configured->SpiritView()) {
        co_return;
    }
    // Subscribed before the spirit loads, so an ability that is created during the load is not
    // missed.
    _disposables +=
        configured->OnAbilityInstantiatedAsObservable().Subscribe(this, &WorkerSpiritSlot::OnAbilityInstantiated);
    const Ref<ISkinConfig> skin = ShownSkinOf(configured);
    AssetReference spiritAsset;
    if (!skin || !skin->TryGetAssetForType(WorkerAssetType::Spirit, spiritAsset)) {
        co_return;
    }
    const Handle<SceneObject> parent = _root ? _root->GetObject() : GetObject();
    const Handle<SceneObject> spawned = co_await spiritAsset.InstantiateAsync({.parent = parent});
    if (!IsAlive() || !spawned || !configured) {
        co_return;
    }
    const Handle<WorkerSpiritView> spirit = spawned->GetComponent<WorkerSpiritView>();
    if (!spirit) {
        co_return;
    }
    // The lock goes once a spirit has loaded; the earlier returns leave it as it was.
    if (_lockObject) {
        _lockObject->SetActive(false);
    }
    configured->AssignSpirit(spirit);
}

void WorkerSpiritSlot::OnAbilityInstantiated(const Handle<IWorkerAbility>& ability) {
    const Handle<WorkerAbilityTimer> timer = ability ? ability->GetComponent<WorkerAbilityTimer>() : nullptr;
    // The test is written as not greater than zero, so a duration that is not a number is refused
    // along with zero and negative ones.
    if (!timer || !(timer->Duration() > 0.0f) || !_timerView) {
        return;
    }
    _timerView->GetObject()->SetActive(true);
    _timerView->SetProgress(0.0f);
    _disposables += timer->OnTickAsObservable().Subscribe(this, [this, timer](const Handle<ITimer>&) {
        if (_timerView && timer) {
            _timerView->SetProgress(timer->Progress());
        }
    });
    // The ring goes back to empty on completion but stays visible, ready for the timer's next run.
    _disposables += timer->OnCompleteAsObservable().Subscribe(this, [this](const Handle<IProgressTimer>&) {
        if (_timerView) {
            _timerView->SetProgress(0.0f);
        }
    });
}

} // namespace Quill::FW2
