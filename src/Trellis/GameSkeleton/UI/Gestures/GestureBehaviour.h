#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Gestures/SwipeGestureRecognizer.h"

namespace Quill::Trellis::Gestures {

/// A gesture in a scene: what adapters feed and what scene code listens to.
class GestureBehaviour : public BaseBehaviour, public IGestureRecognizer {
public:
    // On a gesture these mean the gesture's state. The component's own switch is `Component::SetEnabled`.
    using IGestureRecognizer::IsEnabled;
    using IGestureRecognizer::SetEnabled;

protected:
    GestureBehaviour() = default;
};

/// Holds one recognizer, written in content, and answers for it. While the component is off it reads as disabled,
/// yet what it is fed still reaches the recognizer.
template <class T>
class GestureWrapperBehaviour : public GestureBehaviour {
public:
    static void Describe(TypeBuilder<GestureWrapperBehaviour>& type) {
        type.template Base<GestureBehaviour>().template Field<&GestureWrapperBehaviour::_gestureRecognizer>(
            "gestureRecognizer");
    }

    const Ref<T>& GestureRecognizer() const { return _gestureRecognizer; }

    bool IsEnabled() const override { return IsActiveAndEnabled() && _gestureRecognizer->IsEnabled(); }
    void SetEnabled(bool isEnabled) override { _gestureRecognizer->SetEnabled(isEnabled); }
    GestureRecognizerState State() const override { return _gestureRecognizer->State(); }

    GestureObservable OnPossibleAsObservable() const override { return _gestureRecognizer->OnPossibleAsObservable(); }
    GestureObservable OnBeganAsObservable() const override { return _gestureRecognizer->OnBeganAsObservable(); }
    GestureObservable OnChangedAsObservable() const override { return _gestureRecognizer->OnChangedAsObservable(); }
    GestureObservable OnEndedAsObservable() const override { return _gestureRecognizer->OnEndedAsObservable(); }
    GestureObservable OnCanceledAsObservable() const override { return _gestureRecognizer->OnCanceledAsObservable(); }
    GestureObservable OnFailedAsObservable() const override { return _gestureRecognizer->OnFailedAsObservable(); }
    GestureObservable OnRecognizedAsObservable() const override {
        return _gestureRecognizer->OnRecognizedAsObservable();
    }

    void OnPointerBegan(const GesturePointerData& input) override { _gestureRecognizer->OnPointerBegan(input); }
    void OnPointersBegan(GesturePointers inputs) override { _gestureRecognizer->OnPointersBegan(inputs); }
    void OnPointerMoved(const GesturePointerData& input) override { _gestureRecognizer->OnPointerMoved(input); }
    void OnPointersMoved(GesturePointers inputs) override { _gestureRecognizer->OnPointersMoved(inputs); }
    void OnPointerEnded(const GesturePointerData& input) override { _gestureRecognizer->OnPointerEnded(input); }
    void OnPointersEnded(GesturePointers inputs) override { _gestureRecognizer->OnPointersEnded(inputs); }
    void OnPointerCanceled(const GesturePointerData& input) override { _gestureRecognizer->OnPointerCanceled(input); }
    void OnPointersCanceled(GesturePointers inputs) override { _gestureRecognizer->OnPointersCanceled(inputs); }
    void OnPointerStationary(const GesturePointerData& input) override {
        _gestureRecognizer->OnPointerStationary(input);
    }
    void OnPointersStationary(GesturePointers inputs) override { _gestureRecognizer->OnPointersStationary(inputs); }

protected:
    GestureWrapperBehaviour() = default;

private:
    // Content that names no recognizer gets one with the defaults.
    Ref<T> _gestureRecognizer = New<T>();
};

/// Recognizes swipes in the UI.
class SwipeGestureBehaviour final : public GestureWrapperBehaviour<SwipeGestureRecognizer> {};

} // namespace Quill::Trellis::Gestures
