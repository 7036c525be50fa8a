/*
 * Keeps two maps that carry an atlas request from the engine to a loader and back. `RequestAtlas`
 * stores the engine's callback under its tag and announces the tag; `FulfillSpriteAtlasRequest`
 * notes which atlas answers it and calls the callback. The request is closed in `AtlasRegistered`,
 * when the engine reports that atlas.
 */
#include "Trellis/AssetManagement/SpriteAtlasLateBindRequestService.h"

namespace Quill::Trellis {

QUILL_REGISTER(SpriteAtlasLateBindRequestService,
               GameService<SpriteAtlasLateBindRequestService, SpriteAtlasLateBindRequestController>);

void SpriteAtlasLateBindRequestService::Describe(TypeBuilder<SpriteAtlasLateBindRequestService>& type) {
    type.Field<&SpriteAtlasLateBindRequestService::_mode>("mode")
        .Tagged<&SpriteAtlasLateBindRequestService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

void SpriteAtlasLateBindRequestService::FulfillSpriteAtlasRequest(const std::string& requestTag,
                                                                  const Handle<SpriteAtlas>& spriteAtlas) {
    // An unknown tag yields an empty callback, which tests false. The local copy stays valid even
    // if the map entry is removed during the call.
    if (const SpriteAtlases::Supply callback = _pendingRequestCallbacks.GetOrDefault(requestTag)) {
        // Noted before the callback runs, because `AtlasRegistered` needs this entry if the engine
        // registers the atlas inside that call.
        _pendingRequestFulfillments[spriteAtlas] = requestTag;
        callback(spriteAtlas);
    }
}

void SpriteAtlasLateBindRequestService::ClearPendingRequests() {
    _pendingRequestCallbacks.clear();
    _pendingRequestFulfillments.clear();
}

void SpriteAtlasLateBindRequestService::InitializeService() {
    ClearPendingRequests();
    Global<SpriteAtlases>().Requested().Resubscribe(this, &SpriteAtlasLateBindRequestService::RequestAtlas);
    Global<SpriteAtlases>().Registered().Resubscribe(this, &SpriteAtlasLateBindRequestService::AtlasRegistered);
    SetInitialized();
}

void SpriteAtlasLateBindRequestService::RequestAtlas(const std::string& requestTag,
                                                     const SpriteAtlases::Supply& callback) {
    if (_mode == ServiceMode::DisabledWarning) {
        Log::Warning("Sprite Atlas Late Binding shouldn't be used but a Sprite Atlas (" + requestTag +
                     ") was requested.");
    } else if (_mode == ServiceMode::Enabled) {
        // Stored before the event, so a listener may fulfil the request from inside it. A second
        // request for the same tag replaces the first callback.
        _pendingRequestCallbacks[requestTag] = callback;
        _onSpriteAtlasRequested.Raise(requestTag);
    }
}

void SpriteAtlasLateBindRequestService::AtlasRegistered(const Handle<SpriteAtlas>& spriteAtlas) {
    std::string tag;
    // Atlases that were registered without passing through `FulfillSpriteAtlasRequest` end here.
    if (!_pendingRequestFulfillments.TryGet(spriteAtlas, tag)) {
        return;
    }
    // Both entries go before the event, so a listener that asks for the unfulfilled requests no
    // longer finds this tag.
    _pendingRequestFulfillments.Remove(spriteAtlas);
    _pendingRequestCallbacks.Remove(tag);
    _onSpriteAtlasFulfilled.Raise({tag, spriteAtlas});
}

} // namespace Quill::Trellis
