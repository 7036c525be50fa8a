#pragma once

#include "FW2/Core/Widgets/Popups/NotEnoughPopUp.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <string>

namespace Quill::FW2 {

/// The shortage panels that a shop spawns when the player lacks coins, vouchers or another resource. For coins it
/// offers to pay the missing ones with gems, and makes that exchange itself. It destroys itself when it closes.
class NotEnoughCoinsController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<NotEnoughCoinsController>& type);

    /// Called before `SetPopUpValues`.
    void SetOptionKeys(const std::string& seasonKey, const std::string& chapterKeys);
    /// Fills the texts and shows the panel that fits.
    void SetPopUpValues(int availableCoin, int coinNeeded, int gemNeeded, PopUpType type);

    /// Pays `gemNeeded` gems for exactly `coinNeeded` coins of the season, then lets the caller retry its purchase.
    void ExchangeGemsForCoins(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);
    void ResolveClickAndDestroy(const Ref<UIButtonClickEvent>& click);

    Observable<> OnGemExchangeAsObservable() const { return _onGemExchange; }
    int CoinNeeded() const { return _coinNeeded; }
    int GemNeeded() const { return _gemNeeded; }
    PopUpType Type() const { return _type; }

private:
    void OnDisable() override;
    /// Only a coin shortage of a real amount has an exchange: anything else would hand out gems or take coins.
    bool OffersExchange() const;
    bool TryExchange();

    Handle<NotEnoughPopUp> _notEnoughCoinsPopUp;
    Handle<NotEnoughPopUp> _playLevelPopUp;
    Handle<NotEnoughPopUp> _notEnoughGemsPopUp;
    Handle<NotEnoughPopUp> _notEnoughVouchersPopUp;
    Event<> _onGemExchange;
    int _coinNeeded = 0;
    int _gemNeeded = 0;
    std::string _seasonKey = "s01";
    std::string _chapterKey = "c01";
    PopUpType _type = PopUpType::COIN;
    /// A second tap before the panel has closed must not buy the coins again.
    bool _hasExchanged = false;
};

} // namespace Quill::FW2
