#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Affinity.h"

namespace Quill::FW2 {

/// How loyal a patron is to the chapter's shop, and the last change of it.
class IAffinity : public virtual Object {
public:
    /// Empty until the loyalty falls in one of the chapter's levels.
    virtual Ref<IAffinityLevel> CurrentLevel() const = 0;
    virtual float CurrentLoyalty() const = 0;
    virtual float DeltaLoyalty() const = 0;
    virtual Observable<Handle<IAffinity>> OnAffinityModifiedAsObservable() const = 0;
};

/// An affinity whose change per visit perks and decorations raise. Each operation adds, and ignores 0.
class IModdableAffinity : public virtual IAffinity {
public:
    virtual void AddLoyaltyModifier(float modValue) = 0;
    virtual void AddLoyaltyMultiplier(float modValue) = 0;
};

} // namespace Quill::FW2
