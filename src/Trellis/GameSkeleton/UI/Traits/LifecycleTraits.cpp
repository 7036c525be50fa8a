/*
 * Traits that act on their view at one moment of their own life, from awake to destroy. Each looks
 * its view up when the callback runs and does nothing if there is none. The two property bases
 * take their value from a virtual getter, so a derived trait supplies only that.
 * DestroysOnDirectDismiss waits for a dismiss event instead, and the registry trait pairs its
 * registration on awake with a removal on destroy.
 */
#include "Trellis/GameSkeleton/UI/Traits/LifecycleTraits.h"

#include "Trellis/GameSkeleton/UI/Views/UIView.h"
#include "Trellis/GameSkeleton/UI/Views/UIViewRegistryService.h"

namespace Quill::Trellis {

QUILL_REGISTER(SetsViewEnabledPropertyOnAwake, UITrait);
QUILL_REGISTER(DisabledOnAwake, SetsViewEnabledPropertyOnAwake);
QUILL_REGISTER(SetsViewHiddenPropertyOnAwake, UITrait);
QUILL_REGISTER(HiddenOnAwake, SetsViewHiddenPropertyOnAwake);
QUILL_REGISTER(ShowsOnEnable, UITrait);
QUILL_REGISTER(ShowsOnStart, UITrait);
QUILL_REGISTER(HidesOnDisable, UITrait);
QUILL_REGISTER(DismissesOnDestroy, UITrait);
QUILL_REGISTER(DestroysOnDirectDismiss, InvokesOnDirectUIViewEvents);
QUILL_REGISTER(RegistersWithUIViewRegistryOnAwake, UITrait);

void SetsViewEnabledPropertyOnAwake::OnAwake() {
    UITrait::OnAwake();
    // A view that is not a `UIView` gives an empty handle here and is left as it is.
    if (const Handle<UIView> view = View().As<UIView>()) {
        view->SetEnabled(Enabled());
    }
}

void SetsViewHiddenPropertyOnAwake::OnAwake() {
    UITrait::OnAwake();
    if (const Handle<UIView> view = View().As<UIView>()) {
        view->SetHidden(Hidden());
    }
}

void ShowsOnEnable::OnEnable() {
    if (const Handle<IUIView> view = View()) {
        view->Show(view);
    }
}

void ShowsOnStart::OnFirstFrame() {
    if (const Handle<IUIView> view = View()) {
        view->Show(view);
    }
}

void HidesOnDisable::OnDisable() {
    if (const Handle<IUIView> view = View()) {
        view->Hide(view);
    }
}

void DismissesOnDestroy::OnDestroy() {
    if (const Handle<IUIView> view = View()) {
        view->Dismiss(view);
    }
}

void DestroysOnDirectDismiss::OnDismiss(const UIViewTransitionEvent& event) {
    // "subscribesOnEnable" starts as false, so until content sets it or binds OnDismiss, a
    // dismissal destroys nothing.
    if (const Handle<Component> view = event.view.As<Component>()) {
        Destroy(view->GetObject());
    }
}

void RegistersWithUIViewRegistryOnAwake::Describe(TypeBuilder<RegistersWithUIViewRegistryOnAwake>& type) {
    type.Field<&RegistersWithUIViewRegistryOnAwake::_registerId>("registerId")
        .Field<&RegistersWithUIViewRegistryOnAwake::_registerTags>("registerTags");
}

void RegistersWithUIViewRegistryOnAwake::OnAwake() {
    UITrait::OnAwake();
    if (_registerId && CanReachRegistry()) {
        UIViewRegistryService::Instance()->RegisterUIViewById(View());
    }
    if (_registerTags && CanReachRegistry()) {
        UIViewRegistryService::Instance()->RegisterUIViewByTags(View());
    }
}

void RegistersWithUIViewRegistryOnAwake::OnDestroy() {
    // Relies on the same two flags as awake: one that was switched off in between would leave its
    // entry behind. The registry may have gone before the view, so it is checked again before
    // `Instance()`.
    if (_registerId && CanReachRegistry()) {
        UIViewRegistryService::Instance()->UnregisterUIViewId(View());
    }
    if (_registerTags && CanReachRegistry()) {
        UIViewRegistryService::Instance()->UnregisterUIViewByTags(View());
    }
}

bool RegistersWithUIViewRegistryOnAwake::CanReachRegistry() const {
    // Awake does not try again after a false result, so a registry that starts later does not hear
    // of the view from this trait.
    return HasView() && UIViewRegistryService::HasRegisteredInstance();
}

} // namespace Quill::Trellis
