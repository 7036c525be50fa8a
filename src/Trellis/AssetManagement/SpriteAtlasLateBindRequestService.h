/*
 * Splits late binding into a service that owns the state and a controller that forwards each call
 * to it. A loading system listens for requested tags, loads the atlas and hands it back through
 * `FulfillSpriteAtlasRequest`. The fulfilled event comes separately, once the engine has
 * registered the atlas. A listener that subscribes late can catch up with
 * `GetAllUnfulfilledRequests`, since an announced tag stays listed until then.
 */
#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Graphics/Sprites/SpriteAtlas.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

// Declared ahead because the service's base takes the controller as an argument, while the
// controller's inline bodies need the complete service and so must follow it.
class SpriteAtlasLateBindRequestController;

/// Passes the engine's requests for atlases that are not loaded on to whoever can load them, and the answers back.
class SpriteAtlasLateBindRequestService final
    : public GameService<SpriteAtlasLateBindRequestService, SpriteAtlasLateBindRequestController> {
public:
    // Neither disabled mode stores or announces a request; `DisabledWarning` also logs it.
    enum class ServiceMode { DisabledSilent, DisabledWarning, Enabled };

    struct OnSpriteAtlasFulfilledInfo {
        std::string tag;
        Handle<SpriteAtlas> spriteAtlas;
    };

    static void Describe(TypeBuilder<SpriteAtlasLateBindRequestService>& type);

    /// Does nothing for a tag that nobody waits for. The request stays pending until the engine has the atlas.
    void FulfillSpriteAtlasRequest(const std::string& requestTag, const Handle<SpriteAtlas>& spriteAtlas);
    // A tag is still listed after its atlas was handed over, until the engine registers that
    // atlas.
    std::vector<std::string> GetAllUnfulfilledRequests() const { return _pendingRequestCallbacks.Keys(); }
    /// Drops them unanswered.
    void ClearPendingRequests();

    Observable<std::string> OnSpriteAtlasRequestedAsObservable() const { return _onSpriteAtlasRequested; }
    Observable<OnSpriteAtlasFulfilledInfo> OnSpriteAtlasFulfilledAsObservable() const {
        return _onSpriteAtlasFulfilled;
    }

private:
    void InitializeService();
    void RequestAtlas(const std::string& requestTag, const SpriteAtlases::Supply& callback);
    void AtlasRegistered(const Handle<SpriteAtlas>& spriteAtlas);

    // Requests are dropped without a word unless content sets another mode.
    ServiceMode _mode = ServiceMode::DisabledSilent;
    // The engine's callback by tag, one for each tag. An entry leaves on registration or when the
    // requests are cleared.
    OrderedMap<std::string, SpriteAtlases::Supply> _pendingRequestCallbacks;
    // The way back from atlas to tag, needed because the engine's registration notice carries the
    // atlas alone.
    OrderedMap<Handle<SpriteAtlas>, std::string> _pendingRequestFulfillments;
    Event<std::string> _onSpriteAtlasRequested;
    Event<OnSpriteAtlasFulfilledInfo> _onSpriteAtlasFulfilled;
};

QUILL_ENUM(SpriteAtlasLateBindRequestService::ServiceMode, DisabledSilent, DisabledWarning, Enabled);

/// The access point to the late binding of atlases.
class SpriteAtlasLateBindRequestController final
    : public GameServiceController<SpriteAtlasLateBindRequestController, SpriteAtlasLateBindRequestService> {
public:
    using GameServiceController::GameServiceController;

    void FulfillSpriteAtlasRequest(const std::string& requestTag, const Handle<SpriteAtlas>& spriteAtlas) const {
        GetGameService()->FulfillSpriteAtlasRequest(requestTag, spriteAtlas);
    }

    std::vector<std::string> GetAllUnfulfilledRequests() const { return GetGameService()->GetAllUnfulfilledRequests(); }
    void ClearPendingRequests() const { GetGameService()->ClearPendingRequests(); }

    auto OnSpriteAtlasRequestedAsObservable() const { return GetGameService()->OnSpriteAtlasRequestedAsObservable(); }
    auto OnSpriteAtlasFulfilledAsObservable() const { return GetGameService()->OnSpriteAtlasFulfilledAsObservable(); }
};

} // namespace Quill::Trellis
