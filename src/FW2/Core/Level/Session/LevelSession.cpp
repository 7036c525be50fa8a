/*
 * Runs one level from start to payout as a session on a playable timeline. The constructor takes
 * season, chapter, level, variant and limit from the context; OnInit then ends any earlier run and
 * starts a new attempt with fresh progress and result. During play, each timeline callback renews
 * a shared tick before handing on to the base class, and signals keep the lists of patrons and
 * workers. SaveProgress settles the result, claims rewards and stars for a win, and pays out what
 * LevelProgress gathered. Dispose stops the listening and refuses further mutations until the next
 * OnInit.
 */
#include "FW2/Core/Level/Session/LevelSession.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Mutators/LevelMutatorDefinitionBase.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Data/Tags/TaggableRegistry.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelTimeline.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

#include <algorithm>

namespace Quill::FW2 {

LevelSession::LevelSession(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context)
    : ScenarioSessionBase(sequence, context), _taggableRegistry(New<FW2::TaggableRegistry>()) {
    if (const Ref<LevelInitContext> initContext = context.As<LevelInitContext>()) {
        initContext->SetSession(this);
        if (const Ref<LevelDefinitionPath>& path = initContext->LevelPath()) {
            _season = path->Season();
            _chapter = path->Chapter();
            _level = path->Level();
            _levelVariant = path->Variant();
        }
        _map = initContext->Map();
    }
    // Made here and not in StartAfresh, so a restart keeps the same limit object, and
    // modifications must take back what they added to it.
    if (_levelVariant) {
        _levelLimit = LevelLimit::LimitForType(_levelVariant->LimitType(), _levelVariant->LimitValue());
    }
    _levelProgress = New<LevelProgress>(this);
    _levelResult = New<LevelResult>(this);
}

Ref<IGameConfig> LevelSession::GameConfig() const {
    Ref<IGameConfig> gameConfig;
    // The outcome is not checked, so the result may be null and callers test it.
    GameSessionUtility::GetAndInitialize(gameConfig);
    return gameConfig;
}

Ref<IPlayerSaveData> LevelSession::PlayerData() const {
    Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    if (!playerData) {
        throw InvalidOperationError("No player save data available.");
    }
    return playerData;
}

Handle<LevelTimeline> LevelSession::Timeline() const {
    return Sequence().As<LevelTimeline>();
}

std::vector<Ref<PatronConfig>> LevelSession::SpawnedDistinctPatrons() const {
    return {_spawnedDistinctPatrons.begin(), _spawnedDistinctPatrons.end()};
}

bool LevelSession::TryGetMutation(const Ref<ILevelMutatorDefinition>& mutator, Handle<ILevelMutation>& mutation) const {
    return _mutations.TryGet(mutator, mutation);
}

bool LevelSession::AddMutation(const Ref<ILevelMutatorDefinition>& mutator, const Handle<ILevelMutation>& mutation) {
    // A mutator holds one mutation at a time, and one that finishes after the session was disposed
    // is turned away rather than left in a level that has ended.
    if (_isDisposed || _mutations.Contains(mutator)) {
        return false;
    }
    _mutations.Add(mutator, mutation);
    return true;
}

void LevelSession::AddTimeScaleModifier(float modValue) {
    // A timer that cannot be modded is left as it is, on adding and on removal alike.
    if (const Ref<IModdableTimer> timer = LevelTimer().As<IModdableTimer>()) {
        timer->AddTimeScaleModifier(modValue);
    }
}

void LevelSession::AddTimeScaleMultiplier(float modValue) {
    if (const Ref<IModdableTimer> timer = LevelTimer().As<IModdableTimer>()) {
        timer->AddTimeScaleMultiplier(modValue);
    }
}

void LevelSession::AddTimeScaleBaseMultiplier(float modValue) {
    if (const Ref<IModdableTimer> timer = LevelTimer().As<IModdableTimer>()) {
        timer->AddTimeScaleBaseMultiplier(modValue);
    }
}

// The order matters. Dispose ends the earlier run and marks the session disposed, StartAfresh
// lifts that mark, and only then can the mutators add their mutations, which AddMutation would
// otherwise refuse. Signals are followed last, once the lists they fill have been emptied.
void LevelSession::OnInit(const Ref<IPlayableContext>& context) {
    if (const Ref<LevelInitContext> initContext = context.As<LevelInitContext>()) {
        ShareTimersOf(*initContext);
    }
    _timelineTick = GetTickFromContext(context);
    // Without this a second init would subscribe again beside the old handlers, and each patron
    // would be listed twice.
    Dispose();
    ScenarioSessionBase::OnInit(context);
    StartAfresh();
    InstallItemCatalog();
    ApplyMutators(context);
    FollowSignals();
}

void LevelSession::StartAfresh() {
    _isDisposed = false;
    _spawnedDistinctPatrons.clear();
    _activePatrons.clear();
    _spawnedPatrons.clear();
    _activeWorkers.clear();
    _levelResult = New<LevelResult>(this);
    _levelProgress = New<LevelProgress>(this);
}

void LevelSession::InstallItemCatalog() {
    if (!_levelVariant) {
        return;
    }
    // The variant's own items win over the chapter's. With neither, the provider set earlier stays
    // in place.
    _itemCatalog = _levelVariant->Items();
    if (!_itemCatalog && _chapter && _chapter->Config()) {
        _itemCatalog = _chapter->Config()->Items();
    }
    if (!_itemCatalog) {
        return;
    }
    if (!_itemCatalog->IsInitialized()) {
        _itemCatalog->Initialize();
    }
    // The lambda holds the catalog itself and not this session, so it can still answer after the
    // session is gone.
    ItemCatalogUtility::SetActiveItemCatalogProvider([catalog = _itemCatalog] { return catalog; });
}

void LevelSession::ApplyMutators(const Ref<IPlayableContext>& context) {
    const Ref<ILevelSessionContext> levelContext = context.As<ILevelSessionContext>();
    if (!levelContext || !_levelVariant) {
        return;
    }
    for (const Ref<ILevelMutatorDefinition>& mutator : _levelVariant->Mutators()) {
        // It finishes when its object is made, and then adds its mutation.
        mutator->ApplyMutation(this, levelContext);
    }
}

void LevelSession::FollowSignals() {
    // Spawned, entered and exited are separate steps: a patron is in the spawned list from the
    // first, but in the active list only between the other two.
    _subscriptions += GameSessionEventBroadcaster::Subscribe<IOnPatronSpawnedEventData>(
        this, [this](const IOnPatronSpawnedEventData& signal) { OnPatronSpawned(signal.patron); });
    _subscriptions += GameSessionEventBroadcaster::Subscribe<IOnPatronEnteredEventData>(
        this, [this](const IOnPatronEnteredEventData& signal) { _activePatrons.push_back(signal.patron); });
    _subscriptions += GameSessionEventBroadcaster::Subscribe<IOnPatronExitedEventData>(
        this, [this](const IOnPatronExitedEventData& signal) { Remove(_activePatrons, signal.patron); });
    // Summoned workers have no matching exit here and stay listed until StartAfresh.
    _subscriptions += GameSessionEventBroadcaster::Subscribe<IOnWorkerSummonedEventData>(
        this, [this](const IOnWorkerSummonedEventData& signal) { _activeWorkers.push_back(signal.worker); });
}

void LevelSession::OnPatronSpawned(const Handle<IPatron>& patron) {
    // Listed before the checks, so the spawned list also covers a patron without a config.
    _spawnedPatrons.push_back(patron);
    if (!patron) {
        return;
    }
    const Ref<PatronConfig> config = patron->Config();
    if (!config || _spawnedDistinctPatrons.Contains(config)) {
        return;
    }
    // The first patron of a config in this attempt gets the mark: of three sharing one config, the
    // second and third return above.
    _spawnedDistinctPatrons.Add(config);
    patron->SetIsFirstVisit(true);
}

Ref<ITick> LevelSession::GetTickFromContext(const Ref<IPlayableContext>& context) {
    TickReading reading;
    if (!context) {
        InternalTick::Renew(_timelineTick, reading);
        return _timelineTick;
    }
    reading.elapsedTime = context->ElapsedTime();
    reading.deltaTime = context->DeltaTime();
    reading.frameCount = context->FrameCount();
    reading.unscaledElapsedTime = reading.elapsedTime;
    if (const IScaledPlayableContext* scaled = ScaledSideOf(context)) {
        reading.timeScale = scaled->TimeScale();
        // The inverse is worked out again only when the scale changes, and exact comparison is
        // enough to notice that: at a steady 2 the stored 0.5 is reused on each frame.
        if (reading.timeScale != _lastInversedTimeScale) {
            _inverseTimeScale = InverseOrZero(reading.timeScale);
            _lastInversedTimeScale = reading.timeScale;
        }
        reading.inverseTimeScale = _inverseTimeScale;
        reading.unscaledElapsedTime = scaled->UnscaledElapsedTime();
    }
    InternalTick::Renew(_timelineTick, reading);
    return _timelineTick;
}

// Remembers the outcome of the cast for the last few contexts, a null one included, so that a
// frame with a known context needs no cast.
const IScaledPlayableContext* LevelSession::ScaledSideOf(const Ref<IPlayableContext>& context) {
    for (const KnownContext& known : _knownContexts) {
        if (known.context == context) {
            return known.scaled;
        }
    }
    KnownContext& replaced = _knownContexts[_nextKnownContext];
    // Steps round the array, so the entry filled longest ago is replaced next; after the last
    // index comes 0.
    _nextKnownContext = (_nextKnownContext + 1) % _knownContexts.size();
    replaced = {context, context.As<IScaledPlayableContext>().Get()};
    return replaced.scaled;
}

void LevelSession::OnPlay(const Ref<IPlayableContext>& context) {
    // The tick comes first, so that whatever the base class sets off reads the time of this call.
    _timelineTick = GetTickFromContext(context);
    ScenarioSessionBase::OnPlay(context);
}

void LevelSession::OnPause(const Ref<IPlayableContext>& context) {
    _timelineTick = GetTickFromContext(context);
    ScenarioSessionBase::OnPause(context);
}

void LevelSession::OnStop(const Ref<IPlayableContext>& context) {
    _timelineTick = GetTickFromContext(context);
    ScenarioSessionBase::OnStop(context);
    // After the base class, so that its stop still runs with the subscriptions and the result in
    // place.
    Dispose();
}

void LevelSession::OnReset(const Ref<IPlayableContext>& context) {
    _timelineTick = GetTickFromContext(context);
    ScenarioSessionBase::OnReset(context);
}

void LevelSession::OnSkip(const Ref<IPlayableContext>& context) {
    _timelineTick = GetTickFromContext(context);
    ScenarioSessionBase::OnSkip(context);
}

void LevelSession::OnProcess(const Ref<IPlayableContext>& context) {
    _timelineTick = GetTickFromContext(context);
    ScenarioSessionBase::OnProcess(context);
}

void LevelSession::Dispose() {
    // Called from OnInit as well as OnStop, so it must bear being repeated, and listeners of
    // _onDispose hear each call.
    _isDisposed = true;
    _subscriptions.Clear();
    if (_levelResult) {
        _levelResult->Dispose();
    }
    _onDispose.Raise(this);
}

void LevelSession::SaveProgress() {
    // What is saved here is what the results show, whatever comes in after it.
    Result()->Settle();
    if (!_season || !_chapter || !_level) {
        return;
    }
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!PlayerData()->Progress()->TryGetSeason(_season->Key(), seasonData) ||
        !seasonData->TryGetChapter(_chapter->Key(), chapterData)) {
        return;
    }
    Ref<IChapterStandardLevelData> levelData;
    if (!chapterData->TryGetLevel(_level->Key(), levelData)) {
        chapterData->InitializeLevel(_level, levelData);
    }
    if (_levelResult->IsSuccess()) {
        ClaimWin(chapterData, levelData);
    }
    // Paid for a loss too: what was gathered is kept, while rewards and stars need the win. The
    // amounts are added and nothing marks them as paid, so this belongs to one call per attempt.
    PayOut(chapterData);
}

void LevelSession::ClaimWin(const Ref<IChapterSaveData>& chapterData, const Ref<IChapterStandardLevelData>& levelData) {
    const int star = Constants::LevelVariantType::VariantForKey(_levelVariant->Key()).Star();
    for (const Ref<IRewardDefinition>& reward : _levelResult->Rewards()) {
        RewardUtility::TryClaim(reward, _season, _chapter);
    }
    // A replay for fewer stars, or the extra shift, never takes back those already earned.
    if (levelData) {
        levelData->SetTotalStars(std::max(levelData->TotalStars(), star));
    }
    // Has to follow the new star count, since the chapter's total feeds the completion below.
    chapterData->Tracking()->UpdateTotalStars(chapterData);
    // The map shows the completion as it is stored, which otherwise followed the stars only once a level list of the
    // chapter opened again. The rule is the level list's: the stars of three for every level.
    const Ref<ChapterLevelCatalog> levels = _chapter->Config() ? _chapter->Config()->Levels() : nullptr;
    const int maxStars = 3 * static_cast<int>(levels ? levels->Levels().size() : 0);
    // With 10 levels the maximum is 30, so 12 stars store 0.4. No levels would mean dividing by
    // zero, so the stored value is then left alone.
    if (maxStars > 0) {
        chapterData->SetCompletionProgress(static_cast<float>(chapterData->TotalStars()) /
                                           static_cast<float>(maxStars));
    }
}

void LevelSession::PayOut(const Ref<IChapterSaveData>& chapterData) {
    const Ref<IPlayerSaveData> playerData = PlayerData();
    const Ref<IPlayerInventoryData>& inventory = playerData->Inventory();
    const Ref<ChapterConfig> chapterConfig = _chapter->Config();
    const Ref<IGameConfig> gameConfig = GameConfig();

    if (const int coins = _levelProgress->Earnings()->TotalWhole(); coins > 0) {
        inventory->ModifyCoinsForSeason(_season, coins);
    }
    // Fame, mana and appetizers go to the chapter's save, gems and experience to the player's
    // inventory. Each needs its resource from the config and is dropped without one. Fractions are
    // already gone: 0.8 fame reads as 0 and is skipped.
    if (const int fame = _levelProgress->FameGained(); fame > 0 && chapterConfig && chapterConfig->Fame()) {
        chapterData->ModifyResource(chapterConfig->Fame(), fame);
    }
    if (const int mana = _levelProgress->ManaGained(); mana > 0 && chapterConfig && chapterConfig->Mana()) {
        chapterData->ModifyResource(chapterConfig->Mana(), mana);
    }
    if (const int gems = _levelProgress->GemsGained(); gems > 0 && gameConfig && gameConfig->Content()) {
        inventory->ModifyResource(gameConfig->Content()->UniversalGem(), gems);
    }
    if (const int appetizers = _levelProgress->AppetizersGained();
        appetizers > 0 && chapterConfig && chapterConfig->Appetizer()) {
        chapterData->ModifyResource(chapterConfig->Appetizer(), appetizers);
    }
    if (const int experience = _levelProgress->PlayerXPGained();
        experience > 0 && gameConfig && gameConfig->Progression()) {
        inventory->ModifyResource(gameConfig->Progression()->PlayerXP(), experience);
    }
    // The answers are not needed here: each of the three does nothing when it has nothing to give.
    _levelProgress->ApplyAffinityModifications(_chapter, playerData);
    _levelProgress->ApplyPatronTokenModifications(playerData);
    _levelProgress->ApplyWorkerPPGained(playerData, chapterData);
}

} // namespace Quill::FW2
