#pragma once

#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

class ResourceAnimator;

/// Makes a daily reward's icons ready to burst out of its card and fly to their counter; content then starts them.
class ResourceBurstHandler final : public BaseBehaviour {
public:
    using IconCallback = Action<Handle<SceneObject>>;

    static void Describe(TypeBuilder<ResourceBurstHandler>& type);

    void OnResourceBurstStart(const IResourceBurstEventData& e);
    /// Flies as many icons as the burst's quantity.
    void SpawnFliers();
    void AssignStartAnimateValueListener(const Action<float>& callback);
    void AssignOnFirstResourceReach(const IconCallback& callback);
    void AssignOnLastResourceReach(const IconCallback& callback);
    /// Closes the popup when the last icon lands.
    void ClosePopUp(const IconCallback& callback);

private:
    void OnEnable() override;
    void OnDisable() override;

    void BindIcon(const IResourceBurstEventData& e);

    Event<> _onGemClaim;
    Event<> _onCoinClaim;
    Event<> _onTokenClaim;
    Handle<ResourceAnimator> _resourceAnimator;
    Handle<Transform> _originTransform;
    std::string _animatorKey;
    int _value = 0;
    Subscriptions _disposable;
};

} // namespace Quill::FW2
