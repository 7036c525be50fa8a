/*
 * Runs the tutorial's speech box: its text, the indicator under it and the animated guide. Text
 * and figure both arrive asynchronously, so SetDialogue blanks the box and fills it from a
 * callback, while SetAnimation queues names until OnBind supplies the graphic. Once that is bound,
 * requests play directly.
 */
#include "FW2/Core/Onboarding/TutorialDialogueBehaviour.h"

#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/AssetManagement/RuntimeAssetBinder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialDialogueBehaviour, BaseBehaviour);

void TutorialDialogueBehaviour::Describe(TypeBuilder<TutorialDialogueBehaviour>& type) {
    type.Field<&TutorialDialogueBehaviour::_contentContainer>("contentContainer")
        .Field<&TutorialDialogueBehaviour::_caret>("caret")
        .Field<&TutorialDialogueBehaviour::_ellipsis>("ellipsis")
        .Field<&TutorialDialogueBehaviour::_onShow>("onShow")
        .Method<&TutorialDialogueBehaviour::OnBind>("OnBind")
        .Method<&TutorialDialogueBehaviour::OnShow>("OnShow");
}

// Defined here, where the engine types that the header only declares forward are complete.
TutorialDialogueBehaviour::TutorialDialogueBehaviour() = default;
TutorialDialogueBehaviour::~TutorialDialogueBehaviour() = default;

void TutorialDialogueBehaviour::OnFirstFrame() {
    // The box starts hidden, and nothing in this class shows it again; OnShow only reports that it
    // has appeared.
    SetShown(GetObject(), false);
}

void TutorialDialogueBehaviour::OnDestroy() {
    _dialogueHandle.Dispose();
}

void TutorialDialogueBehaviour::SetDialogue(const LocalizedString& line) {
    _dialogueHandle.Dispose();
    // The box may show before the line has loaded: it shows no words until then, rather than the line before, which a
    // player would take for a line to read again.
    if (_contentContainer) {
        _contentContainer->SetText("");
    }
    _dialogueHandle = line.LoadAsync(this, [this](const std::string& text) {
        // Checked again because the text component may be gone by the time the line arrives.
        if (_contentContainer) {
            _contentContainer->SetText(text);
        }
    });
}

void TutorialDialogueBehaviour::ToggleCaret() {
    // Each toggle hides the other indicator, so caret and ellipsis are not shown together.
    SetShown(_ellipsis, false);
    SetShown(_caret, true);
}

void TutorialDialogueBehaviour::ToggleEllipsis() {
    SetShown(_caret, false);
    SetShown(_ellipsis, true);
}

void TutorialDialogueBehaviour::HideIndicator() {
    SetShown(_caret, false);
    SetShown(_ellipsis, false);
}

void TutorialDialogueBehaviour::SetAnimation(const std::string& animationName) {
    if (!_veskaGraphic) {
        _deferredAnimations.push_back(animationName);
        return;
    }
    PlayAnimation(animationName);
}

void TutorialDialogueBehaviour::PlayAnimation(const std::string& animationName) {
    if (animationName.empty()) {
        SetShown(_veskaGraphic, false);
        return;
    }
    SetShown(_veskaGraphic, true);
    _veskaGraphic->SetAnimationName(animationName);
}

void TutorialDialogueBehaviour::OnBind(const Handle<RuntimeAssetBinder>& /*binder*/, const Handle<Object>& target,
                                       const Handle<SkeletonData>& /*skeletonData*/) {
    const Handle<CanvasSkeleton> graphic = target.As<CanvasSkeleton>();
    if (!graphic) {
        return;
    }
    // Set before the queue is played, so a request made during playback goes straight to the
    // graphic. With "wave" and then an empty name queued, the guide is shown waving and then
    // hidden.
    _veskaGraphic = graphic;
    // Taken out first, since playing one may ask for another.
    const std::vector<std::string> deferred = std::exchange(_deferredAnimations, {});
    for (const std::string& animationName : deferred) {
        PlayAnimation(animationName);
    }
}

void TutorialDialogueBehaviour::OnShow() {
    _onShow.Raise(this);
}

} // namespace Quill::FW2
