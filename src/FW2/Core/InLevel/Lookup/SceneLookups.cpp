/*
 * Small components that content calls with one object and that answer through an event with a
 * related one. Each lookup written out here follows links from its input, converts the result to
 * the wanted interface and raises `_onGet` only if something was found. A failed lookup is silent,
 * so content that waits for the event must cope with getting no answer. The visitor lookups at the
 * end take their behaviour from templates in the header, and only their registration and empty
 * descriptions are here.
 */
#include "FW2/Core/InLevel/Lookup/SceneLookups.h"

#include "Engine/Core/Errors.h"
#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/PestView.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/IPest.h"
#include "FW2/Core/Widgets/Graphics/RendererSilhouetteEffect.h"
#include "Vellum/Core/Orders/ItemCandidacyMapper.h"
#include "Vellum/Core/Touch/TouchableBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetItemMapFromGameScene, BaseBehaviour);
QUILL_REGISTER(GetPatronFromAbility, BaseBehaviour);
QUILL_REGISTER(GetSessionFromDecorationBonus, BaseBehaviour);
QUILL_REGISTER(GetTouchableFromPayment, BaseBehaviour);
namespace {
using PatronSilhouetteGetter = GetRendererSilhouetteEffectFromVisitor<IPatron, PatronBehaviour>;
using PestSilhouetteGetter = GetRendererSilhouetteEffectFromVisitor<IPest, PestBehaviour>;
} // namespace

// The aliases are needed because the comma between two template arguments would split the macro's
// argument in two. The touchable getters below have one template argument, so they are written in
// place.
QUILL_REGISTER(GetRendererSilhouetteEffectFromPatron, PatronSilhouetteGetter);
QUILL_REGISTER(GetRendererSilhouetteEffectFromPest, PestSilhouetteGetter);
QUILL_REGISTER(GetTouchableFromPatron, GetTouchableFromVisitor<IPatron>);
QUILL_REGISTER(GetTouchableFromPest, GetTouchableFromVisitor<IPest>);

void GetItemMapFromGameScene::Describe(TypeBuilder<GetItemMapFromGameScene>& type) {
    type.Field<&GetItemMapFromGameScene::_onGet>("onGet").Method<&GetItemMapFromGameScene::GetItemMap>("GetItemMap");
}

// Looks the map up by its key among the registered scene behaviours and raises the event at most
// once per call.
void GetItemMapFromGameScene::GetItemMap() {
    Handle<IGameSceneBehaviour> registered;
    try {
        registered = GetGameSceneBehaviour("map_item");
    } catch (const KeyNotFoundError&) {
        // A scene with no behaviour under this key is an accepted case and ends the call quietly.
        // Other kinds of exception still reach the caller.
        return;
    }
    // The key alone doesn't prove the type, so a behaviour of another type is dropped here without
    // an event.
    if (const Handle<ItemCandidacyMapper> map = registered.As<ItemCandidacyMapper>()) {
        _onGet.Raise(map);
    }
}

void GetPatronFromAbility::Describe(TypeBuilder<GetPatronFromAbility>& type) {
    using Self = GetPatronFromAbility;
    // Both overloads share one name in content. The casts pick each of them, since a bare member
    // pointer would be ambiguous.
    type.Field<&Self::_onGet>("onGet")
        .Method<static_cast<void (Self::*)(const Handle<IAbility>&)>(&Self::GetPatron)>("GetPatron")
        .Method<static_cast<void (Self::*)(const Handle<IAbilityUser>&)>(&Self::GetPatron)>("GetPatron");
}

void GetPatronFromAbility::GetPatron(const Handle<IAbility>& ability) {
    if (ability) {
        GetPatron(ability->AbilityUser());
    }
}

// The ability overload ends here too, so this conversion is the single place that decides whether
// a user counts as a patron. Any other kind of user raises nothing.
void GetPatronFromAbility::GetPatron(const Handle<IAbilityUser>& abilityUser) {
    if (const Handle<IPatron> patron = abilityUser.As<IPatron>()) {
        _onGet.Raise(patron);
    }
}

void GetSessionFromDecorationBonus::Describe(TypeBuilder<GetSessionFromDecorationBonus>& type) {
    type.Field<&GetSessionFromDecorationBonus::_onGet>("onGet").Method<&GetSessionFromDecorationBonus::GetSession>(
        "GetSession");
}

void GetSessionFromDecorationBonus::GetSession(const Handle<DecorationBonusBehaviour>& decorationBonus) {
    if (!decorationBonus) {
        return;
    }
    // A bonus that has no session yet gives no event, and nothing here tries again later; content
    // has to call once more.
    if (const Handle<IModdableLevelSession> session = decorationBonus->Session()) {
        _onGet.Raise(session);
    }
}

void GetTouchableFromPayment::Describe(TypeBuilder<GetTouchableFromPayment>& type) {
    using Self = GetTouchableFromPayment;
    type.Field<&Self::_onGet>("onGet")
        .Field<&Self::_onGetAsBehaviour>("onGetAsBehaviour")
        .Method<&Self::GetTouchable>("GetTouchable");
}

// Finds the touchable among the components beside the payment handler and offers it in two forms:
// as the interface, and as the concrete behaviour for content that needs that type. The two events
// are independent, so either may be wired without the other.
void GetTouchableFromPayment::GetTouchable(const Handle<PaymentHandler>& paymentHandler) {
    const Handle<ITouchable> touchable = paymentHandler ? paymentHandler->GetComponent<ITouchable>() : nullptr;
    if (!touchable) {
        return;
    }
    if (_onGet.IsWired()) {
        _onGet.Raise(touchable);
    }
    const Handle<TouchableBehaviour> behaviour = touchable.As<TouchableBehaviour>();
    // A touchable that isn't a `TouchableBehaviour` has been given to `_onGet` above but goes no
    // further.
    if (behaviour && _onGetAsBehaviour.IsWired()) {
        _onGetAsBehaviour.Raise(behaviour);
    }
}

// Empty on purpose, as are the three below: `Get`, `GetAndCache` and `Cache` are described by the
// template that each class is registered with as its base.
void GetRendererSilhouetteEffectFromPatron::Describe(TypeBuilder<GetRendererSilhouetteEffectFromPatron>& /*type*/) {}

void GetRendererSilhouetteEffectFromPest::Describe(TypeBuilder<GetRendererSilhouetteEffectFromPest>& /*type*/) {}

void GetTouchableFromPatron::Describe(TypeBuilder<GetTouchableFromPatron>& /*type*/) {}

void GetTouchableFromPest::Describe(TypeBuilder<GetTouchableFromPest>& /*type*/) {}

} // namespace Quill::FW2
