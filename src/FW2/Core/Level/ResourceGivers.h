/*
 * Defines a family of resource interfaces that are thin names over one shared core: a kind's
 * getter, give calls and event streams all forward to IResourceGiver. An implementer overrides the
 * core's virtual members, plus the two modifiers if its amount can be raised. Inheritance is
 * virtual throughout, so a class that takes on several kinds still has a single core, and with it
 * one amount, one roll and one pair of events for all of them. Kinds counted in whole units cut
 * the amount down in their getter alone; the streams stay float.
 */
#pragma once

#include "Engine/Core/Numeric.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Mechanics/Fwd.h"

namespace Quill::FW2 {

/// Hands one kind of resource to the running level, as a rule when a patron is served. An implementer writes these
/// members once; the interface of its kind only gives them their own names.
class IResourceGiver : public virtual Object {
public:
    /// What one give hands out.
    virtual float ResourceGiven() const = 0;
    /// False when there is nothing to give, no level to give it to, or the giver's roll fails.
    virtual bool TryGiveResource() = 0;
    // Drops the result, so a caller cannot tell a failed give from a good one; use TryGiveResource
    // where that matters.
    void GiveResource() { TryGiveResource(); }

    // After each give that succeeds, in this order.
    virtual Observable<Handle<IResourceGiver>> OnResourceGivenAsObservable() const = 0;
    // Stays a float even for kinds whose getter returns a whole number, so the two can differ.
    virtual Observable<float> OnResourceAmountGivenAsObservable() const = 0;

protected:
    // Narrows the giver in the general stream to one kind. It maps and does not filter: a giver
    // that is not a TGiver comes through as an empty handle instead of being skipped.
    template <class TGiver>
    Observable<Handle<TGiver>> OnGivenAs() const {
        return OnResourceGivenAsObservable().Select(
            [](const Handle<IResourceGiver>& giver) { return giver.As<TGiver>(); });
    }
};

/// A giver whose amount abilities and perks can raise. Each operation adds, and the multiplier starts at 1.
class IModdableResourceGiver : public virtual IResourceGiver {
public:
    // There is no call to remove a modifier; to take one back, add its negative.
    virtual void AddResourceGivenModifier(float modValue) = 0;
    // Pass the increase, not the factor: two calls with 0.25 make 1.5, not 1.5625, and a call with
    // 1.5 makes 2.5.
    virtual void AddResourceGivenMultiplier(float modValue) = 0;
};

/// Gives appetizers.
class IAppetizerGiver : public virtual IResourceGiver {
public:
    // Drops the fraction, so 2.75 reads as 2 and 0.9 as 0. Zero here therefore does not prove that
    // ResourceGiven() is zero.
    int AppetizersGiven() const { return TruncateToInt(ResourceGiven()); }
    void GiveAppetizers() { GiveResource(); }
    bool TryGiveAppetizers() { return TryGiveResource(); }
    Observable<Handle<IAppetizerGiver>> OnAppetizersGivenAsObservable() const { return OnGivenAs<IAppetizerGiver>(); }
    Observable<float> OnAppetizersGivenAmountAsObservable() const { return OnResourceAmountGivenAsObservable(); }
};

// Both bases lead to the same IResourceGiver only because they inherit it virtually; otherwise
// there would be two cores, and a conversion to IResourceGiver would be ambiguous.
class IModdableAppetizerGiver : public virtual IAppetizerGiver, public virtual IModdableResourceGiver {
public:
    void AddAppetizersGivenModifier(float modValue) { AddResourceGivenModifier(modValue); }
    void AddAppetizersGivenMultiplier(float modValue) { AddResourceGivenMultiplier(modValue); }
};

/// Gives fame.
class IFameGiver : public virtual IResourceGiver {
public:
    // Keeps the fraction, unlike the getters for whole units: 2.75 stays 2.75.
    float FameGiven() const { return ResourceGiven(); }
    void GiveFame() { GiveResource(); }
    bool TryGiveFame() { return TryGiveResource(); }
    Observable<Handle<IFameGiver>> OnFameGivenAsObservable() const { return OnGivenAs<IFameGiver>(); }
    Observable<float> OnFameGivenAmountAsObservable() const { return OnResourceAmountGivenAsObservable(); }
};

// The modifiers act on the shared amount, not on fame alone: in a class that also gives another
// kind, raising fame raises that one too.
class IModdableFameGiver : public virtual IFameGiver, public virtual IModdableResourceGiver {
public:
    void AddFameGivenModifier(float modValue) { AddResourceGivenModifier(modValue); }
    void AddFameGivenMultiplier(float modValue) { AddResourceGivenMultiplier(modValue); }
};

/// Gives gems.
class IGemGiver : public virtual IResourceGiver {
public:
    // Truncates for each giver: two givers at 1.5 read 1 and 1, so a sum of these getters is 2
    // where the raw amounts make 3.
    int GemsGiven() const { return TruncateToInt(ResourceGiven()); }
    void GiveGems() { GiveResource(); }
    bool TryGiveGems() { return TryGiveResource(); }
    Observable<Handle<IGemGiver>> OnGemsGivenAsObservable() const { return OnGivenAs<IGemGiver>(); }
    Observable<float> OnGemsGivenAmountAsObservable() const { return OnResourceAmountGivenAsObservable(); }
};

class IModdableGemGiver : public virtual IGemGiver, public virtual IModdableResourceGiver {
public:
    void AddGemsGivenModifier(float modValue) { AddResourceGivenModifier(modValue); }
    void AddGemsGivenMultiplier(float modValue) { AddResourceGivenMultiplier(modValue); }
};

/// Gives mana.
class IManaGiver : public virtual IResourceGiver {
public:
    // A small raise may not show here: from 1.0 to 1.5 this still reads 1, until the amount
    // reaches 2.
    int ManaGiven() const { return TruncateToInt(ResourceGiven()); }
    void GiveMana() { GiveResource(); }
    bool TryGiveMana() { return TryGiveResource(); }
    Observable<Handle<IManaGiver>> OnManaGivenAsObservable() const { return OnGivenAs<IManaGiver>(); }
    Observable<float> OnManaGivenAmountAsObservable() const { return OnResourceAmountGivenAsObservable(); }
};

class IModdableManaGiver : public virtual IManaGiver, public virtual IModdableResourceGiver {
public:
    // Takes a float although mana reads as a whole number, so several fractional modifiers can add
    // up to a full unit.
    void AddManaGivenModifier(float modValue) { AddResourceGivenModifier(modValue); }
    void AddManaGivenMultiplier(float modValue) { AddResourceGivenMultiplier(modValue); }
};

/// Gives a patron's tokens.
class IPatronTokenGiver : public virtual IResourceGiver {
public:
    int PatronTokensGiven() const { return TruncateToInt(ResourceGiven()); }
    void GivePatronTokens() { GiveResource(); }
    bool TryGivePatronTokens() { return TryGiveResource(); }
    Observable<Handle<IPatronTokenGiver>> OnPatronTokensGivenAsObservable() const {
        // The explicit type picks the handle that subscribers receive; the underlying stream is
        // the same for each kind.
        return OnGivenAs<IPatronTokenGiver>();
    }
    Observable<float> OnPatronTokensGivenAmountAsObservable() const { return OnResourceAmountGivenAsObservable(); }
};

class IModdablePatronTokenGiver : public virtual IPatronTokenGiver, public virtual IModdableResourceGiver {
public:
    void AddPatronTokensGivenModifier(float modValue) { AddResourceGivenModifier(modValue); }
    void AddPatronTokensGivenMultiplier(float modValue) { AddResourceGivenMultiplier(modValue); }
};

/// Gives the player experience.
class IPlayerXPGiver : public virtual IResourceGiver {
public:
    // Passes the amount on unrounded, so a display that wants whole points has to round it itself.
    float PlayerXPGiven() const { return ResourceGiven(); }
    void GivePlayerXP() { GiveResource(); }
    bool TryGivePlayerXP() { return TryGiveResource(); }
    Observable<Handle<IPlayerXPGiver>> OnPlayerXPGivenAsObservable() const { return OnGivenAs<IPlayerXPGiver>(); }
    Observable<float> OnPlayerXPGivenAmountAsObservable() const { return OnResourceAmountGivenAsObservable(); }
};

// Adds only names: a new implementer overrides the core members and the two resource modifiers,
// and these wrappers then work unchanged.
class IModdablePlayerXPGiver : public virtual IPlayerXPGiver, public virtual IModdableResourceGiver {
public:
    void AddPlayerXPGivenModifier(float modValue) { AddResourceGivenModifier(modValue); }
    void AddPlayerXPGivenMultiplier(float modValue) { AddResourceGivenMultiplier(modValue); }
};

/// Gives the workers proficiency.
class IWorkerPPGiver : public virtual IResourceGiver {
public:
    float WorkerPPGiven() const { return ResourceGiven(); }
    void GiveWorkerPP() { GiveResource(); }
    // Not virtual, so behaviour special to this kind belongs in TryGiveResource, which callers
    // holding the general interface reach as well.
    bool TryGiveWorkerPP() { return TryGiveResource(); }
    Observable<Handle<IWorkerPPGiver>> OnWorkerPPGivenAsObservable() const { return OnGivenAs<IWorkerPPGiver>(); }
    Observable<float> OnWorkerPPGivenAmountAsObservable() const { return OnResourceAmountGivenAsObservable(); }
};

class IModdableWorkerPPGiver : public virtual IWorkerPPGiver, public virtual IModdableResourceGiver {
public:
    void AddWorkerPPGivenModifier(float modValue) { AddResourceGivenModifier(modValue); }
    void AddWorkerPPGivenMultiplier(float modValue) { AddResourceGivenMultiplier(modValue); }
};

} // namespace Quill::FW2
