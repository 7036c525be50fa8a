/*
 * Keeps a figure's tracks busy by queueing something new whenever an animation completes.
 * Initialize hooks the track events and queues the first layers; from then on OnAnimationCompleted
 * drives the cycle, repeating an ambient or random layer or choosing another exclusive one. A
 * completed entry is matched to its layer by animation name alone. PlayAnimation and
 * RemoveAnimationLayer act on a layer's track directly, without drawing a pause.
 */
#include "SpineExtensions/Controllers/SpineLayeredAnimationController.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineLayeredAnimationController, Component);

void SpineLayeredAnimationController::LayerAnimation::Describe(TypeBuilder<LayerAnimation>& type) {
    type.Field<&LayerAnimation::index>("index")
        .Field<&LayerAnimation::animation>("animation")
        .Field<&LayerAnimation::onStart>("onStart")
        .Field<&LayerAnimation::loop>("loop")
        .Field<&LayerAnimation::activated>("activated")
        .Field<&LayerAnimation::minWaitTime>("minWaitTime")
        .Field<&LayerAnimation::maxWaitTime>("maxWaitTime");
}

float SpineLayeredAnimationController::LayerAnimation::GetWaitTime() const {
    // Each call draws afresh, so with bounds of 2 and 5 two calls can give different pauses. The
    // field is mutable because layers are handed out as const.
    _waitTime = Random::Shared().Range(minWaitTime, maxWaitTime);
    return _waitTime;
}

void SpineLayeredAnimationController::Describe(TypeBuilder<SpineLayeredAnimationController>& type) {
    using Self = SpineLayeredAnimationController;
    // Initialize and PlayAnimation are each registered under two names, so a binding to either
    // name reaches the same code.
    type.Field<&Self::_skeletonAnimation>("skeletonAnimation")
        .Field<&Self::_layerAnimationsAmbient>("layerAnimationsAmbient")
        .Field<&Self::_layerAnimationsRandom>("layerAnimationsRandom")
        .Field<&Self::_layerAnimationsExclusive>("layerAnimationsExclusive")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::Initialize>("OnBindAsset")
        .Method<&Self::PlayAnimation>("PlayAnimation")
        .Method<&Self::PlayAnimation>("OnClickPlayAnimation")
        .Method<&Self::RemoveAnimationLayer>("RemoveAnimationLayer");
}

void SpineLayeredAnimationController::Initialize() {
    // The handlers are attached before anything is queued, so the completion that keeps the cycle
    // going is not missed.
    Tracks()->Events().started.Subscribe(this, &SpineLayeredAnimationController::OnAnimationStarted);
    Tracks()->Events().completed.Subscribe(this, &SpineLayeredAnimationController::OnAnimationCompleted);
    for (const std::vector<LayerAnimation>* layers : {&_layerAnimationsAmbient, &_layerAnimationsRandom}) {
        for (const LayerAnimation& layer : *layers) {
            if (layer.onStart) {
                Queue(layer);
            }
        }
    }
    // Exclusive layers ignore onStart: one is picked here and the others follow as each completes.
    // With no exclusive layers the pick is null and nothing is queued.
    if (const LayerAnimation* first = GetNextExclusiveAnimation("")) {
        Queue(*first);
    }
}

void SpineLayeredAnimationController::PlayAnimation(const std::string& animation) {
    const LayerAnimation* layer = GetLayerAnimation(animation);
    // The check looks at the track, not the name: if two layers share track 1 and the first is
    // unfinished, asking for the second does nothing.
    if (layer && !IsPlayingAnimation(animation)) {
        Log::Info(GetObject()->Name() + " Play animation " + animation);
        Tracks()->SetAnimation(layer->index, layer->animation, layer->loop);
    }
}

bool SpineLayeredAnimationController::IsPlayingAnimation(const std::string& animation) const {
    const LayerAnimation* layer = GetLayerAnimation(animation);
    // An unknown name gives a null entry, and so the answer is false.
    const Ref<TrackEntry> entry = layer ? Tracks()->Current(layer->index) : nullptr;
    return entry && !entry->IsComplete();
}

void SpineLayeredAnimationController::RemoveAnimationLayer(const std::string& animation) {
    if (const LayerAnimation* layer = GetLayerAnimation(animation)) {
        Log::Info(GetObject()->Name() + " Remove animation " + animation);
        // This empties the track whatever it holds, so another layer that shares the index gives
        // way too.
        Tracks()->SetEmpty(layer->index, 0.0f);
    }
}

bool SpineLayeredAnimationController::IsExclusiveAnimation(const std::string& animation) const {
    return Any(_layerAnimationsExclusive, [&](const LayerAnimation& layer) { return layer.animation == animation; });
}

const SpineLayeredAnimationController::LayerAnimation*
SpineLayeredAnimationController::GetLayerAnimation(const std::string& animation) const {
    // The first match wins, in the order ambient, random, exclusive. The pointer leads into these
    // vectors, so it must not be kept across a change to them.
    for (const auto* layers : {&_layerAnimationsAmbient, &_layerAnimationsRandom, &_layerAnimationsExclusive}) {
        for (const LayerAnimation& layer : *layers) {
            if (layer.animation == animation) {
                return &layer;
            }
        }
    }
    return nullptr;
}

const SpineLayeredAnimationController::LayerAnimation*
SpineLayeredAnimationController::GetNextExclusiveAnimation(const std::string& animation) const {
    // A lone layer would be filtered out below after its own completion and never play again, so
    // it is returned whatever the name.
    if (_layerAnimationsExclusive.size() == 1) {
        return &_layerAnimationsExclusive.front();
    }
    std::vector<const LayerAnimation*> others;
    for (const LayerAnimation& layer : _layerAnimationsExclusive) {
        if (layer.animation != animation) {
            others.push_back(&layer);
        }
    }
    // Of layers a, b and c with b just finished, the pick is between a and c. It is null when
    // there are no layers, or when several all bear the excluded name.
    return others.empty() ? nullptr : Random::Shared().Pick(others);
}

void SpineLayeredAnimationController::OnAnimationStarted(const Ref<TrackEntry>& /*entry*/) {}

void SpineLayeredAnimationController::OnAnimationCompleted(const Ref<TrackEntry>& entry) {
    // A looping entry repeats by itself and an empty pose belongs to no layer, so neither may
    // queue a follow-up.
    if (entry->Loop() || entry->IsEmpty()) {
        return;
    }
    const std::string& name = entry->AnimationName();
    if (IsExclusiveAnimation(name)) {
        if (const LayerAnimation* next = GetNextExclusiveAnimation(name)) {
            // Both tracks are emptied before the next layer is queued. Going from track 1 to track
            // 2, track 1 is left in the empty pose, and track 2 gets the empty pose and then the
            // animation.
            QueueEmptyPose(entry->TrackIndex());
            QueueEmptyPose(next->index);
            Queue(*next);
        }
        // Returning here keeps an exclusive layer out of the repeat below, even when no successor
        // was found.
        return;
    }
    const LayerAnimation* layer = GetLayerAnimation(name);
    // Entries whose name matches no layer, such as those that other code put on the tracks, are
    // ignored.
    if (layer && !layer->activated) {
        QueueEmptyPose(layer->index);
        Queue(*layer);
    }
}

void SpineLayeredAnimationController::Queue(const LayerAnimation& layer) {
    Tracks()->QueueAnimation(layer.index, layer.animation, layer.loop, layer.GetWaitTime());
}

void SpineLayeredAnimationController::QueueEmptyPose(int track) {
    Tracks()->QueueEmpty(track, 0.0f);
}

} // namespace Quill::SpineExtensions
