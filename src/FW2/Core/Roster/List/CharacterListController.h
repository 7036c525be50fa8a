#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// The roster's buttons: back, sort and the two tabs. The roster opens on the patron tab, and the back button writes
/// what the player changed before it leaves.
class CharacterListController final : public BaseBehaviour, public virtual IUIResolver {
public:
    using Click = Ref<UIButtonClickEvent>;

    static void Describe(TypeBuilder<CharacterListController>& type);

    void OnBackButtonPressed(const Click& e);
    void OnSortButtonClicked(const Click& e);
    void OnPatronTabButtonClicked(const Click& e);
    void OnWorkerTabButtonClicked(const Click& e);
    Observable<> OnDismissAsObservable() const { return _onDismiss; }

private:
    void OnAwake() override;
    void ResolveNextFrame(const Click& e);

    Event<> _onDismiss;
    Event<> _onSortButtonClicked;
    Event<> _onPatronTabButtonClicked;
    Event<> _onWorkerTabButtonClicked;
    Event<> _onCardClicked;
};

/// Saves on leaving the roster when the player changed how a tab is sorted, however the roster was left.
class CharacterListSaveController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<CharacterListSaveController>& type);

    void SaveOnExit();
    bool PropertyChanged() const { return _propertyChanged; }

private:
    void OnEnable() override;

    bool _propertyChanged = false;
    Subscriptions _preferenceChanges;
};

/// The roster's view.
class CharacterListView final : public AdditiveCanvasView {
public:
    static void Describe(TypeBuilder<CharacterListView>& type);
};

} // namespace Quill::FW2
