/*
 * Looks up the scene's controller on the first frame and has the subclass find its roles, at once
 * if the scene is already initialised and otherwise when the controller reports it. Lookups by
 * identifier then go through the controller kept here.
 */
#include "Vellum/Core/StationFixture.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::Vellum {

QUILL_REGISTER(StationFixture, BaseBehaviour);

void StationFixture::Describe(TypeBuilder<StationFixture>& type) {
    type.Field<&StationFixture::_preparerKey>("preparerKey");
}

void StationFixture::OnFirstFrame() {
    _controller = GameSceneUtility::GetOwningGameSceneController(*this);
    if (!_controller) {
        return;
    }
    if (_controller->IsInitialized()) {
        FindRoles();
        return;
    }
    _controller->OnInitializedAsObservable().Subscribe(this, &StationFixture::FindRoles);
}

Handle<Object> StationFixture::FindRegistered(std::string_view identifier) const {
    Handle<IGameSceneBehaviour> behaviour;
    // Without a controller or an identifier the result is an empty handle.
    if (_controller && !identifier.empty()) {
        _controller->TryGetRegisteredGameSceneBehaviour(identifier, behaviour);
    }
    return behaviour;
}

} // namespace Quill::Vellum
