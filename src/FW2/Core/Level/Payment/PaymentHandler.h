#pragma once

#include "FW2/Core/Level/OrderComplexity.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

namespace Quill::Engine {
class Text;
}

namespace Quill::SpineExtensions {
class SpineSkeletonAnimator;
}

namespace Quill::FW2 {

class GameBalanceConfig;
class ResourceAnimator;

/// The coin pile on a counter, and what it shows when the player collects it.
class PaymentView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PaymentView>& type);

    /// Plays the pile for the size of payment and the hearts, as many as that size has.
    void OnPay(Constants::PaymentGroup paymentGroup, int heartCount);
    void OnCollected(float basePayment, float tip);
    void OnCleared(float basePayment, float tip);
    void SetAnimatorAmount(int payment, float tip);

    /// The amounts that the coin effects fly, by "Earnings".
    int GoldAmount() const { return _goldAmount; }
    float SilverAmount() const { return _silverAmount; }

private:
    void OnAwake() override;

    Handle<SpineSkeletonAnimator> _animator;
    Handle<SceneObject> _displayRoot;
    Handle<Text> _basePaymentText;
    Handle<Text> _tipText;
    /// Fly the gold coins and the silver tip coins from the pile, both as "Earnings".
    Handle<ResourceAnimator> _goldAnimator;
    Handle<ResourceAnimator> _silverAnimator;
    int _goldAmount = 0;
    float _silverAmount = 0.0f;
};

/// What a patron leaves on its counter when it goes: the prices of what it was served, a tip, and its hearts. It
/// blocks the counter's slot until the player collects it, or a pest steals it.
class PaymentHandler final : public BaseBehaviour, public virtual IGameSceneBehaviour, public virtual IBlocker {
public:
    static void Describe(TypeBuilder<PaymentHandler>& type);

    Handle<IVisitorSlot> Slot() const { return _slot; }
    float Payments() const { return _payments; }
    void SetPayments(float payments) { _payments = payments; }
    float Tips() const { return _tipAmount; }
    int Hearts() const { return _hearts; }
    void SetHearts(int hearts) { _hearts = hearts; }
    int GoldenHearts() const { return _goldenHearts; }
    void SetGoldenHearts(int goldenHearts) { _goldenHearts = goldenHearts; }

    /// Adds the whole prices of the patron's served items to what lies here; the hearts and the tip are replaced.
    void Pay(const Handle<IPatron>& patron);
    void Collect();
    /// For a thief: hands over what lies here and frees the slot. False when there is nothing, or the slot refuses.
    bool Clear(float& paymentAmount, float& tipAmount);
    void Free();

    Observable<Handle<PaymentHandler>> OnPaidAsObservable() const { return _onPaid; }
    /// Listeners read `Payments` and `Tips` while it is raised.
    Observable<Handle<PaymentHandler>> OnCollectedAsObservable() const { return _onCollected; }
    Observable<Handle<PaymentHandler>> OnClearedAsObservable() const { return _onCleared; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _stateDisposable.Clear(); }
    int PaymentGroupOf(int orderComplexity);
    /// Adds the whole price of each served item of the patron's order; the order's complexity, of those items.
    int AddServedPrices(const IPatron& patron);
    /// The patron's hearts as they are, up to what a patron starts with.
    void KeepHearts(const Handle<IPatience>& patience, const GameBalanceConfig& balance);

    Handle<PaymentView> _view;
    Event<Handle<PaymentHandler>> _onPaid;
    Event<Handle<PaymentHandler>> _onCollected;
    Event<Handle<PaymentHandler>> _onCleared;
    OrderComplexityGroups _orderComplexityMap;
    /// Builds the map when its level is initialised, which may be after this counter is.
    Handle<IVenueGameplayController> _gameplayController;
    Subscriptions _stateDisposable;
    Handle<IVisitorSlot> _slot;
    float _tipAmount = 0.0f;
    float _payments = 0.0f;
    int _hearts = 0;
    int _goldenHearts = 0;
};

/// Collects a counter's payment from scene wiring, such as a tap on the coins.
class PaymentInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PaymentInvoker>& type);

    void Collect(const Handle<PaymentHandler>& paymentHandler);
    /// Only the counter of a visitor slot of the game's kind.
    void Collect(const Handle<IVisitorSlot>& slot);
};

/// Raises the payment handler of a visitor slot.
class GetPaymentFromVisitorSlot final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetPaymentFromVisitorSlot>& type);

    void GetPayment(const Handle<IVisitorSlot>& visitorSlot);

private:
    Event<Handle<PaymentHandler>> _onGet;
};

} // namespace Quill::FW2
