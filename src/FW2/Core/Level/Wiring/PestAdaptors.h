#pragma once

#include "FW2/Core/Config/Pests/PestAttribute.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/IPest.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

#include <vector>

namespace Quill::FW2 {

class BonusFameViewController;
class FameGiverBehaviour;
class IAbility;
class IAbilityUser;
class PestBehaviour;
class PestView;

/// Hands on one thing that it finds from what a bound event gives it, and nothing when there is nothing.
template <class T>
class HandOnBehaviourOf : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<HandOnBehaviourOf>& type) {
        type.template Base<BaseBehaviour>().template Field<&HandOnBehaviourOf::_onGet>("onGet");
    }

    Observable<Handle<T>> OnGetAsObservable() const { return _onGet; }

protected:
    void Raise(const Handle<T>& found) const {
        if (found) {
            _onGet.Raise(found);
        }
    }

private:
    Event<Handle<T>> _onGet;
};

/// The patron that a stalker follows.
class GetPatronFromStalker final : public HandOnBehaviourOf<IPatron> {
public:
    static void Describe(TypeBuilder<GetPatronFromStalker>& type);
    void GetPatron(const Handle<IPatronStalker>& stalker);
};

/// The slot at which a stalker waits.
class GetVisitorSlotFromStalker final : public HandOnBehaviourOf<IVisitorSlot> {
public:
    static void Describe(TypeBuilder<GetVisitorSlotFromStalker>& type);
    void GetSlot(const Handle<IPatronStalker>& stalker);
};

/// The session of a pest's level.
class GetSessionFromPest final : public HandOnBehaviourOf<ILevelSession> {
public:
    static void Describe(TypeBuilder<GetSessionFromPest>& type);
    void GetSession(const Handle<IPest>& pest);
};

/// The queue in which a pest waits.
class GetVisitorQueueFromPest final : public HandOnBehaviourOf<IVisitorQueue> {
public:
    static void Describe(TypeBuilder<GetVisitorQueueFromPest>& type);
    void GetQueue(const Handle<IPest>& pest);
};

/// The slot of a pest, or the counter beside which its slot stands.
class GetVisitorSlotFromPest final : public HandOnBehaviourOf<IVisitorSlot> {
public:
    static void Describe(TypeBuilder<GetVisitorSlotFromPest>& type);
    void GetSlot(const Handle<IPest>& pest);

private:
    bool _mainSlotIfAuxiliary = false;
};

/// Hands on a pest that it finds, and the same pest again as the game's pest when it is one.
class PestGetterBehaviour : public HandOnBehaviourOf<IPest> {
public:
    static void Describe(TypeBuilder<PestGetterBehaviour>& type);
    Observable<Handle<PestBehaviour>> OnGetAsBehaviourAsObservable() const { return _onGetAsBehaviour; }

protected:
    void Raise(const Handle<IPest>& pest) const;

private:
    Event<Handle<PestBehaviour>> _onGetAsBehaviour;
};

/// The pest that a view shows.
class GetPestFromView final : public PestGetterBehaviour {
public:
    static void Describe(TypeBuilder<GetPestFromView>& type);
    void GetPest(const Handle<PestView>& pestView);
};

/// The pest that uses an ability.
class GetPestFromAbility final : public PestGetterBehaviour {
public:
    static void Describe(TypeBuilder<GetPestFromAbility>& type);
    void GetPest(const Handle<IAbility>& ability);
    void GetPest(const Handle<IAbilityUser>& abilityUser);
};

/// Shows the fame that a pest is worth on the bonus badge of the counter at which it stands, while it stands there.
class TriggerPestFameBonusFromVisitorSlot final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerPestFameBonusFromVisitorSlot>& type);

    /// Leaves the badge of the slot before. Only a counter with a fame badge takes the pest's fame.
    void OnSlotAssigned(const Handle<IVisitorSlot>& visitorSlot);
    void OnSlotDetached();

    Handle<FW2::BonusFameViewController> BonusFameViewController() const { return _bonusFameViewController; }

private:
    Handle<FameGiverBehaviour> _fameGiver;
    Handle<FW2::BonusFameViewController> _bonusFameViewController;
};

/// Hands on one attribute of a pest's config: the one named, or else the first of its kind.
class PestAttributeGetter : public virtual Object {
public:
    virtual void GetAttribute(const Handle<IPest>& pest) = 0;
};

template <class TAttribute>
class PestAttributeGetterOf : public PestAttributeGetter {
public:
    static void Describe(TypeBuilder<PestAttributeGetterOf>& type) {
        type.template Field<&PestAttributeGetterOf::_attributeIdentifier>("attributeIdentifier")
            .template Field<&PestAttributeGetterOf::_onGetAttribute>("onGetAttribute");
    }

    void GetAttribute(const Handle<IPest>& pest) override {
        const Ref<TAttribute> attribute = FindAttribute(pest);
        if (attribute) {
            _onGetAttribute.Raise(attribute);
            OnGotAttribute(attribute);
        }
    }

    Observable<Ref<TAttribute>> OnGetAttributeAsObservable() const { return _onGetAttribute; }

protected:
    virtual void OnGotAttribute(const Ref<TAttribute>& /*attribute*/) {}

private:
    Ref<TAttribute> FindAttribute(const Handle<IPest>& pest) const {
        const Ref<PestConfig> config = pest ? pest->Config() : nullptr;
        if (!config) {
            return nullptr;
        }
        if (const Ref<PestAttributeIdentifier> identifier = _attributeIdentifier.Config()) {
            if (const Ref<TAttribute> named = config->template GetAttribute<TAttribute>(identifier)) {
                return named;
            }
        }
        return config->template GetAttribute<TAttribute>();
    }

    DataConfigWrapper<PestAttributeIdentifier> _attributeIdentifier;
    Event<Ref<TAttribute>> _onGetAttribute;
};

/// The same, and then the attribute's number.
template <class TAttribute, class TAttributeValue>
class PestAttributeValueGetterOf : public PestAttributeGetterOf<TAttribute> {
public:
    static void Describe(TypeBuilder<PestAttributeValueGetterOf>& type) {
        type.template Base<PestAttributeGetterOf<TAttribute>>()
            .template Field<&PestAttributeValueGetterOf::_onGetAttributeValue>("onGetAttributeValue");
    }

    Observable<TAttributeValue> OnGetAttributeValueAsObservable() const { return _onGetAttributeValue; }

protected:
    void OnGotAttribute(const Ref<TAttribute>& attribute) override { _onGetAttributeValue.Raise(attribute->Value()); }

private:
    Event<TAttributeValue> _onGetAttributeValue;
};

template <class T>
using IntPestAttributeGetter = PestAttributeValueGetterOf<T, int>;
template <class T>
using FloatPestAttributeGetter = PestAttributeValueGetterOf<T, float>;
template <class T>
using CountAttributeGetter = IntPestAttributeGetter<T>;
template <class T>
using TimeAttributeGetter = FloatPestAttributeGetter<T>;

/// How many hits a pest takes.
class HitCountAttributeGetter final : public CountAttributeGetter<PestConfig::HitCountAttribute> {
public:
    static void Describe(TypeBuilder<HitCountAttributeGetter>& type) {
        type.Base<CountAttributeGetter<PestConfig::HitCountAttribute>>();
    }
};

/// How long a pest's doing lasts, in seconds.
class DurationAttributeGetter final : public TimeAttributeGetter<PestConfig::DurationAttribute> {
public:
    static void Describe(TypeBuilder<DurationAttributeGetter>& type) {
        type.Base<TimeAttributeGetter<PestConfig::DurationAttribute>>();
    }
};

/// A pest's share of something.
class PercentAttributeGetter final : public FloatPestAttributeGetter<PestConfig::PercentAttribute> {
public:
    static void Describe(TypeBuilder<PercentAttributeGetter>& type) {
        type.Base<FloatPestAttributeGetter<PestConfig::PercentAttribute>>();
    }
};

/// Runs its attribute getters on a pest, in order.
class GetAttributesFromPest final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetAttributesFromPest>& type);
    void GetAttributes(const Handle<IPest>& pest);

    const std::vector<Ref<PestAttributeGetter>>& AttributeGetters() const { return _attributeGetters; }

private:
    std::vector<Ref<PestAttributeGetter>> _attributeGetters;
};

} // namespace Quill::FW2
