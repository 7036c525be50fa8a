#pragma once

#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIViewEvents.h"

namespace Quill::Trellis {

/// Base of the traits that enable or disable a `UIView` when it is created.
class SetsViewEnabledPropertyOnAwake : public UITrait {
protected:
    virtual bool Enabled() const = 0;
    void OnAwake() override;
};

/// Has its view start disabled.
class DisabledOnAwake final : public SetsViewEnabledPropertyOnAwake {
    bool Enabled() const override { return false; }
};

/// Base of the traits that set whether a `UIView` is hidden when it is created.
class SetsViewHiddenPropertyOnAwake : public UITrait {
protected:
    virtual bool Hidden() const = 0;
    void OnAwake() override;
};

/// Has its view start hidden.
class HiddenOnAwake final : public SetsViewHiddenPropertyOnAwake {
    bool Hidden() const override { return true; }
};

/// Has its view show itself each time the trait is enabled.
class ShowsOnEnable final : public UITrait {
    void OnEnable() override;
};

/// Has its view show itself once, in its first frame.
class ShowsOnStart final : public UITrait {
    void OnFirstFrame() override;
};

/// Has its view hide itself each time the trait is disabled.
class HidesOnDisable final : public UITrait {
    void OnDisable() override;
};

/// Has its view dismiss itself when the trait is destroyed.
class DismissesOnDestroy final : public UITrait {
    void OnDestroy() override;
};

/// Destroys its view's object once that has been dismissed.
class DestroysOnDirectDismiss final : public InvokesOnDirectUIViewEvents {
public:
    UIViewEventTypes Events() const override { return UIViewEventTypes::OnDismiss; }
    void OnDismiss(const UIViewTransitionEvent& event) override;
};

/// Keeps its view in the view registry, provided that the registry started first.
class RegistersWithUIViewRegistryOnAwake final : public UITrait {
public:
    static void Describe(TypeBuilder<RegistersWithUIViewRegistryOnAwake>& type);

private:
    void OnAwake() override;
    void OnDestroy() override;
    bool CanReachRegistry() const;

    bool _registerId = true;
    bool _registerTags = true;
};

} // namespace Quill::Trellis
