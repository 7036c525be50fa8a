#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

/// Loads a window from a template and presents it stretched over a host view, for a button that opens it.
class AssetReferenceUIViewPresenter final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<AssetReferenceUIViewPresenter>& type);

    /// Starts the load and returns at once.
    void LoadAndPresentAsync() { static_cast<void>(LoadAndPresentAsync(nullptr)); }
    /// `completion` runs once the view is up. A failed load faults the task and skips it; a host that goes meanwhile
    /// only skips it.
    Task<> LoadAndPresentAsync(Action<> completion);
    /// Resolves the click a frame after the view is up or, so that its view does not stay locked, after a failure.
    void LoadAndPresentAsyncOnButtonClick(const Ref<UIButtonClickEvent>& click);

private:
    /// The view on the root of this hierarchy, unless content named one.
    Handle<UIView> RequirePresenter();
    void PlaceOverPresenter(const Handle<IUIView>& view) const;

    Handle<UIView> _viewPresenter;
    AssetReference _assetRef;
};

} // namespace Quill::FW2
