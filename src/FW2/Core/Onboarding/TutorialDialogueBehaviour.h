#pragma once

#include "Engine/Events/Subscription.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class CanvasSkeleton;
class SkeletonData;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class RuntimeAssetBinder;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// The box in which the guide speaks a line during a level's tutorial, with a caret when a tap goes on and an
/// ellipsis when the game must act first.
///
/// A line arrives on a later frame; a newer line cancels the one still on its way. The guide's figure is bound when
/// its data has loaded, and what it was asked to play before that plays then, in order.
class TutorialDialogueBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialDialogueBehaviour>& type);

    TutorialDialogueBehaviour();
    ~TutorialDialogueBehaviour() override;

    void SetDialogue(const LocalizedString& line);
    void ToggleCaret();
    void ToggleEllipsis();
    void HideIndicator();
    /// An empty name hides the guide.
    void SetAnimation(const std::string& animationName);
    void OnBind(const Handle<RuntimeAssetBinder>& binder, const Handle<Object>& target,
                const Handle<SkeletonData>& skeletonData);
    /// Content calls it when the box has appeared.
    void OnShow();

    Observable<Handle<TutorialDialogueBehaviour>> OnShowAsObservable() const { return _onShow; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void PlayAnimation(const std::string& animationName);

    Handle<Text> _contentContainer;
    Handle<SceneObject> _caret;
    Handle<SceneObject> _ellipsis;
    Event<Handle<TutorialDialogueBehaviour>> _onShow;
    Handle<CanvasSkeleton> _veskaGraphic;
    std::vector<std::string> _deferredAnimations;
    Subscription _dialogueHandle;
};

} // namespace Quill::FW2
