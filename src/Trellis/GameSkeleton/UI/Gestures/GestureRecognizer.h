#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/PointerEventData.h"
#include "Trellis/Fwd.h"

#include <span>

namespace Quill::Trellis::Gestures {

enum class GestureRecognizerState { Possible, Began, Changed, Ended, Canceled, Failed, Recognized };
QUILL_ENUM(GestureRecognizerState, Possible, Began, Changed, Ended, Canceled, Failed, Recognized);

/// One pointer as a recognizer sees it, from its press to its release. Times are unscaled seconds.
class GesturePointerData {
public:
    GesturePointerData() = default;
    /// Starts now, where the pointer is.
    explicit GesturePointerData(const PointerEventData& eventData);

    /// Takes the pointer's new place, and the time since the last.
    void Ingest(const PointerEventData& eventData);

    int Id() const { return _id; }
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    Vec2 DeltaPosition() const { return _deltaPosition; }
    void SetDeltaPosition(Vec2 delta) { _deltaPosition = delta; }
    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    float DeltaTime() const { return _deltaTime; }
    void SetDeltaTime(float deltaTime) { _deltaTime = deltaTime; }
    float StartTime() const { return _startTime; }
    int FrameCount() const { return _frameCount; }
    void SetFrameCount(int frameCount) { _frameCount = frameCount; }
    int StartFrameCount() const { return _startFrameCount; }

private:
    int _id = 0;
    Vec2 _position;
    Vec2 _deltaPosition;
    float _time = 0.0f;
    float _deltaTime = 0.0f;
    float _startTime = 0.0f;
    int _frameCount = 0;
    int _startFrameCount = 0;
};

using IGesturePointerData = GesturePointerData;
using GesturePointers = std::span<const GesturePointerData>;

class IGestureRecognizer;

/// Told to listeners when a recognizer enters a state.
class GestureRecognizerEvent : public virtual Object {
public:
    explicit GestureRecognizerEvent(Handle<IGestureRecognizer> recognizer) : _recognizer(std::move(recognizer)) {}

    const Handle<IGestureRecognizer>& GestureRecognizer() const { return _recognizer; }

private:
    Handle<IGestureRecognizer> _recognizer;
};

using IGestureRecognizerEvent = GestureRecognizerEvent;
using GestureObservable = Observable<Ref<GestureRecognizerEvent>>;

/// What recognizes a gesture from the pointers it is fed, and what stands for one in a scene.
class IGestureRecognizer : public virtual Object {
public:
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual GestureRecognizerState State() const = 0;

    virtual GestureObservable OnPossibleAsObservable() const = 0;
    virtual GestureObservable OnBeganAsObservable() const = 0;
    virtual GestureObservable OnChangedAsObservable() const = 0;
    virtual GestureObservable OnEndedAsObservable() const = 0;
    virtual GestureObservable OnCanceledAsObservable() const = 0;
    virtual GestureObservable OnFailedAsObservable() const = 0;
    virtual GestureObservable OnRecognizedAsObservable() const = 0;

    virtual void OnPointerBegan(const GesturePointerData& input) = 0;
    virtual void OnPointersBegan(GesturePointers inputs) = 0;
    virtual void OnPointerMoved(const GesturePointerData& input) = 0;
    virtual void OnPointersMoved(GesturePointers inputs) = 0;
    virtual void OnPointerEnded(const GesturePointerData& input) = 0;
    virtual void OnPointersEnded(GesturePointers inputs) = 0;
    virtual void OnPointerCanceled(const GesturePointerData& input) = 0;
    virtual void OnPointersCanceled(GesturePointers inputs) = 0;
    virtual void OnPointerStationary(const GesturePointerData& input) = 0;
    virtual void OnPointersStationary(GesturePointers inputs) = 0;
};

/// Base of the UI's recognizers: plain objects written in content and fed by an event-system adapter. It raises an
/// event on each state it enters; after Recognized it is at once Possible again.
class GestureRecognizer : public IGestureRecognizer {
public:
    static void Describe(TypeBuilder<GestureRecognizer>& type);

    bool IsEnabled() const override { return _isEnabled; }
    void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    GestureRecognizerState State() const override { return _state; }

    const Event<Ref<GestureRecognizerEvent>>& OnPossibleEvent() const { return _onPossible; }
    const Event<Ref<GestureRecognizerEvent>>& OnBeganEvent() const { return _onBegan; }
    const Event<Ref<GestureRecognizerEvent>>& OnChangedEvent() const { return _onChanged; }
    const Event<Ref<GestureRecognizerEvent>>& OnEndedEvent() const { return _onEnded; }
    const Event<Ref<GestureRecognizerEvent>>& OnCanceledEvent() const { return _onCanceled; }
    const Event<Ref<GestureRecognizerEvent>>& OnFailedEvent() const { return _onFailed; }
    const Event<Ref<GestureRecognizerEvent>>& OnRecognizedEvent() const { return _onRecognized; }

    GestureObservable OnPossibleAsObservable() const override { return _onPossible; }
    GestureObservable OnBeganAsObservable() const override { return _onBegan; }
    GestureObservable OnChangedAsObservable() const override { return _onChanged; }
    GestureObservable OnEndedAsObservable() const override { return _onEnded; }
    GestureObservable OnCanceledAsObservable() const override { return _onCanceled; }
    GestureObservable OnFailedAsObservable() const override { return _onFailed; }
    GestureObservable OnRecognizedAsObservable() const override { return _onRecognized; }

    // A recognizer that cares for none of these leaves them as they are.
    void OnPointerBegan(const GesturePointerData& /*input*/) override {}
    void OnPointersBegan(GesturePointers /*inputs*/) override {}
    void OnPointerMoved(const GesturePointerData& /*input*/) override {}
    void OnPointersMoved(GesturePointers /*inputs*/) override {}
    void OnPointerEnded(const GesturePointerData& /*input*/) override {}
    void OnPointersEnded(GesturePointers /*inputs*/) override {}
    void OnPointerCanceled(const GesturePointerData& /*input*/) override {}
    void OnPointersCanceled(GesturePointers /*inputs*/) override {}
    void OnPointerStationary(const GesturePointerData& /*input*/) override {}
    void OnPointersStationary(GesturePointers /*inputs*/) override {}

    /// Back to Possible.
    virtual void Reset();

protected:
    GestureRecognizer() = default;

    /// Raises the new state's event, and nothing when the state does not change.
    void SetState(GestureRecognizerState state);

    /// Raises the current state's event while the recognizer is enabled.
    virtual void FireEventForCurrentState();
    virtual void InvokeOnPossibleEvent() { Invoke(_onPossible); }
    virtual void InvokeOnBeganEvent() { Invoke(_onBegan); }
    virtual void InvokeOnChangedEvent() { Invoke(_onChanged); }
    virtual void InvokeOnEndedEvent() { Invoke(_onEnded); }
    virtual void InvokeOnCanceledEvent() { Invoke(_onCanceled); }
    virtual void InvokeOnFailedEvent() { Invoke(_onFailed); }
    virtual void InvokeOnRecognizedEvent() { Invoke(_onRecognized); }

    void Invoke(const Event<Ref<GestureRecognizerEvent>>& event, Ref<GestureRecognizerEvent> record = nullptr);

private:
    bool _isEnabled = true;
    GestureRecognizerState _state = GestureRecognizerState::Possible;
    Event<Ref<GestureRecognizerEvent>> _onPossible;
    Event<Ref<GestureRecognizerEvent>> _onBegan;
    Event<Ref<GestureRecognizerEvent>> _onChanged;
    Event<Ref<GestureRecognizerEvent>> _onEnded;
    Event<Ref<GestureRecognizerEvent>> _onCanceled;
    Event<Ref<GestureRecognizerEvent>> _onFailed;
    Event<Ref<GestureRecognizerEvent>> _onRecognized;
};

} // namespace Quill::Trellis::Gestures
