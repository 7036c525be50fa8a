#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Roster/PartyHost/PartyDrawRequest.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Quill::Engine {
class CanvasGroup;
class FeedbackPlayer;
class GridLayoutGroup;
class AnimatedSkeleton;
class TrackEntry;
} // namespace Quill::Engine

namespace Quill::Trellis {
class AssetReferenceAtlasedSpriteVariantLoader;
} // namespace Quill::Trellis

namespace Quill::SpineExtensions {
class SpineSkeletonAnimator;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

class PartyHostPatronBar;
class PartyHostPatronDetails;
class PartyHostPatronSlot;
class PatronCardResult;

/// Plays a hosted party's draws one at a time: a door opens with the look of the drawn patron's rarity, the patron
/// steps out into the lobby with its name and, for tokens, the tokens flying into its gauge; a tap leads on to the next
/// door, and at the end, or on skip, a grid of cards shows every draw. The cards are built in the background from the
/// first door on, and taps wait for them.
///
/// A draw that names no patron (tokens rolled while the player knew none) has nothing to show, and is stepped over.
class PartyHostSequenceController final : public UICanvasView, public virtual IUIResolver {
public:
    /// The share of the door's animation that a press on the door skips to.
    static constexpr float DOOR_OPEN_TIME_JUMP = 0.45f;

    /// The template of one rarity.
    struct RarityAssetReference {
        static void Describe(TypeBuilder<RarityAssetReference>& type);

        Constants::PatronRarity Rarity = Constants::PatronRarity::Common;
        AssetReference AssetRef;
    };

    static void Describe(TypeBuilder<PartyHostSequenceController>& type);

    PartyHostSequenceController();
    ~PartyHostSequenceController() override;

    void Initialize(const PartyDrawRequest& request);
    void StartHosting();

    void OnDoorPressed(const Ref<UIButtonClickEvent>& e);
    void JumpToDoorOpenAnimation();
    void OnBackgroundPressed(const Ref<UIButtonClickEvent>& e);
    void OnSkipSequence(const Ref<UIButtonClickEvent>& e);

    void ShowDoorAnimation();
    void LoadPatron();
    void DoorAnimationEnd(const Ref<TrackEntry>& trackEntry);
    void ShowLobby();
    void TogglePatronDetails(bool enabled);
    void ShowRarityUnlock(Constants::PatronRarity rarity);
    void ShowResults();
    void EnableDoor();
    void DisableDoor();
    Task<> LoadSequenceAssets();
    Task<Handle<SceneObject>> InstantiateAndAddReleaseInstance(std::optional<AssetReference> reference,
                                                               Handle<SceneObject> parent);
    void DelayAction(const Ref<UIButtonClickEvent>& click, Action<> action);
    void OnRebuild(const Handle<AnimatedSkeleton>& skeleton);

    // For tests and debug views.
    int PatronDrawnIndex() const { return _patronDrawnIndex; }
    bool IsShowingResults() const;
    bool AreSequenceAssetsLoaded() const { return _sequenceAssetsLoaded; }

private:
    void OnAwake() override;
    /// Whether the draw names a patron that the catalog and the inventory both know.
    bool TryGetPatron(const PartyDrawInfo& draw, Ref<PatronConfig>& config, Ref<IPatronSaveData>& data) const;
    int RequiredTokensForNextLevel() const;
    void ForgetDoorTrackEntry();
    static std::unordered_map<Constants::PatronRarity, AssetReference>
    Dictionary(const std::vector<RarityAssetReference>& references);
    Task<> BuildCard(PartyDrawInfo draw);
    void SetFlyInDelays();

    std::vector<Handle<AssetReferenceAtlasedSpriteVariantLoader>> _loaders;
    Handle<SpineSkeletonAnimator> _doorAnimator;
    Handle<CanvasGroup> _doorCanvas;
    Handle<PartyHostPatronBar> _partyHostPatronBar;
    Handle<PartyHostPatronDetails> _partyHostPatronDetails;
    Handle<PartyHostPatronSlot> _partyHostPatronSlot;
    Handle<SceneObject> _partyHostPatronUnlocked;
    Handle<FeedbackPlayer> _flashDefault;
    Handle<SceneObject> _patronUIObj;
    Handle<SceneObject> _resultsScreen;
    Handle<SceneObject> _skipButton;
    Handle<SceneObject> _vfxRoot;
    Handle<GridLayoutGroup> _resultsCardGrid;
    std::vector<RarityAssetReference> _rarityCards;
    std::vector<RarityAssetReference> _rarityUnlockUI;
    std::vector<RarityAssetReference> _rarityUnlockVFX;
    float _resultCardPopDelay = 0.05f;
    Event<> _onShowDoorsCommon;
    Event<> _onShowDoorsRare;
    Event<> _onShowDoorsEpic;
    Event<> _onShowDoorsLegendary;
    Event<> _onUnlockPatrons;

    std::unordered_map<Constants::PatronRarity, AssetReference> _rarityCardsDictionary;
    std::unordered_map<Constants::PatronRarity, AssetReference> _rarityUnlockUIDictionary;
    std::unordered_map<Constants::PatronRarity, AssetReference> _rarityUnlockVFXDictionary;
    std::vector<Handle<PatronCardResult>> _instantiatedRarityCards;
    std::unordered_map<Constants::PatronRarity, Handle<SceneObject>> _instantiatedRarityUnlockUIs;
    std::unordered_map<Constants::PatronRarity, Handle<SceneObject>> _instantiatedRarityUnlockVFXs;
    PartyDrawRequest _request;
    PartyDrawInfo _currentDraw;
    Ref<PatronConfig> _currentPatron;
    Ref<IPatronSaveData> _currentPatronData;
    Ref<TrackEntry> _doorTrackEntry;
    Subscription _doorTrackCompletion;
    Action<> _deferredAction;
    int _patronDrawnIndex = 0;
    bool _sequenceAssetsLoaded = false;
    bool _patronAssetLoading = false;
    /// Set once the results were closed: the view is on its way out.
    bool _closing = false;
};

} // namespace Quill::FW2
