/*
 * Plays the draws of a party one after another and ends on a screen of result cards. StartHosting
 * waits for both the request and the door's skeleton, then opens the door for the first draw while
 * the cards are built in the background. Each draw goes from ShowDoorAnimation through LoadPatron
 * to ShowLobby, and a background tap moves on to the next draw, to the results, or out of the
 * screen. `_patronDrawnIndex`, `_sequenceAssetsLoaded` and `_patronAssetLoading` decide which taps
 * count; ignored clicks are still resolved.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostSequenceController.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Roster/CharacterSkins.h"
#include "FW2/Core/Roster/PartyHost/PartyHostClicks.h"
#include "FW2/Core/Roster/PartyHost/PartyHostPatronBar.h"
#include "FW2/Core/Roster/PartyHost/PartyHostPatronDetails.h"
#include "FW2/Core/Roster/PartyHost/PartyHostPatronSlot.h"
#include "FW2/Core/Roster/PartyHost/PartyHostUIView.h"
#include "FW2/Core/Roster/PartyHost/PatronCardResult.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "Trellis/AssetManagement/StandardLoaders.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostSequenceController, UICanvasView);

using Constants::PatronRarity;

void PartyHostSequenceController::RarityAssetReference::Describe(TypeBuilder<RarityAssetReference>& type) {
    type.Field<&RarityAssetReference::Rarity>("rarity").Field<&RarityAssetReference::AssetRef>("assetRef");
}

void PartyHostSequenceController::Describe(TypeBuilder<PartyHostSequenceController>& type) {
    type.Field<&PartyHostSequenceController::_loaders>("loaders")
        .Field<&PartyHostSequenceController::_doorAnimator>("doorAnimator")
        .Field<&PartyHostSequenceController::_doorCanvas>("doorCanvas")
        .Field<&PartyHostSequenceController::_partyHostPatronBar>("partyHostPatronBar")
        .Field<&PartyHostSequenceController::_partyHostPatronDetails>("partyHostPatronDetails")
        .Field<&PartyHostSequenceController::_partyHostPatronSlot>("partyHostPatronSlot")
        .Field<&PartyHostSequenceController::_partyHostPatronUnlocked>("partyHostPatronUnlocked")
        .Field<&PartyHostSequenceController::_flashDefault>("flashDefault")
        .Field<&PartyHostSequenceController::_patronUIObj>("patronUIObj")
        .Field<&PartyHostSequenceController::_resultsScreen>("resultsScreen")
        .Field<&PartyHostSequenceController::_skipButton>("skipButton")
        .Field<&PartyHostSequenceController::_vfxRoot>("vfxRoot")
        .Field<&PartyHostSequenceController::_resultsCardGrid>("resultsCardGrid")
        .Field<&PartyHostSequenceController::_rarityCards>("rarityCards")
        .Field<&PartyHostSequenceController::_rarityUnlockUI>("rarityUnlockUI")
        .Field<&PartyHostSequenceController::_rarityUnlockVFX>("rarityUnlockVFX")
        .Field<&PartyHostSequenceController::_resultCardPopDelay>("resultCardPopDelay")
        .Field<&PartyHostSequenceController::_onShowDoorsCommon>("onShowDoorsCommon")
        .Field<&PartyHostSequenceController::_onShowDoorsRare>("onShowDoorsRare")
        .Field<&PartyHostSequenceController::_onShowDoorsEpic>("onShowDoorsEpic")
        .Field<&PartyHostSequenceController::_onShowDoorsLegendary>("onShowDoorsLegendary")
        .Field<&PartyHostSequenceController::_onUnlockPatrons>("onUnlockPatrons")
        .Method<&PartyHostSequenceController::StartHosting>("StartHosting")
        .Method<&PartyHostSequenceController::OnDoorPressed>("OnDoorPressed")
        .Method<&PartyHostSequenceController::JumpToDoorOpenAnimation>("JumpToDoorOpenAnimation")
        .Method<&PartyHostSequenceController::OnBackgroundPressed>("OnBackgroundPressed")
        .Method<&PartyHostSequenceController::OnSkipSequence>("OnSkipSequence");
}

PartyHostSequenceController::PartyHostSequenceController() = default;
PartyHostSequenceController::~PartyHostSequenceController() = default;

namespace {

void ShowObject(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

std::unordered_map<PatronRarity, AssetReference>
PartyHostSequenceController::Dictionary(const std::vector<RarityAssetReference>& references) {
    std::unordered_map<PatronRarity, AssetReference> dictionary;
    for (const RarityAssetReference& reference : references) {
        // `emplace` leaves an existing key alone, so if a rarity is listed twice the first entry
        // is the one used.
        dictionary.emplace(reference.Rarity, reference.AssetRef);
    }
    return dictionary;
}

void PartyHostSequenceController::OnAwake() {
    UICanvasView::OnAwake();
    // IsShowingResults reads this object's active flag, so it has to start hidden; otherwise the
    // first background tap would be taken as a wish to close the screen.
    ShowObject(_resultsScreen, false);
    if (_resultsCardGrid) {
        _resultsCardGrid->GetObject()->SetActive(false);
    }
    _rarityCardsDictionary = Dictionary(_rarityCards);
    _rarityUnlockUIDictionary = Dictionary(_rarityUnlockUI);
    _rarityUnlockVFXDictionary = Dictionary(_rarityUnlockVFX);
    if (const Handle<SpineSkeletonController> door = _doorAnimator ? _doorAnimator->SkeletonController() : nullptr) {
        door->OnRebuildAsObservable().Subscribe(this, &PartyHostSequenceController::OnRebuild);
    }
}

bool PartyHostSequenceController::IsShowingResults() const {
    return _resultsScreen && _resultsScreen->IsActiveSelf();
}

// Takes the draws to play and resumes a StartHosting that came too early. An empty result gives a
// default draw, which ShowDoorAnimation then tests like any other.
void PartyHostSequenceController::Initialize(const PartyDrawRequest& request) {
    _request = request;
    const std::vector<PartyDrawInfo>& draws = _request.result.drawInfos;
    _currentDraw = _patronDrawnIndex < Count(draws) ? draws[_patronDrawnIndex] : PartyDrawInfo();
    // The field is emptied before the action runs, because StartHosting may park itself here again
    // if the door is not ready; clearing it afterwards would throw that new action away.
    const Action<> deferred = std::exchange(_deferredAction, {});
    deferred.InvokeIfSet();
}

void PartyHostSequenceController::StartHosting() {
    const Handle<SpineSkeletonController> door = _doorAnimator ? _doorAnimator->SkeletonController() : nullptr;
    if (!_request.party || !door || !door->HasSkeleton()) {
        // Initialize and OnRebuild both run the parked action, so the request and the skeleton may
        // arrive in either order. If just one of them is there, the retry fails this test again
        // and parks itself once more.
        _deferredAction = WhileAlive(this, [this] { StartHosting(); });
        return;
    }
    ShowDoorAnimation();
    // Started without being awaited: the door already opens while the assets load, and
    // `_sequenceAssetsLoaded` tells the other methods when they are in.
    static_cast<void>(LoadSequenceAssets());
}

void PartyHostSequenceController::OnRebuild(const Handle<AnimatedSkeleton>& /*skeleton*/) {
    const Action<> deferred = std::exchange(_deferredAction, {});
    deferred.InvokeIfSet();
}

bool PartyHostSequenceController::TryGetPatron(const PartyDrawInfo& draw, Ref<PatronConfig>& config,
                                               Ref<IPatronSaveData>& data) const {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    Ref<PatronDefinition> definition;
    // The order of these tests matters: the key is dereferenced only after NamesPatron, and the
    // config and save only once they are known to exist. `data` may already be filled when the
    // result is false, so callers must go by the return value.
    if (!draw.NamesPatron() || !gameConfig || !save ||
        !gameConfig->Content()->Patrons()->TryGetPatron(*draw.patronKey, definition) ||
        !save->Inventory()->TryGetPatron(*draw.patronKey, data)) {
        return false;
    }
    config = definition->Config().As<PatronConfig>();
    return static_cast<bool>(config);
}

// Asks for the level after the current one, so a patron at level 3 gets the requirement of level
// 4. Without a game config or a current patron the result is 0.
int PartyHostSequenceController::RequiredTokensForNextLevel() const {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    int required = 0;
    if (gameConfig && _currentPatronData) {
        gameConfig->Progression()->TryGetRequiredPatronTokens(_currentPatronData->Level() + 1, required);
    }
    return required;
}

// Expects `_currentDraw` to be the draw at `_patronDrawnIndex`. It settles on a patron, clears
// away the previous draw's lobby, starts the door and has LoadPatron prepare the new lobby behind
// it. If no remaining draw has a patron, it goes to the results instead.
void PartyHostSequenceController::ShowDoorAnimation() {
    const std::vector<PartyDrawInfo>& draws = _request.result.drawInfos;
    Ref<PatronConfig> config;
    Ref<IPatronSaveData> data;
    // A draw with no patron to show is stepped over; without it the later draws could never be reached.
    while (!TryGetPatron(_currentDraw, config, data)) {
        ++_patronDrawnIndex;
        if (_patronDrawnIndex >= Count(draws)) {
            ShowResults();
            return;
        }
        _currentDraw = draws[_patronDrawnIndex];
    }
    _currentPatron = config;
    _currentPatronData = data;
    if (_partyHostPatronSlot) {
        _partyHostPatronSlot->DespawnPatron();
    }
    switch (config->Rarity()) {
    case PatronRarity::Common:
        _onShowDoorsCommon.Raise();
        break;
    case PatronRarity::Rare:
        _onShowDoorsRare.Raise();
        break;
    case PatronRarity::Epic:
        _onShowDoorsEpic.Raise();
        break;
    case PatronRarity::Legendary:
        _onShowDoorsLegendary.Raise();
        break;
    }
    ShowObject(_vfxRoot, false);
    if (_partyHostPatronBar) {
        _partyHostPatronBar->GetObject()->SetActive(false);
    }
    if (_partyHostPatronDetails) {
        _partyHostPatronDetails->GetObject()->SetActive(false);
    }
    EnableDoor();
    // The previous door's completion must be unsubscribed before a new animation starts, or its
    // end could open the lobby for the wrong draw.
    ForgetDoorTrackEntry();
    if (_doorAnimator) {
        // The name is built from the rarity, so a Rare patron plays "open_rare". A rarity added to
        // the enum needs an animation named in the same way.
        _doorAnimator->PerformAnimation("open_" + ToLower(EnumName(config->Rarity())));
        const Handle<SpineSkeletonController> door = _doorAnimator->SkeletonController();
        const Ref<AnimationTracks>& tracks = door ? door->SkeletonAnimationState() : nullptr;
        _doorTrackEntry = tracks ? tracks->Current(0) : nullptr;
    }
    // LoadPatron comes before the completion is subscribed, so DoorAnimationEnd sees the loading
    // flag of this draw and not that of the last one.
    LoadPatron();
    if (_doorTrackEntry) {
        _doorTrackCompletion =
            _doorTrackEntry->Events().completed.Subscribe(this, &PartyHostSequenceController::DoorAnimationEnd);
    }
}

void PartyHostSequenceController::LoadPatron() {
    // Raised before the figure is asked for, since the callback lowers it. Raised afterwards, it
    // would stay up if the figure arrived at once, and the taps that test it would be ignored from
    // then on.
    _patronAssetLoading = true;
    const Action<> loaded = WhileAlive(this, [this] { _patronAssetLoading = false; });
    const std::optional<AssetReference> figure =
        CharacterSkins::PatronAsset(_currentPatron, _currentPatronData, Constants::PatronAssetType::View);
    if (figure && _partyHostPatronSlot) {
        // A figure that fails to load leaves the lobby without it, rather than every tap waiting for it.
        _partyHostPatronSlot->SpawnPatron(*figure, loaded, loaded);
    } else {
        _patronAssetLoading = false;
    }
    if (_partyHostPatronBar) {
        Ref<CharacterClassTag> classTag;
        const LocalizedString className =
            _currentPatron->TryGetTag(classTag) ? classTag->ShortName() : LocalizedString();
        _partyHostPatronBar->UpdatePatronDetails(_currentPatron->ShortName(), className, _currentPatronData->Level(),
                                                 _currentPatron->Rarity());
    }
    if (_partyHostPatronDetails) {
        // This is the count before the tokens arrive; for a token draw, ShowLobby later passes the
        // same values to UpdateTokenValues to animate the gain.
        _partyHostPatronDetails->SetTokenValues(_currentPatronData->CurrentTokens(),
                                                {_currentDraw.reward, static_cast<float>(_currentDraw.rewardQuantity)},
                                                RequiredTokensForNextLevel());
    }
    // From here on the index names the next draw, while `_currentDraw` still holds the one being
    // shown. During the first of three draws it is therefore 1.
    ++_patronDrawnIndex;
}

void PartyHostSequenceController::ForgetDoorTrackEntry() {
    _doorTrackCompletion.Dispose();
    _doorTrackEntry = nullptr;
}

void PartyHostSequenceController::DoorAnimationEnd(const Ref<TrackEntry>& /*trackEntry*/) {
    ForgetDoorTrackEntry();
    // Opens the lobby only if the result cards and this draw's figure are both ready. The track
    // entry has been let go by then in either case.
    if (_sequenceAssetsLoaded && !_patronAssetLoading) {
        ShowLobby();
    }
}

// Reveals what LoadPatron prepared, either when the door animation ends or when a tap cuts a token
// draw short. A patron draw gets the unlock panel and effects of its rarity; any other draw gets
// the token panel.
void PartyHostSequenceController::ShowLobby() {
    ShowObject(_skipButton, true);
    // After a tap the door animation may still be running; dropping its subscription keeps its end
    // from opening the same lobby a second time.
    ForgetDoorTrackEntry();
    if (_partyHostPatronBar) {
        _partyHostPatronBar->GetObject()->SetActive(true);
    }
    TogglePatronDetails(!_currentDraw.IsPatronDraw());
    if (_currentDraw.IsPatronDraw()) {
        ShowRarityUnlock(_currentPatron->Rarity());
        ShowObject(_vfxRoot, true);
        _onUnlockPatrons.Raise();
    } else if (_partyHostPatronDetails) {
        _partyHostPatronDetails->UpdateTokenValues(
            _currentPatronData->CurrentTokens(), {_currentDraw.reward, static_cast<float>(_currentDraw.rewardQuantity)},
            RequiredTokensForNextLevel());
    }
    DisableDoor();
    if (_partyHostPatronSlot) {
        _partyHostPatronSlot->PlayCelebrateAnimation();
    }
    if (_flashDefault) {
        _flashDefault->Play();
    }
}

void PartyHostSequenceController::TogglePatronDetails(bool enabled) {
    if (_partyHostPatronDetails) {
        // Both panels go off before one is turned on, so the details and the unlock panel never
        // stay up together from an earlier draw.
        _partyHostPatronDetails->GetObject()->SetActive(false);
    }
    ShowObject(_partyHostPatronUnlocked, false);
    if (enabled && _partyHostPatronDetails) {
        _partyHostPatronDetails->GetObject()->SetActive(true);
    } else if (!enabled) {
        ShowObject(_partyHostPatronUnlocked, true);
    }
}

// Unlock panels and effects are kept per rarity and reused, so each call also hides those of other
// rarities: an Epic patron after a Rare one turns the rare panel off. Entries that hold no object
// are passed over by ShowObject.
void PartyHostSequenceController::ShowRarityUnlock(PatronRarity rarity) {
    for (const auto& [each, object] : _instantiatedRarityUnlockUIs) {
        ShowObject(object, each == rarity);
    }
    for (const auto& [each, object] : _instantiatedRarityUnlockVFXs) {
        ShowObject(object, each == rarity);
    }
}

void PartyHostSequenceController::EnableDoor() {
    if (_doorCanvas) {
        _doorCanvas->SetAlpha(1.0f);
        _doorCanvas->SetInteractable(true);
        _doorCanvas->SetBlocksRaycasts(true);
    }
}

void PartyHostSequenceController::DisableDoor() {
    if (_doorCanvas) {
        // Alpha alone would leave an invisible door that still caught the taps, so interaction and
        // raycasts are switched off with it. EnableDoor restores all three for the next draw.
        _doorCanvas->SetAlpha(0.0f);
        _doorCanvas->SetInteractable(false);
        _doorCanvas->SetBlocksRaycasts(false);
    }
}

// Ends the draws from wherever they stand: after the last one, on a skip, or when no patron is
// left to show. Turning the results screen on is also what makes IsShowingResults true, which
// changes the meaning of a background tap.
void PartyHostSequenceController::ShowResults() {
    if (_partyHostPatronSlot) {
        _partyHostPatronSlot->DespawnPatron();
    }
    ShowObject(_skipButton, false);
    DisableDoor();
    ShowObject(_patronUIObj, false);
    ShowObject(_resultsScreen, true);
    if (_resultsCardGrid) {
        _resultsCardGrid->GetObject()->SetActive(true);
    }
}

void PartyHostSequenceController::DelayAction(const Ref<UIButtonClickEvent>& click, Action<> action) {
    PartyHostClicks::ResolveThen(this, click, std::move(action));
}

void PartyHostSequenceController::OnDoorPressed(const Ref<UIButtonClickEvent>& e) {
    // LoadPatron has already advanced the index, so a value of 1 means the very first draw, whose
    // door cannot be hurried. If that first draw was stepped over, the first door shown has index
    // 2 and does accept taps.
    if (!_sequenceAssetsLoaded || _patronAssetLoading || _patronDrawnIndex <= 1) {
        PartyHostClicks::ResolveThen(this, e);
        return;
    }
    if (_currentDraw.IsPatronDraw()) {
        PartyHostClicks::ResolveThen(this, e);
        // A patron draw is not cut short: the door only jumps ahead, and its completion still
        // leads to the lobby through DoorAnimationEnd. Other draws go straight to ShowLobby below.
        JumpToDoorOpenAnimation();
        return;
    }
    DelayAction(e, WhileAlive(this, [this] { ShowLobby(); }));
}

// Moves the running entry rather than starting another, so the completion subscription stays in
// place. Once the entry has been forgotten there is nothing to move and the call does nothing.
void PartyHostSequenceController::JumpToDoorOpenAnimation() {
    if (!_doorTrackEntry) {
        return;
    }
    // Only ever forwards: a door further open than that stays so.
    const float jump = DOOR_OPEN_TIME_JUMP * _doorTrackEntry->AnimationEnd();
    if (_doorTrackEntry->TrackTime() < jump) {
        _doorTrackEntry->SetTrackTime(jump);
    }
}

// Advances the sequence or, on the results screen, closes it. With two draws, a tap in the first
// lobby finds index 1 and opens the second door; a tap in the second finds index 2 and shows the
// results.
void PartyHostSequenceController::OnBackgroundPressed(const Ref<UIButtonClickEvent>& e) {
    if (!_sequenceAssetsLoaded || _patronAssetLoading || _closing) {
        PartyHostClicks::ResolveThen(this, e);
        return;
    }
    if (!IsShowingResults()) {
        PartyHostClicks::ResolveThen(this, e);
        const std::vector<PartyDrawInfo>& draws = _request.result.drawInfos;
        if (_patronDrawnIndex >= Count(draws)) {
            ShowResults();
            return;
        }
        _currentDraw = draws[_patronDrawnIndex];
        ShowDoorAnimation();
        return;
    }
    const Handle<UIStackableContainer> container = GetComponent<UIStackableContainer>();
    const Handle<UINavigationStack> stack = container ? container->NavigationStack().As<UINavigationStack>() : nullptr;
    if (!stack) {
        PartyHostClicks::ResolveThen(this, e);
        return;
    }
    // Set before the pop, so that further taps during it neither notify the root view again nor
    // pop another view. It is not reset, because this object is destroyed once the pop has
    // finished.
    _closing = true;
    if (const Handle<PartyHostUIView> screen = stack->RootView().As<PartyHostUIView>()) {
        screen->OnPartyHostSequenceEnded();
    }
    // The click is resolved only after the pop, and the object is destroyed only after that, so
    // the follow-up still finds its owner alive.
    stack->Pop(WhileAlive(this, [this, e] { DelayAction(e, WhileAlive(this, [this] { Destroy(GetObject()); })); }));
}

void PartyHostSequenceController::OnSkipSequence(const Ref<UIButtonClickEvent>& e) {
    // While a figure is loading the skip is ignored, though the click is still resolved.
    if (IsShowingResults() || _patronAssetLoading) {
        PartyHostClicks::ResolveThen(this, e);
        return;
    }
    DelayAction(e, WhileAlive(this, [this] { ShowResults(); }));
}

Task<Handle<SceneObject>>
PartyHostSequenceController::InstantiateAndAddReleaseInstance(std::optional<AssetReference> reference,
                                                              Handle<SceneObject> parent) {
    // An optional asset that is not configured yields a null handle instead of an error, so
    // callers have to test the result. Without a parent the instance goes under this object.
    if (!reference || !reference->IsSet()) {
        co_return nullptr;
    }
    // The instance releases its asset when it is destroyed.
    co_return co_await reference->InstantiateAsync({.parent = parent ? parent : GetObject()});
}

// Loads the sprites together but builds the cards one by one. That keeps the cards in draw order
// and lets BuildCard see which rarities earlier draws have already covered. After each wait the
// object may be gone, hence the repeated IsAlive checks.
Task<> PartyHostSequenceController::LoadSequenceAssets() {
    std::vector<Task<>> loads;
    for (const Handle<AssetReferenceAtlasedSpriteVariantLoader>& loader : _loaders) {
        if (loader) {
            loads.push_back(loader->LoadAssetAsync());
        }
    }
    co_await WhenAll(std::move(loads));
    if (!IsAlive()) {
        co_return;
    }
    // A copy, because the loop is suspended at every card and a new Initialize in the meantime
    // would replace the vector being walked.
    const std::vector<PartyDrawInfo> draws = _request.result.drawInfos;
    for (const PartyDrawInfo& draw : draws) {
        co_await BuildCard(draw);
        if (!IsAlive()) {
            co_return;
        }
    }
    if (_resultsCardGrid) {
        // Half the cards, rounded up: 5 cards give 3 and 4 give 2. Draws that produced no card are
        // not counted.
        _resultsCardGrid->SetConstraintCount((Count(_instantiatedRarityCards) + 1) / 2);
    }
    SetFlyInDelays();
    // Set last, since it lets taps through to the results, which need the finished cards and their
    // delays.
    _sequenceAssetsLoaded = true;
}

// Builds the result card of one draw and, for a patron draw, the unlock panel and effect of its
// rarity. The draw is taken by value so that it lives as long as the suspended coroutine. A draw
// without a known patron or a card for its rarity adds nothing.
Task<> PartyHostSequenceController::BuildCard(PartyDrawInfo draw) {
    Ref<PatronConfig> config;
    Ref<IPatronSaveData> data;
    if (!TryGetPatron(draw, config, data) || !_rarityCardsDictionary.contains(config->Rarity())) {
        co_return;
    }
    const PatronRarity rarity = config->Rarity();
    const Handle<SceneObject> parent = _resultsCardGrid ? _resultsCardGrid->GetObject() : nullptr;
    const Handle<SceneObject> cardObject =
        co_await InstantiateAndAddReleaseInstance(_rarityCardsDictionary.at(rarity), parent);
    const Handle<PatronCardResult> card = cardObject ? cardObject->GetComponent<PatronCardResult>() : nullptr;
    if (!IsAlive() || !card) {
        co_return;
    }
    card->LoadAssets(CharacterSkins::PatronAsset(config, data, Constants::PatronAssetType::Portrait),
                     config->ShortName(), draw.rewardQuantity);
    card->ToggleGemIcon(draw.IsTokenReward());
    _instantiatedRarityCards.push_back(card);
    // One panel and effect serve all patrons of a rarity. The effects map is the marker because it
    // is written last, and a null effect still leaves its key there, so a rarity without one does
    // not get a second panel.
    if (!draw.IsPatronDraw() || _instantiatedRarityUnlockVFXs.contains(rarity)) {
        co_return;
    }
    const auto unlockUI = _rarityUnlockUIDictionary.find(rarity);
    const Handle<SceneObject> panel = co_await InstantiateAndAddReleaseInstance(
        unlockUI != _rarityUnlockUIDictionary.end() ? std::optional(unlockUI->second) : std::nullopt,
        _partyHostPatronUnlocked);
    if (!IsAlive()) {
        co_return;
    }
    _instantiatedRarityUnlockUIs[rarity] = panel;
    const auto unlockVFX = _rarityUnlockVFXDictionary.find(rarity);
    const Handle<SceneObject> effect = co_await InstantiateAndAddReleaseInstance(
        unlockVFX != _rarityUnlockVFXDictionary.end() ? std::optional(unlockVFX->second) : std::nullopt, _vfxRoot);
    if (!IsAlive()) {
        co_return;
    }
    _instantiatedRarityUnlockVFXs[rarity] = effect;
}

void PartyHostSequenceController::SetFlyInDelays() {
    const int count = Count(_instantiatedRarityCards);
    // With 5 cards `half` is 2 and the steps are 0, 2, 4, 1, 3; with 4 cards it is 1 and they are
    // 0, 2, 1, 3. Every step from 0 to count - 1 is used once, so no two cards share a delay
    // unless the pop delay is 0. At 0.1 seconds a step, the last of 5 cards waits 0.3 seconds.
    const int half = (count - 1) / 2;
    for (int index = 0; index < count; ++index) {
        // The first half lands on the even steps, the rest on the odd steps between them.
        const int step = index <= half ? 2 * index : 2 * index - 2 * half - 1;
        _instantiatedRarityCards[index]->AssignDelayFlyIn(static_cast<float>(step) * _resultCardPopDelay);
    }
}

} // namespace Quill::FW2
