#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class PartyHostInfo;
class PriceIndicator;
class VoucherResourceIndicator;

/// The details of one party: what it gives, its odds, and the ways to pay for it: the day's free party, its price in
/// coins or gems, vouchers, or an advertisement. Every way ends in `HostParty`, which closes the popup and plays the
/// draws in the reveal sequence.
///
/// A party is hosted only once it is paid for: the free party while one is left, the price when it is taken, vouchers
/// when they are taken, the advertisement when its ticket is used up. Nothing here saves: the draws are written with
/// the next save that another feature asks for.
class PartyHostDetails final : public UICanvasView, public virtual IUIResolver {
public:
    using OnPartyHosted = FW2::OnPartyHosted;

    static void Describe(TypeBuilder<PartyHostDetails>& type);

    PartyHostDetails();
    ~PartyHostDetails() override;

    Ref<IGameConfig> GameConfig() const;
    Ref<IPlayerSaveData> PlayerData() const;
    Handle<UIStackableContainer> Container();

    void Initialize(const Ref<IPartyConfig>& config);

    void OnInfoClick(const Ref<UIButtonClickEvent>& e);
    void OnInfoBackClick(const Ref<UIButtonClickEvent>& e);
    void OnFreeParty(const Ref<UIButtonClickEvent>& e);
    void OnPayResource(const Ref<UIButtonClickEvent>& e);
    void OnPayVoucher(const Ref<UIButtonClickEvent>& e);
    void OnClose(const Ref<UIButtonClickEvent>& e);
    /// Holds the advertisement button's click until the advertisement has had its outcome.
    void GetResolvable(const Ref<UIButtonClickEvent>& e) { _clickEvent = e; }

    // The advertisement's presenter.
    void OnAvailableWatchAd();
    void OnCloseRewardedAd();
    void OnCloseNoRewardAd();
    void OnAdFailed(Constants::AdErrorCode error);
    void ShowOfflineErrorPopUp();

    void HostParty();
    /// The exchange popup when gems can make up the coins, the plain one otherwise. Its exchange runs `callback` again.
    void GetNotEnoughPopup(Action<Ref<UIButtonClickEvent>> callback);
    /// Resolves `e` one frame from now, then runs `callback`.
    void DelayAction(const Ref<UIButtonClickEvent>& e, Action<> callback);

private:
    void InitializePrices(const Ref<IPartyConfig>& config);
    Handle<UINavigationStack> NavigationStack();
    void ReleaseClick(const Ref<UIButtonClickEvent>& click);

    Handle<SceneObject> _simplePopupPrefab;
    Ref<UIButtonClickEvent> _clickEvent;
    Handle<PartyHostInfo> _info;
    Handle<SceneObject> _notEnoughCoinPrefab;
    Handle<SceneObject> _notEnoughCoinGemPrefab;
    Handle<SceneObject> _sequencePrefab;
    Handle<Text> _drawCountText;
    Handle<Text> _tokenCountText;
    Handle<PriceIndicator> _standardPriceIndicator;
    Handle<SceneObject> _coinButton;
    Handle<SceneObject> _voucherButton;
    /// The advertisement's way, offered only to a party that a ticket pays for: an advertisement watched for any other
    /// would end in no party.
    Handle<SceneObject> _watchButton;
    Handle<PriceIndicator> _voucherPriceIndicator;
    Handle<VoucherResourceIndicator> _voucherResourceIndicator;
    Ref<IPartyConfig> _config;
    PriceList _standardPrices;
    PriceList _voucherPrices;
    Handle<UIStackableContainer> _container;
    std::vector<Action<>> _deferredActions;
    /// Set once the party is hosted: the popup is closing, and a second tap pays for nothing.
    bool _hosted = false;
};

} // namespace Quill::FW2
