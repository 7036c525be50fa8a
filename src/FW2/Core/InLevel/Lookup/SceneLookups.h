#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

namespace Quill::Vellum {
class ItemCandidacyMapper;
class ITouchable;
class TouchableBehaviour;
} // namespace Quill::Vellum

namespace Quill::FW2 {

class DecorationBonusBehaviour;
class IAbility;
class IAbilityUser;
class PaymentHandler;
class RendererSilhouetteEffect;

/// Hands content the level's map of which items can serve which orders.
class GetItemMapFromGameScene final : public BaseBehaviour, public virtual IGameSceneBehaviour {
public:
    static void Describe(TypeBuilder<GetItemMapFromGameScene>& type);

    void GetItemMap();

private:
    Event<Handle<Vellum::ItemCandidacyMapper>> _onGet;
};

/// Hands content the patron that an ability, such as a perk, belongs to.
class GetPatronFromAbility final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetPatronFromAbility>& type);

    void GetPatron(const Handle<IAbility>& ability);
    /// Only a patron.
    void GetPatron(const Handle<IAbilityUser>& abilityUser);

private:
    Event<Handle<IPatron>> _onGet;
};

/// Hands content the level session that a decoration's bonus applies to.
class GetSessionFromDecorationBonus final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetSessionFromDecorationBonus>& type);

    void GetSession(const Handle<DecorationBonusBehaviour>& decorationBonus);

private:
    Event<Handle<IModdableLevelSession>> _onGet;
};

/// Hands content what a payment's coins are tapped through.
class GetTouchableFromPayment final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetTouchableFromPayment>& type);

    void GetTouchable(const Handle<PaymentHandler>& paymentHandler);

private:
    Event<Handle<Vellum::ITouchable>> _onGet;
    Event<Handle<Vellum::TouchableBehaviour>> _onGetAsBehaviour;
};

/// The silhouette effect on a visitor's figure, which may still be loading: the request is then answered when the
/// figure arrives.
template <class TVisitor, class TBehaviour>
class GetRendererSilhouetteEffectFromVisitor : public ComponentGetter<RendererSilhouetteEffect> {
public:
    static void Describe(TypeBuilder<GetRendererSilhouetteEffectFromVisitor>& type) {
        using Self = GetRendererSilhouetteEffectFromVisitor;
        using Base = ComponentGetter<RendererSilhouetteEffect>;
        type.template Base<Base>()
            .template Method<static_cast<void (Self::*)(const Handle<TVisitor>&)>(&Self::Get)>("Get")
            .template Method<static_cast<void (Self::*)(const Handle<TVisitor>&)>(&Self::GetAndCache)>("GetAndCache")
            .template Method<static_cast<void (Self::*)(const Handle<TVisitor>&)>(&Self::Cache)>("Cache");
    }

    using ComponentGetter<RendererSilhouetteEffect>::Get;
    using ComponentGetter<RendererSilhouetteEffect>::GetAndCache;
    using ComponentGetter<RendererSilhouetteEffect>::Cache;

    virtual void Get(const Handle<TVisitor>& visitor) { OnView(visitor, &Self::RunGet); }
    virtual void GetAndCache(const Handle<TVisitor>& visitor) { OnView(visitor, &Self::RunGetAndCache); }
    virtual void Cache(const Handle<TVisitor>& visitor) { OnView(visitor, &Self::RunCache); }

private:
    using Self = GetRendererSilhouetteEffectFromVisitor;
    using Operation = void (Self::*)(const Handle<Component>&);

    void RunGet(const Handle<Component>& view) { ComponentGetter<RendererSilhouetteEffect>::Get(view); }
    void RunGetAndCache(const Handle<Component>& view) { ComponentGetter<RendererSilhouetteEffect>::GetAndCache(view); }
    void RunCache(const Handle<Component>& view) { ComponentGetter<RendererSilhouetteEffect>::Cache(view); }

    void OnView(const Handle<TVisitor>& visitor, Operation operation) {
        const Handle<TBehaviour> behaviour = visitor.template As<TBehaviour>();
        if (!behaviour) {
            return;
        }
        if (behaviour->View()) {
            (this->*operation)(behaviour->View());
            return;
        }
        // Not kept: it ends with this component, and a figure is assigned once.
        visitor->OnViewAssignedAsObservable().First().Subscribe(
            this, [this, operation](const Handle<TVisitor>& assigned) { OnView(assigned, operation); });
    }
};

/// The silhouette effect on a patron's figure.
class GetRendererSilhouetteEffectFromPatron final
    : public GetRendererSilhouetteEffectFromVisitor<IPatron, PatronBehaviour> {
public:
    static void Describe(TypeBuilder<GetRendererSilhouetteEffectFromPatron>& type);
};

/// The silhouette effect on a pest's figure.
class GetRendererSilhouetteEffectFromPest final : public GetRendererSilhouetteEffectFromVisitor<IPest, PestBehaviour> {
public:
    static void Describe(TypeBuilder<GetRendererSilhouetteEffectFromPest>& type);
};

/// What a visitor is tapped through.
template <class TVisitor>
class GetTouchableFromVisitor : public ComponentGetter<Vellum::ITouchable, Vellum::TouchableBehaviour> {
public:
    using Base = ComponentGetter<Vellum::ITouchable, Vellum::TouchableBehaviour>;

    static void Describe(TypeBuilder<GetTouchableFromVisitor>& type) {
        using Self = GetTouchableFromVisitor;
        type.template Base<Base>()
            .template Method<static_cast<void (Self::*)(const Handle<TVisitor>&)>(&Self::Get)>("Get")
            .template Method<static_cast<void (Self::*)(const Handle<TVisitor>&)>(&Self::GetAndCache)>("GetAndCache")
            .template Method<static_cast<void (Self::*)(const Handle<TVisitor>&)>(&Self::Cache)>("Cache");
    }

    using Base::Cache;
    using Base::Get;
    using Base::GetAndCache;

    void Get(const Handle<TVisitor>& visitor) { Base::Get(visitor.template As<Component>()); }
    void GetAndCache(const Handle<TVisitor>& visitor) { Base::GetAndCache(visitor.template As<Component>()); }
    void Cache(const Handle<TVisitor>& visitor) { Base::Cache(visitor.template As<Component>()); }
};

/// What a patron is tapped through.
class GetTouchableFromPatron final : public GetTouchableFromVisitor<IPatron> {
public:
    static void Describe(TypeBuilder<GetTouchableFromPatron>& type);
};

/// What a pest is tapped through.
class GetTouchableFromPest final : public GetTouchableFromVisitor<IPest> {
public:
    static void Describe(TypeBuilder<GetTouchableFromPest>& type);
};

} // namespace Quill::FW2
