#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>

/// The party lobby, which stands in the scene data of the party screen but is not open to players yet.
namespace Quill::FW2::PartyHost {

/// Stands in for the loader of the party lobby: asked to load, it only waits its delay.
class PartyHostSceneLoader final : public Component {
public:
    static void Describe(TypeBuilder<PartyHostSceneLoader>& type);

    Task<> LoadPartyHostLobby();
    void OnPartyHostPresented(const Handle<Object>& sender, const Handle<IUIView>& view, const UIOptions& options);
    void OnPartyHostDismissed(const Handle<Object>& sender, const Handle<IUIView>& view, const UIOptions& options);

private:
    Handle<UIView> _sourceView;
    float _delaySeconds = 1;
    std::string _seasonKey = "s01";
    std::string _chapterKey = "c01";
};

} // namespace Quill::FW2::PartyHost
