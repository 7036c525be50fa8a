#pragma once

#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Tells content whether a level's timeline holds a tutorial.
class InvokeOnSessionHasTutorial final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InvokeOnSessionHasTutorial>& type);

    void OnSessionGet(const Handle<ILevelSession>& session) const;

private:
    Event<Handle<ILevelSession>> _onSuccess;
    Event<Handle<ILevelSession>> _onFailure;
};

/// Tells content when a level's tutorial starts and ends, while it is enabled.
class InvokeOnTutorialStateChanged final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InvokeOnTutorialStateChanged>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _tutorialDisposables.Clear(); }

    Event<Ref<ITutorialStartedEventData>> _onStarted;
    Event<Ref<ITutorialEndedEventData>> _onEnded;
    Subscriptions _tutorialDisposables;
};

} // namespace Quill::FW2
