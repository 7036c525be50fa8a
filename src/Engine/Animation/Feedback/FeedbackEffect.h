#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

class FeedbackPlayer;

enum class PlayDirection { Forward, Backward };

/// One entry of a `FeedbackPlayer`'s list. The player calls the hooks; what one throws is logged, and play goes on.
class FeedbackEffect : public virtual Object {
public:
    static void Describe(TypeBuilder<FeedbackEffect>& type);

    /// Seconds from the start of its step until it begins.
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    virtual float Duration() const { return 0.0f; }

protected:
    /// Whether it waits for the effects before it, and holds back those after it.
    virtual bool StandsAlone() const { return false; }

    /// Before the first play: finds the target and remembers how it is.
    virtual void Capture() {}
    /// Puts back what `Capture` found.
    virtual void Restore() {}
    /// At the start of each play, however far down the list it stands.
    virtual void Rewind() {}
    /// Shows what it will begin with, so that nothing flashes up while it waits for its turn.
    virtual void ShowStart() {}
    virtual void Begin() {}
    /// Each frame while it runs, ending on exactly 1; or falling to exactly 0, in a backward play.
    virtual void Apply(float /*progress*/) {}
    /// It has begun, and the player was stopped or restarted before it ended.
    virtual void Interrupt() {}

    FeedbackPlayer& Player() const { return *_player; }
    bool IsBackward() const;
    /// `target`, or the player's own object if that was never set.
    Handle<SceneObject> OrOwnObject(const Handle<SceneObject>& target) const;
    /// The same for a component. Throws `MissingComponentError` if the player's object should have one and has not.
    template <class T>
    Handle<T> OrOwnComponent(const Handle<T>& target) const {
        return target || target.IsStale() ? target : OrOwnObject(nullptr)->RequireComponent<T>();
    }

private:
    friend class FeedbackPlayer;

    float _delay = 0.0f;
    Handle<FeedbackPlayer> _player;
    bool _isCaptured = false;
};

/// An effect that takes a set time.
class TimedEffect : public FeedbackEffect {
public:
    static void Describe(TypeBuilder<TimedEffect>& type);

    float Duration() const override { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

private:
    float _duration = 0.3f;
};

} // namespace Quill::Engine
