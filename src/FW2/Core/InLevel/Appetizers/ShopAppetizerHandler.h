#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Tags/TagRef.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Trellis {
class GameSceneController;
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class BuyAppetizerView;
class PatienceRestoration;
class LevelListSceneOptions;
class ISceneOptions;
class VenueGameplayOptions;

/// The appetizer shop of one chapter: the pop-up that sells that chapter's appetizers.
struct AppetizerShopByChapter {
    static void Describe(TypeBuilder<AppetizerShopByChapter>& type);

    Ref<ISeasonDefinition> _seasonDefinition;
    Ref<IChapterDefinition> _chapterDefinition;
    AssetReference _appetizerShopAssetRef;
    AssetReference _appetizerShopAssetRef_F2P;
};

/// The appetizer button. In a level a tap gives one of the chapter's appetizers to the waiting patron with the fewest
/// hearts, which wins back some patience; with none left it opens the chapter's appetizer shop and pauses the level.
/// On the level list it shows the chapter's count and opens the shop on request. A level's mutation may allow only so
/// many appetizers, or any number, instead of the ones the player owns.
class ShopAppetizerHandler final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ShopAppetizerHandler>& type);

    using Click = Ref<UIButtonClickEvent>;

    /// Reads the options of the screen it is on, and shows the chapter's count and icon.
    void LoadAppetizer();
    void OnAppetizerClicked(const Click& click);
    void TryConsumeAppetizer();
    /// The level list passes its current tab's options; the button itself passes none.
    void SpawnAndOpenAppetizerShop(const Ref<LevelListSceneOptions>& levelListTabChangedOptions);
    void SelectAppetizerShop(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    void UpdateAppetizerQuantity(const Ref<VenueGameplayOptions>& options);
    void UpdateAppetizerQuantity(const Ref<LevelListSceneOptions>& options);
    void UpdateAppetizerIcon(const Ref<VenueGameplayOptions>& options);
    void OnAppetizerQuantityChanged(int quantity);
    void OnInitialized(const Handle<GameSceneController>& controller);
    void OnViewDismissed(const IUIViewTransitionEvent& transition);
    void OnLevelAppetizerLimited(const ILevelAppetizerLimitedEventData& signal);

    /// Negative when any number may be given.
    int LimitedCount() const { return _limitedCount; }
    bool LimitedAppetizers() const { return _limitedAppetizers; }
    const Ref<IChapterAppetizerData>& AppetizerData() const { return _appetizerData; }
    const Handle<SceneObject>& InstantiatedAppetizerShop() const { return _instantiatedAppetizerShop; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// The appetizer record of the chapter in the player's progress, made with its starting stock if it has none yet.
    Ref<IChapterAppetizerData> FindAppetizerData(const Ref<ISeasonDefinition>& season,
                                                 const Ref<IChapterDefinition>& chapter) const;
    /// Shows the chapter's appetizers and keeps their record, where the chapter has one.
    void FollowAppetizerData(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    /// Opens the shop and pauses the level while it is open or on its way.
    void OfferAppetizerShop();
    /// The root session's patrons who wait with patience, in the session's order.
    std::vector<Handle<IPatron>> WaitingPatrons() const;
    /// Takes one from what the level allows or from the chapter's stock, saved at once; false when there is none.
    bool TryPayForAppetizer();
    /// The least patient of the waiting patrons gets the restoration.
    void GiveAppetizer(std::vector<Handle<IPatron>> waiting, const PatienceRestoration& restoration);
    Task<> SpawnAndOpenAppetizerShopAsync(Ref<LevelListSceneOptions> levelListTabChangedOptions);
    /// The shop of the list's tab, else of the level being played.
    void ChooseAppetizerShop(const Ref<LevelListSceneOptions>& levelListTabChangedOptions);
    /// Fills the shop and follows its purchases and its closing.
    void ListenToAppetizerShop(SceneObject& shop, const Ref<LevelListSceneOptions>& levelListTabChangedOptions);
    Task<> SpawnAppetizerIcon(AssetReference icon);
    void FillAppetizerShop(const Handle<BuyAppetizerView>& shop,
                           const Ref<LevelListSceneOptions>& levelListTabChangedOptions);

    Ref<ITagRef> _restorationTagRef;
    std::vector<AppetizerShopByChapter> _appetizersByChapter;
    Handle<Transform> _appetizerIconRoot;
    Event<std::string> _onAppetizerQuantityChanged;
    Event<> _onAppetizerBought;
    Event<> _onAppetizerConsume;
    Event<> _onAppetizerShopOpened;
    Event<> _onAppetizerShopClosed;
    Event<> _onInfiniteAppetizersActivated;

    Handle<SceneObject> _spawnedAppetizerIcon;
    AssetReference _appetizerShopAssetRef;
    AssetReference _appetizerShopAssetRef_F2P;
    Handle<SceneObject> _instantiatedAppetizerShop;
    Handle<VenueGameplayController> _gameplayController;
    Subscriptions _stateDisposable;
    Subscriptions _appetizerDisposable;
    Subscriptions _mutationDisposables;
    Ref<ISceneOptions> _options;
    Ref<IChapterAppetizerData> _appetizerData;
    bool _spawning = false;
    bool _spawningIcon = false;
    bool _limitedAppetizers = false;
    int _limitedCount = 0;
};

} // namespace Quill::FW2
