/*
 * Applies a mutator's effect to a level session and undoes it when that session is disposed. The
 * base OnApply stores what it was given and subscribes to the disposal; the derived classes call
 * it first, then announce an appetizer limit, switch on a patron modifier or spawn items. Disposal
 * leads to the virtual OnRevert, which destroys the object. The limit and the item keys must be in
 * place before OnApply, which reads them once.
 */
#include "FW2/Core/Level/Modifiers/LevelMutationBehaviour.h"

#include "Engine/Reflection/Serialization.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Items/Preparation/ItemOrderPreparer.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Modifications/IModification.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelMutationBehaviour, BaseBehaviour);
QUILL_REGISTER(AppetizerLimitMutationBehaviour, LevelMutationBehaviour);
QUILL_REGISTER(PatronMutationBehaviour, LevelMutationBehaviour);
QUILL_REGISTER(TableContentMutationBehaviour, LevelMutationBehaviour);

void LevelMutationBehaviour::Describe(TypeBuilder<LevelMutationBehaviour>& /*type*/) {}

void LevelMutationBehaviour::OnApply(const Handle<IMutableLevelSession>& session,
                                     const Ref<ILevelSessionContext>& context,
                                     const Ref<ILevelMutatorDefinition>& mutator) {
    _activationContext = context;
    _session = session.As<LevelSession>();
    _mutator = mutator;
    // Ends the subscription of an earlier apply, so that the old session's disposal can no longer
    // revert this mutation. A session that is not a LevelSession gets no new one, and then only a
    // direct OnRevert ends the mutation.
    _onDispose.Dispose();
    if (const Handle<LevelSession> levelSession = session.As<LevelSession>()) {
        _onDispose = levelSession->OnDisposeAsObservable().Subscribe(this, &LevelMutationBehaviour::OnDispose);
    }
}

// Hands on the context and mutator that OnApply stored. The call is virtual, so a derived class
// does its own cleanup here.
void LevelMutationBehaviour::OnDispose(const Handle<ILevelSession>& session) {
    OnRevert(session, _activationContext, _mutator);
}

void LevelMutationBehaviour::OnRevert(const Handle<IMutableLevelSession>& /*session*/,
                                      const Ref<ILevelSessionContext>& /*context*/,
                                      const Ref<ILevelMutatorDefinition>& /*mutator*/) {
    // Destroy may not take effect at once, so the subscription is dropped first and a disposal in
    // between cannot revert again.
    _onDispose.Dispose();
    Destroy(GetObject());
}

void AppetizerLimitMutationBehaviour::Describe(TypeBuilder<AppetizerLimitMutationBehaviour>& type) {
    type.Field<&AppetizerLimitMutationBehaviour::_limitCount>("limitCount");
}

void AppetizerLimitMutationBehaviour::OnApply(const Handle<IMutableLevelSession>& session,
                                              const Ref<ILevelSessionContext>& context,
                                              const Ref<ILevelMutatorDefinition>& mutator) {
    LevelMutationBehaviour::OnApply(session, context, mutator);
    // The limit is only announced here; counting and refusing appetizers is left to whoever
    // listens. It is sent as it stands: -1 after AddLimit(-5), and 0 if nobody set it.
    OnLevelAppetizerLimitedEventData signal;
    signal.limitCount = _limitCount;
    GameSessionEventBroadcaster::Publish(signal);
}

void PatronMutationBehaviour::Describe(TypeBuilder<PatronMutationBehaviour>& type) {
    type.Field<&PatronMutationBehaviour::_patronModifier>("patronModifier");
}

void PatronMutationBehaviour::OnAwake() {
    // A modifier set in content wins over one found on the same object.
    if (!_patronModifier) {
        _patronModifier = GetComponent<PatronModifierBehaviour>();
    }
    if (_patronModifier) {
        _patronModifier->SetEnabled(false);
    }
}

void PatronMutationBehaviour::AddModifications(const std::vector<Ref<IPatronModification>>& modifications) {
    // Without a modifier the whole list is dropped, so unless content sets the field, this has to
    // be called after OnAwake.
    if (!_patronModifier) {
        return;
    }
    for (const Ref<IPatronModification>& modification : modifications) {
        if (modification) {
            _patronModifier->AddModification(DeepClone(modification));
        }
    }
}

Ref<IPatronModification> PatronMutationBehaviour::DeepClone(const Ref<IPatronModification>& modification) {
    if (!modification) {
        return nullptr;
    }
    // The type is written along with the fields, so that the reader can rebuild the concrete class
    // behind the interface. It comes back as a plain Object, hence the cast.
    return ReadJson<Ref<Object>>(WriteWithType(*modification)).Cast<IPatronModification>();
}

void PatronMutationBehaviour::OnApply(const Handle<IMutableLevelSession>& session,
                                      const Ref<ILevelSessionContext>& context,
                                      const Ref<ILevelMutatorDefinition>& mutator) {
    LevelMutationBehaviour::OnApply(session, context, mutator);
    if (_patronModifier) {
        // The session goes in before enabling, so that the modifier already has it when its enable
        // step runs.
        _patronModifier->SetSession(Session().As<ILevelSession>());
        _patronModifier->SetEnabled(true);
    }
}

void PatronMutationBehaviour::OnRevert(const Handle<IMutableLevelSession>& /*session*/,
                                       const Ref<ILevelSessionContext>& /*context*/,
                                       const Ref<ILevelMutatorDefinition>& /*mutator*/) {
    // OnApply in reverse: the modifications come off while the modifier is still enabled and still
    // has its session, and only then is it switched off and cut loose.
    if (_patronModifier) {
        _patronModifier->ClearAllModifications();
        _patronModifier->SetEnabled(false);
        _patronModifier->SetSession(nullptr);
    }
    // Its dispose subscription ends with the object.
    Destroy(GetObject());
}

void TableContentMutationBehaviour::Describe(TypeBuilder<TableContentMutationBehaviour>& type) {
    type.Field<&TableContentMutationBehaviour::_preparerKey>("preparerKey")
        .Field<&TableContentMutationBehaviour::_itemKeys>("itemKeys");
}

void TableContentMutationBehaviour::AddItemKeys(const std::vector<std::string>& itemKeys) {
    // Calls add up, and a key given twice stays in the list twice.
    _itemKeys.insert(_itemKeys.end(), itemKeys.begin(), itemKeys.end());
}

void TableContentMutationBehaviour::OnApply(const Handle<IMutableLevelSession>& session,
                                            const Ref<ILevelSessionContext>& context,
                                            const Ref<ILevelMutatorDefinition>& mutator) {
    LevelMutationBehaviour::OnApply(session, context, mutator);
    // The preparer is looked up by key in the game scene that owns this object. If there is no
    // controller, no such key, or the key belongs to something other than an ItemOrderPreparer,
    // nothing is spawned, yet the mutation stays applied until it is reverted.
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    Handle<IGameSceneBehaviour> behaviour;
    if (!controller || !controller->TryGetRegisteredGameSceneBehaviour(_preparerKey, behaviour)) {
        return;
    }
    if (const Handle<ItemOrderPreparer> preparer = behaviour.As<ItemOrderPreparer>()) {
        preparer->SpawnItems(_itemKeys);
    }
}

} // namespace Quill::FW2
