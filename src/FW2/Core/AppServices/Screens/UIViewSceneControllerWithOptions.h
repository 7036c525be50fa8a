#pragma once

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

/// Base of the controller of a screen that is presented over another.
template <class TOptions, class TBase = UIViewSceneController>
class UIViewSceneControllerWithOptions : public ControllerWithOptions<TOptions, TBase> {
public:
    static void Describe(TypeBuilder<UIViewSceneControllerWithOptions>& type) {
        type.template Base<ControllerWithOptions<TOptions, TBase>>();
    }

    virtual int UISceneOptionsIndex() const { return 0; }

    /// What the presenting view passed comes first, even when that is nothing. Another type there is an
    /// `InvalidCastError`.
    bool TryGetOptionsFromParams(Ref<TOptions>& options) const override {
        UIOptions passed;
        if (this->HasGameSceneInstance() && TBase::TryGetOptionsFromParams(passed) &&
            HasIndex(passed, UISceneOptionsIndex())) {
            options = passed[UISceneOptionsIndex()].template Get<Ref<TOptions>>();
            return true;
        }
        return ControllerWithOptions<TOptions, TBase>::TryGetOptionsFromParams(options);
    }

protected:
    using TBase::TryGetOptionsFromParams;
};

/// The same for a screen that has a navigation stack of its own.
template <class TOptions>
using UINavigationStackViewSceneControllerWithOptions =
    UIViewSceneControllerWithOptions<TOptions, UINavigationStackViewSceneController>;

/// Makes the controller of a screen unload its scene when its root view is dismissed.
template <class TController>
class UnloadsOnDismiss : public TController {
public:
    static void Describe(TypeBuilder<UnloadsOnDismiss>& type) { type.template Base<TController>(); }

protected:
    virtual void OnDismiss() { this->UnloadScene(); }

    void OnAwake() override {
        TController::OnAwake();
        if (const Handle<UIView> view = this->View()) {
            view->OnDismissAsObservable().Subscribe(this, &UnloadsOnDismiss::OnDismiss);
        }
    }
};

} // namespace Quill::FW2
