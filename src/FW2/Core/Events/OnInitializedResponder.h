#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

/// Acts whenever a kernel component reports initialised. It listens from its first frame on, and does not hear of an
/// earlier report.
template <class T>
class OnInitializedResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnInitializedResponder>& type) { type.template Base<BaseBehaviour>(); }

protected:
    virtual Handle<T> GetTarget() const = 0;
    virtual void OnInitialized(const Handle<T>& target) = 0;

    void OnFirstFrame() override {
        if (const Handle<T> target = GetTarget()) {
            target->OnInitializedAsObservable().Subscribe(this, &OnInitializedResponder::OnInitialized);
        }
    }
};

/// Acts when its own scene is initialised.
class OnInitializedGameSceneControllerResponder : public OnInitializedResponder<GameSceneController> {
protected:
    Handle<GameSceneController> GetTarget() const override {
        return GameSceneUtility::GetOwningGameSceneController(*this);
    }
};

} // namespace Quill::FW2
