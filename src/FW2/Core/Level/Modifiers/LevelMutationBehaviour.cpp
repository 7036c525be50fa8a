#include "FW2/Core/Level/Modifiers/LevelMutationBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Events/LevelSignals.h"
#include "FW2/Core/Items/Preparation/ItemOrderPreparer.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelMutationBehaviour, BaseBehaviour);
QUILL_REGISTER(AppetizerLimitMutationBehaviour, LevelMutationBehaviour);
QUILL_REGISTER(TableContentMutationBehaviour, LevelMutationBehaviour);

void LevelMutationBehaviour::Describe(TypeBuilder<LevelMutationBehaviour>& /*type*/) {}

void LevelMutationBehaviour::OnApply(const Handle<IMutableLevelSession>& session,
                                     const Ref<ILevelSessionContext>& context,
                                     const Ref<ILevelMutatorDefinition>& mutator) {
    _activationContext = context;
    _session = session.As<LevelSession>();
    _mutator = mutator;
    _onDispose.Dispose();
    if (const Handle<LevelSession> levelSession = session.As<LevelSession>()) {
        _onDispose = levelSession->OnDisposeAsObservable().Subscribe(this, &LevelMutationBehaviour::OnDispose);
    }
}

void LevelMutationBehaviour::OnDispose(const Handle<ILevelSession>& session) {
    OnRevert(session, _activationContext, _mutator);
}

void LevelMutationBehaviour::OnRevert(const Handle<IMutableLevelSession>& /*session*/,
                                      const Ref<ILevelSessionContext>& /*context*/,
                                      const Ref<ILevelMutatorDefinition>& /*mutator*/) {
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
    OnLevelAppetizerLimitedEventData signal;
    signal.limitCount = _limitCount;
    GameSessionEventBroadcaster::Publish(signal);
}

void TableContentMutationBehaviour::Describe(TypeBuilder<TableContentMutationBehaviour>& type) {
    type.Field<&TableContentMutationBehaviour::_preparerKey>("preparerKey")
        .Field<&TableContentMutationBehaviour::_itemKeys>("itemKeys");
}

void TableContentMutationBehaviour::AddItemKeys(const std::vector<std::string>& itemKeys) {
    _itemKeys.insert(_itemKeys.end(), itemKeys.begin(), itemKeys.end());
}

void TableContentMutationBehaviour::OnApply(const Handle<IMutableLevelSession>& session,
                                            const Ref<ILevelSessionContext>& context,
                                            const Ref<ILevelMutatorDefinition>& mutator) {
    LevelMutationBehaviour::OnApply(session, context, mutator);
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
