#pragma once

#include "Trellis/GameSkeleton/UI/Scrolling/IUIAnchorProvider.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"

#include <deque>
#include <string>
#include <vector>

namespace Quill::Trellis {

/// The physics of a scroll view. While the content is dragged it measures the pointer and lets the content stretch
/// past its elastic edges; when the last controller lets go, it snaps to the nearest anchor, or coasts to a stop and
/// springs back inside the limits, axis by axis.
///
/// The mouse wheel scrolls the content as a drag would, within its limits: each notch a fifth of the view, or a whole
/// view where the content snaps to anchors, which it then snaps to. A content that scrolls sideways alone takes the
/// wheel's turns up and down too, down as to the right.
class UIScrollableDynamicsController final : public UIBehaviour, public IUIAnchorProvider {
public:
    /// The pointer's recent positions, and the velocity they show.
    class VelocityCalculator {
    public:
        static constexpr int MaxSamples = 32;
        /// In seconds: older samples than this before the latest are left out.
        static constexpr float MaxThreshold = 0.1f;

        void AddSample(Vec2 position, float time);
        /// Worked out on the first read after a new sample.
        Vec2 Velocity();
        void Reset();

    private:
        struct PositionInTime {
            Vec2 position;
            float time = 0.0f;
        };

        Vec2 CalculateVelocity() const;

        std::deque<PositionInTime> _samples;
        bool _hasCalculatedVelocity = false;
        float _latestTime = 0.0f;
        Vec2 _velocity;
    };

    static void Describe(TypeBuilder<UIScrollableDynamicsController>& type);

    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    void SetDecelerationRateToNormal();
    void SetDecelerationRateToFast();
    bool ClampVelocity() const { return _clampVelocity; }
    Vec2 VelocityScale() const { return _velocityScale; }
    Vec2 MaxVelocity() const { return _maxVelocity; }
    void SetMaxVelocity(Vec2 maxVelocity) { _maxVelocity = maxVelocity; }

    UIEdge ElasticEdges() const { return _elasticEdges; }
    void SetElasticEdges(UIEdge edges) { _elasticEdges = edges; }
    bool IsElastic() const { return HasElasticEdge(); }
    bool HasElasticEdge() const { return _elasticEdges != UIEdge::None; }
    bool IsElasticEdge(UIEdge edge) const { return HasFlag(_elasticEdges, edge); }
    bool CanSnapWithMomentum() const { return _snapToAnchors && _enableDragMomentum; }

    /// Never this controller itself, which would ask itself for ever.
    Handle<IUIAnchorProvider> AnchorProvider() const;
    /// Takes only a component.
    void SetAnchorProvider(const Handle<IUIAnchorProvider>& provider);
    /// An empty field, or a component that names anchor points.
    static bool ValidateAnchorProvider(const Handle<Component>& anchorProvider, std::string& errorMessage);

    bool IsDecelerating() const { return _isDecelerating; }
    bool IsBouncing() const { return _isBouncing; }
    bool IsSnapping() const { return _isSnapping; }

    /// In viewport units a second. Axes that the content cannot scroll are dropped, the weaker one too when its axis
    /// is locked, and the rest clamped when asked.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);

    void StartDeceleratingX();
    void StartDeceleratingY();
    void StartBouncingX();
    void StartBouncingY();
    void StartSnapping(bool fromCurrentMomentum);
    void StopDecelerating();
    void StopDeceleratingX();
    void StopDeceleratingY();
    void StopBouncing();
    void StopBouncingX();
    void StopBouncingY();
    void StopSnapping();

    /// Unscaled seconds, so that the game's time scale does not slow the UI.
    virtual float GetTime() const;

    Vec2 MinAnchorPoint() const override;
    Vec2 MaxAnchorPoint() const override;
    /// The provider's, or else the nearest of the listed points (the first of equals), kept within the limits.
    Vec2 GetNearestAnchorPoint(Vec2 referencePoint) const override;

    const Event<UIScrollableEvent>& OnDeceleratingEvent() const { return _onDecelerating; }
    const Event<UIScrollableEvent>& OnDeceleratedEvent() const { return _onDecelerated; }
    const Event<UIScrollableEvent>& OnBouncingEvent() const { return _onBouncing; }
    const Event<UIScrollableEvent>& OnBouncedEvent() const { return _onBounced; }
    const Event<UIScrollableEvent>& OnSnappingEvent() const { return _onSnapping; }
    const Event<UIScrollableEvent>& OnSnappedEvent() const { return _onSnapped; }
    Observable<UIScrollableEvent> OnDeceleratingAsObservable() const { return _onDecelerating; }
    Observable<UIScrollableEvent> OnDeceleratedAsObservable() const { return _onDecelerated; }
    Observable<UIScrollableEvent> OnBouncingAsObservable() const { return _onBouncing; }
    Observable<UIScrollableEvent> OnBouncedAsObservable() const { return _onBounced; }
    Observable<UIScrollableEvent> OnSnappingAsObservable() const { return _onSnapping; }
    Observable<UIScrollableEvent> OnSnappedAsObservable() const { return _onSnapped; }

private:
    // The axes, as indices of a vector.
    static constexpr int X = 0;
    static constexpr int Y = 1;

    /// Measures a drag in the same clock as everything else, so that a recorded play repeats exactly.
    struct Stopwatch {
        float startTime = 0.0f;
        float stoppedAt = 0.0f;
        bool isRunning = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnScrollerDragStarting(const UIScrollerDragEvent& event);
    void OnScrollerDragMoved(const UIScrollerDragEvent& event);
    void OnScrollerDragEnded(const UIScrollerDragEvent& event);
    void OnScrollerScrolled(const UIScrollerScrollEvent& event);
    /// The drag, in the viewport's units, that a turn of the wheel stands for on the axes that the content scrolls.
    Vec2 DragOfWheel(Vec2 notches) const;
    void OnScrollableControlLost();
    void OnScrollableControlReturned();
    Vec2 ApplyRubberBand(Vec2 requested, bool clampToBounds) const;

    void StartDecelerating(int axis);
    void StartBouncing(int axis);
    void StopDecelerating(int axis);
    void StopBouncing(int axis);
    RoutineHandle& DecelerationRoutine(int axis);
    RoutineHandle& BounceRoutine(int axis);
    void SetOffsetOn(int axis, float value);
    void SetVelocityOn(int axis, float value);
    /// `GetTime`, for the routines.
    Function<float()> Clock();
    float Elapsed() const;
    void AddSample(const UIScrollerDragEventData& data);
    UIScrollable::OffsetHook OffsetHook();
    UIEdge ElasticEdgeBelow(int axis) const;
    UIEdge ElasticEdgeAbove(int axis) const;
    void Raise(const Event<UIScrollableEvent>& event);

    Handle<UIScroller> _scroller;
    Handle<UIScrollable> _scrollable;
    bool _enableDragMomentum = false;
    float _decelerationRate = 0.998f;
    float _decelerationThreshold = 0.1f;
    bool _clampVelocity = false;
    Vec2 _velocityScale{1.0f};
    Vec2 _maxVelocity;
    VelocityCalculator _velocityCalculator;
    float _velocityStackingThreshold = 0.1f;
    UIEdge _elasticEdges = UIEdge::All;
    float _bounceSpringMass = 1.0f;
    float _bounceSpringStiffness = 100.0f;
    float _bounceSpringDampingRatio = 1.0f;
    float _bounceThreshold = 0.1f;
    float _rubberBandStretchCoefficient = 0.55f;
    bool _snapToAnchors = false;
    bool _snapWithMomentum = false;
    float _snapSpringMass = 1.0f;
    float _snapSpringStiffness = 100.0f;
    float _snapSpringDampingRatio = 1.0f;
    float _snapThreshold = 0.1f;
    bool _useAnchorProvider = false;
    Handle<IUIAnchorProvider> _anchorProvider;
    std::vector<Vec2> _anchorPoints;
    Event<UIScrollableEvent> _onDecelerating;
    Event<UIScrollableEvent> _onDecelerated;
    Event<UIScrollableEvent> _onBouncing;
    Event<UIScrollableEvent> _onBounced;
    Event<UIScrollableEvent> _onSnapping;
    Event<UIScrollableEvent> _onSnapped;
    Subscriptions _subscriptions;
    UIScrollable::OffsetHook _offsetHook;
    RoutineHandle _decelerationRoutineX;
    RoutineHandle _decelerationRoutineY;
    RoutineHandle _bounceRoutineX;
    RoutineHandle _bounceRoutineY;
    RoutineHandle _snapRoutine;
    bool _isDecelerating = false;
    bool _isBouncing = false;
    bool _isSnapping = false;
    Vec2 _velocity;
    Stopwatch _velocityTimer;
    Vec2 _dragStartContentOffset;
    Vec2 _dragStartContentOffsetRaw;
    bool _dragStartedWithContentOffsetOutsideBounds = false;
};

} // namespace Quill::Trellis
