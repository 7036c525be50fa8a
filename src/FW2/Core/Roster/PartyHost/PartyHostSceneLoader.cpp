/*
 * Offers a load call that completes after a set delay and changes nothing else, together with
 * presented and dismissed handlers that do nothing. The delay and the other settings come in
 * through the described fields, and the load can be called by name through its described method.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostSceneLoader.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2::PartyHost {

// Registered under a qualified name: the party screen's own loader is called the same.
[[maybe_unused]] static const bool isRegistered =
    RegisterType<PartyHostSceneLoader, Component>("PartyHost.PartyHostSceneLoader");

void PartyHostSceneLoader::Describe(TypeBuilder<PartyHostSceneLoader>& type) {
    type.Field<&PartyHostSceneLoader::_sourceView>("sourceView")
        .Field<&PartyHostSceneLoader::_delaySeconds>("delaySeconds")
        .Field<&PartyHostSceneLoader::_seasonKey>("seasonKey")
        .Field<&PartyHostSceneLoader::_chapterKey>("chapterKey")
        .Method<&PartyHostSceneLoader::LoadPartyHostLobby>("LoadPartyHostLobby");
}

Task<> PartyHostSceneLoader::LoadPartyHostLobby() {
    // The delay is cut to whole milliseconds before the wait: 1.2345 seconds becomes 1234
    // milliseconds and so 1.234 seconds, and anything under a millisecond becomes 0.
    const int milliseconds = TruncateToInt(_delaySeconds * 1000.0f);
    co_await WaitSeconds(static_cast<float>(milliseconds) / 1000.0f);
}

void PartyHostSceneLoader::OnPartyHostPresented(const Handle<Object>& /*sender*/, const Handle<IUIView>& /*view*/,
                                                const UIOptions& /*options*/) {}

void PartyHostSceneLoader::OnPartyHostDismissed(const Handle<Object>& /*sender*/, const Handle<IUIView>& /*view*/,
                                                const UIOptions& /*options*/) {}

} // namespace Quill::FW2::PartyHost
