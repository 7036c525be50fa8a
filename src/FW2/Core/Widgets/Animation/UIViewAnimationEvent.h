/*
 * Declares a view animation controller whose eight hooks each own three things: a flag, an event
 * and a slot for a held continuation. The base class's Animate calls come in with a continuation;
 * the flag decides whether it runs straight after the event or is parked in the slot. The public
 * consume methods are the way out of a slot. A new hook therefore needs all three members, an
 * override, a consume method and its entries in Describe.
 */
#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UIViewAnimationController.h"

namespace Quill::FW2 {

/// Animates a view's transitions by animations that content binds to its events. A hook whose defer flag is set holds
/// its transition until content calls its consume method, typically from the clip's last frame.
class UIViewAnimationEvent : public UIViewAnimationController {
public:
    /// What one hook was called with; a new one for each raise.
    class EventData final : public Object {
    public:
        // Takes its arguments by value and moves them into the members, so the object has its own
        // handles and its own options. A handler may keep it after the hook has returned.
        EventData(Handle<Object> sender, Handle<IUIView> view, UIOptions options)
            : _sender(std::move(sender)), _view(std::move(view)), _options(std::move(options)) {}

        // The getters return references into this object, so a caller that needs a value for
        // longer than the object lives has to copy it.
        const Handle<Object>& Sender() const { return _sender; }
        const Handle<IUIView>& View() const { return _view; }
        const UIOptions& Options() const { return _options; }

    private:
        Handle<Object> _sender;
        Handle<IUIView> _view;
        UIOptions _options;
    };

    using HookEvent = Event<Ref<EventData>>;

    static void Describe(TypeBuilder<UIViewAnimationEvent>& type);

    // Each override must see to it that next runs, at once or through its slot, since next carries
    // the transition on.
    void AnimatePresent(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                        const UIOptions& options) override;
    void AnimateOnPresent(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                          const UIOptions& options) override;
    void AnimateDismiss(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                        const UIOptions& options) override;
    void AnimateOnDismiss(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                          const UIOptions& options) override;
    void AnimateShow(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                     const UIOptions& options) override;
    void AnimateOnShow(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                       const UIOptions& options) override;
    void AnimateHide(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                     const UIOptions& options) override;
    void AnimateOnHide(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                       const UIOptions& options) override;

    // Each lets its held transition go on; with none held it does nothing.
    virtual void ConsumeDeferredPresent() { Consume(_deferredPresent); }
    virtual void ConsumeDeferredOnPresent() { Consume(_deferredOnPresent); }
    virtual void ConsumeDeferredDismiss() { Consume(_deferredDismiss); }
    virtual void ConsumeDeferredOnDismiss() { Consume(_deferredOnDismiss); }
    virtual void ConsumeDeferredShow() { Consume(_deferredShow); }
    virtual void ConsumeDeferredOnShow() { Consume(_deferredOnShow); }
    virtual void ConsumeDeferredHide() { Consume(_deferredHide); }
    virtual void ConsumeDeferredOnHide() { Consume(_deferredOnHide); }

private:
    /// A held continuation replaces one held before, which then never runs.
    static void Run(bool defer, const HookEvent& event, Action<>& deferred, const Handle<Object>& sender,
                    const Handle<IUIView>& view, const Action<>& next, const UIOptions& options);
    // Takes the slot by reference because it empties it; an unset slot is left unset and nothing
    // is called.
    static void Consume(Action<>& deferred);

    // False by default, so a hook that content does not configure lets its transition through
    // without waiting.
    bool _deferPresent = false;
    bool _deferOnPresent = false;
    bool _deferDismiss = false;
    bool _deferOnDismiss = false;
    bool _deferShow = false;
    bool _deferOnShow = false;
    bool _deferHide = false;
    bool _deferOnHide = false;

    // Raised whether or not the hook defers; the flag changes only when the transition goes on.
    HookEvent _present;
    HookEvent _onPresent;
    HookEvent _dismiss;
    HookEvent _onDismiss;
    HookEvent _show;
    HookEvent _onShow;
    HookEvent _hide;
    HookEvent _onHide;

    // Unset unless a deferring hook has been called and not yet consumed. Each slot holds at most
    // one continuation.
    Action<> _deferredPresent;
    Action<> _deferredOnPresent;
    Action<> _deferredDismiss;
    Action<> _deferredOnDismiss;
    Action<> _deferredShow;
    Action<> _deferredOnShow;
    Action<> _deferredHide;
    Action<> _deferredOnHide;
};

} // namespace Quill::FW2
