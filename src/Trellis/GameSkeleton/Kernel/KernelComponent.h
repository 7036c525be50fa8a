#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"
#include "Trellis/GameSkeleton/ProgressHandle.h"

namespace Quill::Trellis {

/// The classes and interfaces under which a subsystem or service can be looked up.
using TypeKeys = OrderedSet<const TypeInfo*>;

/// What subsystems and services share: they start a frame after being asked to, register themselves by type, and run
/// their tagged start-up methods. One that has such methods must call `SetInitialized` itself.
template <class Kind>
class KernelComponent : public GameSkeletonBehaviour<Kind> {
public:
    static void Describe(TypeBuilder<KernelComponent>& type) { type.template Base<GameSkeletonBehaviour<Kind>>(); }

    const TypeKeys& RegisteredTypes() {
        if (_registeredTypes.empty()) {
            PopulateRegisteredTypes(_registeredTypes);
        }
        return _registeredTypes;
    }

    Ref<ProgressHandleOf<Kind>> Initialize() {
        if (!_handle) {
            _handle = New<ProgressHandleOf<Kind>>(static_cast<Kind*>(this));
        }
        this->StartRoutine(StartUp());
        return _handle;
    }

    virtual bool CanInitialize() const { return !this->IsInitializing() && !this->IsInitialized() && !IsDuplicate(); }

    virtual void SetInitializationProgress(float progress) {
        if (_handle) {
            _handle->SetProgress(progress);
        }
    }

    void SetInitializing() override {
        if (_handle) {
            _handle->Start(false);
        }
        GameSkeletonBehaviour<Kind>::SetInitializing();
    }

    void SetInitialized() override {
        if (_handle) {
            _handle->Complete(false);
        }
        GameSkeletonBehaviour<Kind>::SetInitialized();
    }

protected:
    /// An override adds its keys, then calls this one.
    virtual void PopulateRegisteredTypes(TypeKeys& registeredTypes) { registeredTypes.Add(&this->GetType()); }

    /// Whether another component holds the key of this one's class.
    virtual bool IsDuplicate() const = 0;
    virtual void Register() = 0;

    virtual void DisplayInitializationWarnings() const {
        const std::string opening = "Warning: Initializing " + this->GetType().Name();
        if (this->IsInitialized()) {
            Log::Warning(opening + " when it has already been initialized.");
        }
        if (this->IsInitializing()) {
            Log::Warning(opening + " when it has an unfinished initialization in progress.");
        }
        if (IsDuplicate()) {
            Log::Warning(opening + " when it is a duplicate.");
        }
    }

private:
    Routine StartUp() {
        co_await NextFrame();
        DisplayInitializationWarnings();
        SetInitializing();
        Register();
        if (!this->InvokeMethods(InitializeMethodAttribute)) {
            SetInitialized();
        }
    }

    TypeKeys _registeredTypes;
    Ref<ProgressHandleOf<Kind>> _handle;
};

} // namespace Quill::Trellis
