#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Level/Decorations/DecorationIdentifier.h"
#include "FW2/Core/Mechanics/ViewBehaviour.h"

namespace Quill::FW2 {

/// What is seen of a built decoration in the venue. The transitions hang on its events: each call only raises its
/// event, so a view without animations just stands there.
class DecorationView final : public ViewBehaviour {
public:
    static constexpr std::string_view ViewEventsGroupLabel = "View Events";

    static void Describe(TypeBuilder<DecorationView>& type);

    const DecorationIdentifier& Identifier() const { return _identifier; }
    void SetIdentifier(const DecorationIdentifier& identifier) { _identifier = identifier; }
    const Ref<DecorationConfig::SkinConfig>& Skin() const { return _skin; }
    void SetSkin(const Ref<DecorationConfig::SkinConfig>& skin) { _skin = skin; }

    /// The first appearance after the player built it.
    void Build() { _onBuild.Raise(this); }
    void Show() { _onShow.Raise(this); }
    void Hide() { _onHide.Raise(this); }
    /// Shown as a skin the player is trying in build mode.
    void Preview() { _onPreview.Raise(this); }
    // A level has opened over the venue, and has gone again.
    void EnterGameplay() { _onGameplayEnter.Raise(this); }
    void ExitGameplay() { _onGameplayExit.Raise(this); }

private:
    DecorationIdentifier _identifier;
    Ref<DecorationConfig::SkinConfig> _skin;
    Event<Handle<DecorationView>> _onBuild;
    Event<Handle<DecorationView>> _onShow;
    Event<Handle<DecorationView>> _onHide;
    Event<Handle<DecorationView>> _onPreview;
    Event<Handle<DecorationView>> _onGameplayEnter;
    Event<Handle<DecorationView>> _onGameplayExit;
};

/// Spawns the view that a decoration descriptor asks for, under itself, in place of the one before.
class DecorationViewInstantiator final : public DynamicRuntimeInstantiator<DecorationView> {};

/// Marks the root of a decoration's card icon.
class DecorationIcon final : public BaseBehaviour {};

} // namespace Quill::FW2
