/*
 * Loads a portrait's figure, scales and prepares it for a window, and starts its animations once
 * the asset is bound. Load awaits the loader and then Initialize, which ends in RefreshAfterBind.
 * That wait polls `_assetBinded`, set by OnAssetBind, and `_loadFailed`, set by Load, and also
 * ends when the portrait is gone. `_loader` and `_graphicMain` must be bound before Load is
 * called.
 */
#include "FW2/Core/Widgets/PortraitSkeletonView.h"

#include "Engine/Animation/Skeleton/RenderSeparator.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

namespace {

// The pause between two checks in RefreshAfterBind, which makes about 60 checks a second at most.
constexpr float PollSeconds = 0.016f;
constexpr int PortraitSortingOrder = 2;

} // namespace

QUILL_REGISTER(PortraitSpine, Component);

void PortraitTransform::Describe(TypeBuilder<PortraitTransform>& type) {
    type.Field<&PortraitTransform::location>("location")
        .Field<&PortraitTransform::position>("position")
        .Field<&PortraitTransform::scale>("scale")
        .Field<&PortraitTransform::actionDelay>("actionDelay");
}

void PortraitSpine::Describe(TypeBuilder<PortraitSpine>& type) {
    type.Field<&PortraitSpine::_locations>("locations")
        .Field<&PortraitSpine::_currentTransform>("currentTransform")
        .Field<&PortraitSpine::_animationQueue>("animationQueue")
        .Field<&PortraitSpine::_graphicMain>("graphicMain")
        .Field<&PortraitSpine::_loader>("loader")
        .Method<&PortraitSpine::Load>("Load")
        .Method<&PortraitSpine::Unload>("Unload")
        .Method<&PortraitSpine::OnAssetBind>("OnAssetBind")
        .Method<&PortraitSpine::ShowPortraitSpine>("ShowPortraitSpine")
        .Method<&PortraitSpine::HidePortraitSpine>("HidePortraitSpine");
}

Task<> PortraitSpine::Load(PortraitLocation location) {
    bool isLoaded = false;
    // Lowered for each attempt, since a failure left from the last one would end the wait for the
    // bind at once.
    _loadFailed = false;
    try {
        co_await _loader->LoadAssetAsync([&isLoaded](const Handle<Object>& asset) {
            // The loader may report a null asset, which counts as a failed load below.
            isLoaded = static_cast<bool>(asset);
            if (isLoaded) {
                Log::Info("portrait spine loaded");
            }
        });
    } catch (...) {
        // Set before the exception goes on to the caller, so that a wait begun by a separate call
        // to Initialize ends too.
        _loadFailed = true;
        throw;
    }
    // The portrait may have gone while the load was awaited, so this is checked before its object
    // or figure is used.
    if (!IsAlive()) {
        co_return;
    }
    if (!isLoaded) {
        _loadFailed = true;
        Log::Error("The portrait of " + GetObject()->Name() + " could not be loaded.");
        co_return;
    }
    co_await Initialize(location);
}

void PortraitSpine::Unload() {
    _loader->UnloadAsset();
}

Task<> PortraitSpine::Initialize(PortraitLocation location) {
    // Has to come first, because the scale read next belongs to the entry chosen here.
    SetCurrentLocation(location);
    const float scale = _currentTransform.scale;
    _graphicMain->GetTransform()->SetLocalScale({scale, scale, scale});
    PrepareFor(location);
    co_await RefreshAfterBind();
}

void PortraitSpine::SetCurrentLocation(PortraitLocation loc) {
    for (const PortraitTransform& entry : _locations) {
        if (entry.location == loc) {
            _currentTransform = entry;
        }
    }
}

void PortraitSpine::OnAssetBind() {
    // The flag stays up, so a bind that arrives while Load still awaits the loader is not lost:
    // RefreshAfterBind then skips its loop.
    _assetBinded = true;
}

Task<> PortraitSpine::RefreshAfterBind() {
    while (!_assetBinded) {
        if (!IsAlive() || _loadFailed) {
            co_return;
        }
        co_await WaitRealSeconds(PollSeconds);
    }
    // The loop also ends when the bind has come, without a look at whether the portrait still
    // lives, so that is checked once more.
    if (!IsAlive()) {
        co_return;
    }
    Log::Info("asset binded");
    RefreshAnimations();
}

void PortraitSpine::RefreshAnimations() {
    // A failed load binds nothing, and a figure without data has no tracks.
    if (_animationQueue.empty() || !_graphicMain->Data()) {
        return;
    }
    const Ref<AnimationTracks> tracks = _graphicMain->Tracks();
    const std::size_t last = _animationQueue.size() - 1;
    // With a queue of three, the first is set to play once, the second is queued to play once and
    // the third to loop. With a single entry `last` is 0, so that one loops from the start and the
    // loop below does not run.
    tracks->SetAnimation(0, _animationQueue.front(), last == 0);
    for (std::size_t index = 1; index <= last; ++index) {
        tracks->QueueAnimation(0, _animationQueue[index], index == last, 0.0f);
    }
}

void PortraitSpine::ShowPortraitSpine() {
    const float scale = _currentTransform.scale;
    _graphicMain->GetTransform()->SetLocalScale({scale, scale, scale});
}

// Puts the scale back to 1 and leaves `_currentTransform` alone, from which ShowPortraitSpine
// takes the window's scale again.
void PortraitSpine::HidePortraitSpine() {
    _graphicMain->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void PortraitSpine::PrepareFor(PortraitLocation location) {
    // A location added to the enum later keeps the figure's own rendering until it is handled
    // here.
    if (location != PortraitLocation::PATRON_DETAIL_WINDOW) {
        return;
    }
    // In the window the figure is one mesh, cut to the window's frame and drawn over its back.
    if (const Handle<RenderSeparator> separator = _graphicMain->GetObject()->GetComponent<RenderSeparator>()) {
        separator->SetEnabled(false);
    }
    const Handle<MeshRenderer> renderer = _graphicMain->GetRenderer();
    // Switched on outright, so that the mesh is drawn whatever state the renderer was in.
    renderer->SetEnabled(true);
    _graphicMain->SetMaskInteraction(MaskInteraction::VisibleInside);
    renderer->SetSortingOrder(PortraitSortingOrder);
}

} // namespace Quill::FW2
