/*
 * Opens a window from an asset reference over a host view. `LoadAndPresentAsync` finds the host,
 * loads and presents the window, places it and then runs the completion. The button path passes a
 * completion that resolves the click, and watches the task so that a failure resolves it as well.
 */
#include "FW2/Core/Widgets/Windows/AssetReferenceUIViewPresenter.h"

#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Views/UIViewExtensions.h"

#include <exception>

namespace Quill::FW2 {

QUILL_REGISTER(AssetReferenceUIViewPresenter, BaseBehaviour);

void AssetReferenceUIViewPresenter::Describe(TypeBuilder<AssetReferenceUIViewPresenter>& type) {
    type.Field<&AssetReferenceUIViewPresenter::_viewPresenter>("viewPresenter")
        .Field<&AssetReferenceUIViewPresenter::_assetRef>("assetRef")
        .Method<[](AssetReferenceUIViewPresenter& presenter) { presenter.LoadAndPresentAsync(); }>(
            "LoadAndPresentAsync")
        .Method<&AssetReferenceUIViewPresenter::LoadAndPresentAsyncOnButtonClick>("LoadAndPresentAsyncOnButtonClick");
}

Task<> AssetReferenceUIViewPresenter::LoadAndPresentAsync(Action<> completion) {
    // Kept as a local because it lives in the coroutine's own frame: after the await it can be
    // tested without touching this component, which may have gone together with the host.
    const Handle<UIView> presenter = RequirePresenter();
    auto placed =
        WhileAlive(this, [this, completion](const Handle<Object>&, const Handle<IUIView>& view, const UIOptions&) {
            // Placed before the completion runs, so that whoever waits for it finds the window
            // already in position.
            PlaceOverPresenter(view);
            completion.InvokeIfSet();
        });
    try {
        co_await UIViewExtensions::LoadAndPresentAsync(presenter, _assetRef, {.parent = presenter->GetObject()},
                                                       std::move(placed));
    } catch (const std::exception&) {
        // The host went while the window loaded, with the screen it stood on: there is nothing left to show the
        // window over, which is no failure.
        if (!presenter) {
            co_return;
        }
        throw;
    }
}

void AssetReferenceUIViewPresenter::LoadAndPresentAsyncOnButtonClick(const Ref<UIButtonClickEvent>& click) {
    // Shared by both outcomes: a successful load runs it as the completion, a failed one through
    // the handler below.
    const Action<> resolve =
        WhileAlive(this, [this, click] { StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click)); });
    const Task<> presenting = LoadAndPresentAsync(resolve);
    presenting.OnCompleted(WhileAlive(this, [this, presenting, resolve] {
        if (presenting.IsFaulted()) {
            // Nobody awaits the task on this path, so the error is logged here.
            Log::Exception(presenting.Error(), this);
            resolve();
        }
    }));
}

Handle<UIView> AssetReferenceUIViewPresenter::RequirePresenter() {
    if (!_viewPresenter) {
        Handle<SceneObject> root = GetObject();
        // Only the topmost object is searched. For a button under a panel under a screen, the
        // screen's view is taken, and a view on the panel is passed over. The result is stored, so
        // later calls skip the climb.
        while (root->Parent()) {
            root = root->Parent();
        }
        _viewPresenter = root->GetComponent<UIView>();
    }
    if (!_viewPresenter) {
        // `LoadAndPresentAsync` calls this from inside its coroutine, so the error ends up in the
        // task, and the button path logs it and resolves the click.
        throw MissingComponentError(ToString() + " has no view to present on.");
    }
    return _viewPresenter;
}

void AssetReferenceUIViewPresenter::PlaceOverPresenter(const Handle<IUIView>& view) const {
    const Handle<UIView> window = view.As<UIView>();
    if (!window || !_viewPresenter) {
        return;
    }
    // The parent comes first, since the anchors and positions set below are relative to it.
    window->GetObject()->SetParent(_viewPresenter->GetObject(), Keep::LocalPlacement);
    if (const Handle<RectTransform> rect = window->GetRectTransform()) {
        // Anchors from (0, 0) to (1, 1) tie the window's corners to those of the host, so it
        // follows the host's size.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    } else {
        window->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

} // namespace Quill::FW2
