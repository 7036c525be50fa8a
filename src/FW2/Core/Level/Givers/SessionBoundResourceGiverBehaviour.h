#pragma once

#include "Engine/Core/Random.h"
#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Level/ResourceGivers.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <algorithm>

namespace Quill::FW2 {

/// Any giver that pays a resource into the running level's accounts, so that others can hold every kind by one type.
class SessionBoundResourceGiverBase : public BaseBehaviour, public virtual IModdableResourceGiver {
public:
    static void Describe(TypeBuilder<SessionBoundResourceGiverBase>& type);

    virtual Handle<ILevelSession> LevelSession() const = 0;
    virtual void SetLevelSession(const Handle<ILevelSession>& levelSession) = 0;

    /// Raised with the giver when its roll fails.
    virtual Observable<Handle<IResourceGiver>> OnResourceGiveFailedAsObservable() const = 0;

    virtual void ResetToDefaultNeverProbable() {}
    virtual void ResetToDefaultAlwaysProbable() {}

    /// A giver that a modification made gives only while some modification has armed it to give on its patron's
    /// serve; so one that is left disarmed is armed again by the next modification that finds it.
    bool IsMadeByModification() const { return _isMadeByModification; }
    void MarkMadeByModification() { _isMadeByModification = true; }
    bool IsArmed() const { return _arms > 0; }
    /// Counts as armed until the subscription is disposed.
    Subscription Arm();

private:
    bool _isMadeByModification = false;
    int _arms = 0;
};

/// The amount and chance that a giver of kind `T` hands out, and the roll. Its kind only says where the amount goes.
template <class T>
class SessionBoundResourceGiverBehaviour : public SessionBoundResourceGiverBase {
public:
    static void Describe(TypeBuilder<SessionBoundResourceGiverBehaviour>& type) {
        type.template Base<SessionBoundResourceGiverBase>()
            .template Field<&SessionBoundResourceGiverBehaviour::_amount>("amount")
            .template Field<&SessionBoundResourceGiverBehaviour::_probability>("probability")
            .template Field<&SessionBoundResourceGiverBehaviour::_onGiven>("onGiven")
            .template Field<&SessionBoundResourceGiverBehaviour::_onFailed>("onFailed")
            .template Field<&SessionBoundResourceGiverBehaviour::_onGivenAmount>("onGivenAmount");
    }

    Handle<ILevelSession> LevelSession() const override { return _levelSession; }
    void SetLevelSession(const Handle<ILevelSession>& levelSession) override { _levelSession = levelSession; }

    float ResourceGiven() const override { return _amount.Value(); }

    /// Nothing, not even a roll, while there is nothing to give or no level to give it to.
    bool TryGiveResource() override {
        if (ResourceGiven() <= 0.0f || !_levelSession) {
            return false;
        }
        const Handle<T> self = CheckedCast<T>(this);
        if (!RollProbability()) {
            _onFailed.Raise(self);
            return false;
        }
        // A giver that has nowhere to credit the amount, such as a token giver without a patron, announces nothing.
        if (!AddResourceToSession(_levelSession)) {
            return false;
        }
        _onGiven.Raise(self);
        _onGivenAmount.Raise(ResourceGiven());
        return true;
    }

    Observable<Handle<IResourceGiver>> OnResourceGivenAsObservable() const override { return AsGiver(_onGiven); }
    Observable<Handle<IResourceGiver>> OnResourceGiveFailedAsObservable() const override { return AsGiver(_onFailed); }
    Observable<float> OnResourceAmountGivenAsObservable() const override { return _onGivenAmount; }

    void AddResourceGivenModifier(float modValue) override { _amount.AddToModValue(modValue); }
    void AddResourceGivenMultiplier(float modValue) override { _amount.AddToMultValue(modValue); }
    virtual void AddProbabilityModifier(float modValue) { _probability.AddToModValue(modValue); }
    virtual void AddProbabilityMultiplier(float modValue) { _probability.AddToMultValue(modValue); }

    void ResetToDefaultNeverProbable() override {
        _amount = ModdableFloat::Default();
        _probability = ModdableFloat::Default();
    }
    void ResetToDefaultAlwaysProbable() override {
        _amount = ModdableFloat::Default();
        _probability = ModdableFloat::One();
    }

    virtual float AmountBase() const { return _amount.BaseValue(); }
    virtual void SetAmountBase(float amount) { _amount.SetBaseValue(amount); }
    virtual float Amount() const { return _amount.Value(); }
    /// Works the base out so that the amount is this with the modifiers in force.
    virtual void SetAmount(float amount) { _amount.SetValue(amount); }
    virtual float ProbabilityBase() const { return _probability.BaseValue(); }
    virtual void SetProbabilityBase(float probability) { _probability.SetBaseValue(probability); }
    virtual float Probability() const { return _probability.Value(); }
    virtual void SetProbability(float probability) { _probability.SetValue(probability); }

    /// A chance of at least 1 gives without a draw, and one of 0 or less never does.
    virtual bool RollProbability() {
        const float probability = std::clamp(Probability(), 0.0f, 1.0f);
        if (probability <= 0.0f) {
            return false;
        }
        if (probability >= 1.0f) {
            return true;
        }
        return GetRandomValue01() < probability;
    }

    virtual float GetRandomValue01() { return Random::Shared().Value(); }

protected:
    /// Adds the amount to the level's progress; true when it did.
    virtual bool AddResourceToSession(const Handle<ILevelSession>& session) = 0;

private:
    static Observable<Handle<IResourceGiver>> AsGiver(const Observable<Handle<T>>& given) {
        return given.Select([](const Handle<T>& giver) { return Handle<IResourceGiver>(giver); });
    }

    ModdableFloat _amount = ModdableFloat::Default();
    ModdableFloat _probability = ModdableFloat::One();
    Event<Handle<T>> _onGiven;
    Event<Handle<T>> _onFailed;
    Event<float> _onGivenAmount;
    Handle<ILevelSession> _levelSession;
};

} // namespace Quill::FW2
