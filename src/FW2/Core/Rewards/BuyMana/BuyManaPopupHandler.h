#pragma once

#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

#include <string>

namespace Quill::FW2 {

class BuyManaPopupView;

/// Opens the buy-mana popup on a navigation stack: for the level list when a level's mana cannot be paid, or when a
/// mana indicator with this handler's key is tapped.
///
/// A handler may stand in for another: it then opens the popup wherever the other is asked to.
class BuyManaPopupHandler final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<BuyManaPopupHandler>& type);

    using GetManaPopupAction =
        Action<bool, Handle<UINavigationStack>, std::string, Action<>, Handle<ResourceAnimator>, Handle<ManaIndicator>>;

    /// `navigationStack` may be empty, for the handler's own. `callback` runs when the popup closes.
    void GetManaPopup(bool beforePlay, const Handle<UINavigationStack>& navigationStack, const std::string& chapterKey,
                      const Action<>& callback, const Handle<ResourceAnimator>& resourceAnimator,
                      const Handle<ManaIndicator>& manaIndicator);

    void SetAsDelegate(const Handle<BuyManaPopupHandler>& popupHandler);
    void RemoveDelegate() { GetManaPopupDelegate = nullptr; }
    void SetManaIndicator(const Handle<ManaIndicator>& indicator) { _manaIndicator = indicator; }

    /// When set, it opens the popup instead.
    GetManaPopupAction GetManaPopupDelegate;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSpawnPopup(const OnSpawnBuyManaPopupEventData& signal);
    bool IsOverrider() const { return _overrideHandler && _overrideHandler.Get() != this; }

    Handle<BuyManaPopupHandler> _overrideHandler;
    Handle<UINavigationStack> _defaultNavigationStack;
    Handle<SceneObject> _buyManaPopupViewTemplate;
    std::string _handlerKey;
    Event<Handle<BuyManaPopupHandler>> _onPopupClose;
    Subscription _spawnPopupSignalDisposable;
    Handle<ManaIndicator> _manaIndicator;
};

} // namespace Quill::FW2
