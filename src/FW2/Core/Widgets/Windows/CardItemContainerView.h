#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

#include <string>

namespace Quill::FW2 {

/// The small card of one reward or result: an icon, a number or label, and show and hide effects. It is a light view
/// in its screen's tree, with a superview and no subviews.
class CardItemContainerView : public BaseBehaviour, public virtual IUIView {
public:
    static void Describe(TypeBuilder<CardItemContainerView>& type);

    Handle<IUIView> Superview() const override { return _superview; }
    UIViewList Subviews() const override { return {}; }
    void SetSuperview(const Handle<IUIView>& superview) { _superview = superview; }
    void AssignSuperview(const Handle<IUIView>& superview) { _superview = superview; }

    const Handle<Engine::Text>& Text() const { return _text; }
    const Handle<FeedbackPlayer>& ShowFeedback() const { return _showPlayer; }
    const Handle<Transform>& GetIconRoot() const { return _iconRoot; }

    /// Adds one icon under the icon root and returns at once; earlier icons stay.
    void LoadIconAsset(const AssetReference& iconAssetRef);
    /// Does nothing on a card without a label.
    void SetText(const std::string& textString);
    void SetLocalizedString(const LocalizedString& localizedString) {
        _onLocalizedStringChanged.Raise(localizedString);
    }

    // These mean the view's state, as on every view; the component's own switch is `Component::SetEnabled`.
    using IUIView::Hide;
    using IUIView::IsEnabled;
    using IUIView::SetEnabled;
    using IUIView::Show;
    /// Activates the card and plays its show effect.
    void Show();
    /// Plays the hide effect, which may switch the card off.
    void Hide();

private:
    Task<> LoadIcon(AssetReference iconAssetRef);

    Handle<Transform> _iconRoot;
    Handle<Engine::Text> _text;
    Handle<FeedbackPlayer> _showPlayer;
    Handle<FeedbackPlayer> _hidePlayer;
    Event<LocalizedString> _onLocalizedStringChanged;
    Handle<IUIView> _superview;
};

} // namespace Quill::FW2
