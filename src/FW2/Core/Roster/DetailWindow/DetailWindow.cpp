/*
 * Builds the portrait inside a character's detail window, sizes it, fills the text and closes the
 * window. A portrait load ends in either a patron or a worker handle, and DestroyPortrait clears
 * both. Worker figures also pass through the fitting code, which keeps a measured scale in a
 * shared field so that later figures skip the measuring. Closing starts with the click handler and
 * ends in CloseWindow, which leaves through a navigation stack if there is one and otherwise
 * through the root.
 */
#include "FW2/Core/Roster/DetailWindow/DetailWindow.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Roster/DetailWindow/CharacterSkinSelectionController.h"
#include "FW2/Core/Roster/DetailWindow/DetailWindowRoot.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"
#include "Trellis/Utilities/LayerExtensions.h"

#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(DetailWindow, AdditiveCanvasView);

namespace {

constexpr float Unbounded = std::numeric_limits<float>::max();
constexpr int WorkerPortraitOrderInLayer = 6;

/// The scale that fits `content` units of a drawing of scale `scale` into `available`: the largest value when one of
/// them gives nothing to measure.
float FitTerm(float available, float scale, float content) {
    // An axis that can't be measured yields the largest float, so std::min in WorkerFit lets the
    // other axis decide.
    if (available <= 0.0f || scale <= 0.0f || content <= 0.0f) {
        return Unbounded;
    }
    const float term = available / (scale * content);
    // Dividing by a very small product can overflow to infinity, and the cap keeps the result
    // finite.
    return term > Unbounded ? Unbounded : term;
}

/// A fit outside what a worker's figure can sensibly take is replaced by the usual one.
float ClampFit(float fit) {
    // Both limits are themselves accepted: 50 and 5000 pass unchanged, while 40 becomes 319.2.
    // Unbounded arrives here when neither axis could be measured, and it takes the fallback too.
    if (fit < 50.0f || fit > 5000.0f || fit == Unbounded) {
        return DetailWindow::FallbackWorkerFitScale;
    }
    return fit;
}

} // namespace

DetailWindow::DetailWindow() = default;
DetailWindow::~DetailWindow() = default;

void DetailWindow::Describe(TypeBuilder<DetailWindow>& type) {
    using Self = DetailWindow;
    type.Field<&Self::_root>("root")
        .Field<&Self::_detailWindowkey>("detailWindowkey")
        .Field<&Self::_nameKey>("nameKey")
        .Field<&Self::_descriptionKey>("descriptionKey")
        .Field<&Self::_acquisitionHint>("acquisitionHint")
        .Field<&Self::_spineRoot>("spineRoot")
        .Field<&Self::_nameLocalizedStringObject>("nameLocalizedStringObject")
        .Field<&Self::_descriptionLocalizedStringObject>("descriptionLocalizedStringObject")
        .Field<&Self::_acquisitionHintStringObject>("acquisitionHintStringObject")
        .Field<&Self::_customizationComponentsGroup>("customizationComponentsGroup")
        .Field<&Self::_characterSkinSelectionController>("characterSkinSelectionController")
        .Field<&Self::_fadeOutPlayer>("fadeOutPlayer")
        .Field<&Self::_scaleDownPlayer>("scaleDownPlayer")
        .Field<&Self::_workerFitScale>("workerFitScale")
        .Method<&Self::OnCloseButtonClicked>("OnCloseButtonClicked")
        .Method<&Self::OnScaleDownComplete>("OnScaleDownComplete")
        .Method<&Self::OnAssetsAwaitedEnabled>("OnAssetsAwaitedEnabled")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::CloseWindow>("CloseWindow");
}

// Completes without suspending, so DetailWindowRoot, which awaits it before activating the window,
// goes straight on unless a derived window overrides it.
Task<> DetailWindow::Initialize(std::string /*characterKey*/, Handle<PatronWorkerGameDataProvider> /*gameDataProvider*/,
                                std::string /*detailWindowKey*/, bool /*disableCustomization*/) {
    co_return;
}

void DetailWindow::InitializeSkinSelection(const Ref<FW2::PatronDefinition>& patronDefinition) {
    if (_characterSkinSelectionController) {
        _characterSkinSelectionController->Initialize(patronDefinition, this);
    }
}

void DetailWindow::InitializeSkinSelection(const Ref<FW2::WorkerDefinition>& workerDefinition) {
    if (_characterSkinSelectionController) {
        _characterSkinSelectionController->Initialize(workerDefinition, this);
    }
}

// The key is stored even when no text object is set, so Name() reports it either way.
void DetailWindow::SetName(const LocalizedString& name) {
    _nameKey = name;
    if (_nameLocalizedStringObject) {
        _nameLocalizedStringObject->SetStringReference(name);
    }
}

void DetailWindow::SetDescription(const LocalizedString& desc) {
    _descriptionKey = desc;
    if (_descriptionLocalizedStringObject) {
        _descriptionLocalizedStringObject->SetStringReference(desc);
    }
}

void DetailWindow::SetHint(const LocalizedString& hint, bool showHint) {
    _acquisitionHint = hint;
    if (_acquisitionHintStringObject) {
        _acquisitionHintStringObject->SetStringReference(hint);
        _acquisitionHintStringObject->GetObject()->SetActive(showHint);
    }
    if (_customizationComponentsGroup) {
        _customizationComponentsGroup->SetActive(!showHint);
    }
}

// Removes the old figure first, then loads the new one and sorts it into the patron or worker
// handle. A figure with neither view stays under the parent but is held by no handle, so
// DestroyPortrait won't remove it.
Task<> DetailWindow::InstantiatePortrait(AssetReference spinePrefabRef, bool /*showAfterAwaiter*/) {
    DestroyPortrait();
    // Counted before the reference is checked, so a call with an unset reference also outdates a
    // load still under way. If load 1 finishes after load 2 was requested, it compares 1 with 2
    // and destroys its own figure.
    const int request = ++_portraitRequest;
    if (!spinePrefabRef.IsSet()) {
        co_return;
    }
    const Handle<SceneObject> instance = co_await spinePrefabRef.InstantiateAsync({.parent = _spineRoot});
    // The window may have been closed while the figure was loading, or another skin tried on since.
    if (!IsAlive() || request != _portraitRequest) {
        Destroy(instance);
        co_return;
    }
    if (!instance) {
        co_return;
    }
    // The figure takes the layer of its parent, children included, and keeps its own only when
    // there is no parent.
    const int layer = _spineRoot ? _spineRoot->Layer() : instance->Layer();
    LayerExtensions::SetLayer(instance, layer, true);
    if (const Handle<FW2::PatronView> patron = instance->GetComponent<FW2::PatronView>()) {
        _patronPortrait = patron;
        patron->SetAsUI();
        co_return;
    }
    if (const Handle<FW2::WorkerView> worker = instance->GetComponent<FW2::WorkerView>()) {
        _workerView = worker;
        worker->SetOrderInLayer(WorkerPortraitOrderInLayer);
        worker->SetSortingGroupLayer(layer);
        worker->SetLayer(layer);
        worker->SetAsUI();
        // Runs after the handle is stored, but the skeleton may not be built yet. The scale is
        // then an estimate, and ShowDetailWindowCharacterAnimation arranges another try.
        FitWorkerToContainer(worker);
    }
}

Task<> DetailWindow::InstantiatePortrait(AssetReference spinePrefabRef) {
    // The inner task is dropped rather than awaited, so the caller's task completes before the
    // figure has loaded. The request counter in the other overload settles which of several such
    // loads is kept.
    static_cast<void>(InstantiatePortrait(std::move(spinePrefabRef), false));
    co_return;
}

// Tries three sources in turn: a scale already kept, the bounds of the built skeleton, then the
// size declared in its data. Without a skeleton, its data or a portrait area, the figure's scale
// is left untouched.
void DetailWindow::FitWorkerToContainer(const Handle<FW2::WorkerView>& workerView) {
    if (!workerView) {
        return;
    }
    const Handle<Transform> transform = workerView->GetObject()->GetTransform();
    if (_workerFitScale > 0.0f) {
        transform->SetLocalScale(Vec3(_workerFitScale));
        return;
    }
    const Handle<WorldSkeleton> skeleton = workerView->SkeletonAnimation();
    const Handle<RectTransform> area = _spineRoot ? _spineRoot->GetComponent<RectTransform>() : nullptr;
    if (!skeleton || !skeleton->Data() || !area) {
        return;
    }
    const float scale = skeleton->Data()->Scale();
    const Vec2 available = area->Size();
    if (skeleton->IsBuilt()) {
        const Rect bounds = skeleton->GetSkeleton()->Bounds();
        // Bounds of one unit or less on either axis count as not yet measurable and fall through
        // to the declared size.
        if (bounds.Height() > 1.0f && bounds.Width() > 1.0f) {
            // Storing the result makes it positive, so the early return above applies it to later
            // figures without measuring. A fallback value reached here is kept in the same way.
            _workerFitScale = WorkerFit(available, scale, bounds.size);
            transform->SetLocalScale(Vec3(_workerFitScale));
            return;
        }
    }
    // The declared size is only an estimate, so it is measured again next time.
    transform->SetLocalScale(Vec3(WorkerFit(available, scale, skeleton->Data()->Size())));
}

// With an area of 600 by 800, a data scale of 0.01 and content of 200 by 400, the height gives 800
// / (0.01 * 400) = 200 and the width 600 / (0.01 * 200) = 300. The smaller, 200, is used, so the
// figure overflows neither axis.
float DetailWindow::WorkerFit(Vec2 area, float dataScale, Vec2 content) {
    return ClampFit(std::min(FitTerm(area.y, dataScale, content.y), FitTerm(area.x, dataScale, content.x)));
}

void DetailWindow::ShowDetailWindowCharacterAnimation() {
    if (_patronPortrait) {
        _patronPortrait->GetObject()->SetActive(true);
        _patronPortrait->SetAsUI();
    }
    if (_workerView) {
        _workerView->GetObject()->SetActive(true);
        _workerView->ShowInWindow();
        // A negative scale means that no measured fit is kept yet. Measuring waits a frame, and
        // the routine is started only while the window is active in the hierarchy.
        if (_workerFitScale < 0.0f && GetObject()->IsActiveInHierarchy()) {
            StartRoutine(FitWorkerNextFrame(_workerView));
        }
    }
}

Routine DetailWindow::FitWorkerNextFrame(Handle<FW2::WorkerView> workerView) {
    co_await NextFrame();
    // The worker may have been destroyed during the frame; its handle then tests as empty and the
    // fit returns at once.
    FitWorkerToContainer(workerView);
}

// The fade plays for any click, even one that can't be resolved, but only a resolvable click goes
// on towards closing.
void DetailWindow::OnCloseButtonClicked(const Click& e) {
    if (_fadeOutPlayer) {
        _fadeOutPlayer->Play();
    }
    if (!e || !e->IsResolvable()) {
        return;
    }
    if (_scaleDownPlayer) {
        // This branch doesn't call CloseWindow itself. That is left to OnScaleDownComplete, which
        // Describe exposes by name.
        UIResolverExtensions::ResolveAfterFeedback(this, e, _scaleDownPlayer);
        return;
    }
    // A window without a scale-down closes at once, so that its close button never stays locked.
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e, WhileAlive(this, [this] { CloseWindow(); })));
}

void DetailWindow::OnScaleDownComplete() {
    CloseWindow();
}

void DetailWindow::OnAssetsAwaitedEnabled() {
    ShowDetailWindowCharacterAnimation();
}

void DetailWindow::ResolveClicks(const Click& e) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
}

void DetailWindow::CloseWindow() {
    const Handle<UIStackableContainer> stackable = GetObject()->GetComponent<UIStackableContainer>();
    const Handle<IUINavigationStack> stack = stackable ? stackable->NavigationStack() : nullptr;
    if (stack) {
        // The callback holds a handle instead of a bare this, so it can tell whether the window
        // still exists when the stack runs it.
        const Handle<DetailWindow> self = this;
        stack->Pop([self](const Handle<IUINavigationStack>&, const Handle<IUIStackableContainer>&, const UIOptions&) {
            if (self) {
                self->DestroyPortrait();
                Destroy(self->GetObject());
            }
        });
        // The stack's callback destroys the window here, so the root must not be asked to hide it
        // as well.
        return;
    }
    DestroyPortrait();
    if (_root) {
        // Passing false also releases the root's card lock, so another card can open its window.
        _root->HideWindow(false);
    }
}

void DetailWindow::DestroyPortrait() {
    if (_patronPortrait) {
        Destroy(_patronPortrait->GetObject());
    }
    if (_workerView) {
        Destroy(_workerView->GetObject());
    }
    // With both handles empty, a repeated call does nothing and ShowDetailWindowCharacterAnimation
    // has no figure to show.
    _patronPortrait = nullptr;
    _workerView = nullptr;
}

} // namespace Quill::FW2
