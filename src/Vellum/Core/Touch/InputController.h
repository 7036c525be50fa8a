/*
 * Polls for touches while enabled and sends each one through `Dispatch`, which tries the enabled
 * processors in list order until one both handles the touch and wants exclusive control. Touches
 * are dropped until the processors are initialised on the first frame, so a processor may first
 * meet a finger in a later phase than `Began`.
 */
#pragma once

#include "Vellum/Core/Touch/TouchBehaviour.h"
#include "Vellum/Core/Touch/TouchProcessor.h"

#include <vector>

namespace Quill::Vellum {

/// The way in for every touch on the shop floor: it offers each phase to its processors, in order.
class InputController : public TouchBehaviour {
public:
    static void Describe(TypeBuilder<InputController>& type);

    // Processors that are added after the first frame are not initialised, and those removed are not disposed.
    void AddProcessor(const Ref<TouchProcessor>& processor) { _touchProcessors.push_back(processor); }
    void AddProcessors(const std::vector<Ref<TouchProcessor>>& processors);
    void SetProcessors(std::vector<Ref<TouchProcessor>> processors) { _touchProcessors = std::move(processors); }
    bool ContainsProcessor(const Handle<TouchProcessor>& processor) const;

    // Removes every processor that matches `T`, not just the first.
    template <class T>
    void RemoveProcessor() {
        std::erase_if(_touchProcessors, [](const Ref<TouchProcessor>& processor) { return processor.Is<T>(); });
    }

    template <class T>
    bool HasProcessor() const {
        return static_cast<bool>(FirstRuleOfType<T>(_touchProcessors));
    }

    template <class T>
    std::vector<Handle<T>> GetProcessors() const {
        return RulesOfType<T>(_touchProcessors);
    }

    template <class T>
    bool TryGetProcessor(Handle<T>& processor) const {
        // Overwritten even when there is none, so the caller's old handle is lost.
        processor = FirstRuleOfType<T>(_touchProcessors);
        return static_cast<bool>(processor);
    }

protected:
    void OnEnable() override { ObserveTouches(); }
    void OnFirstFrame() override { InitializeProcessors(); }
    // Disabling ends only the polling. The processors stay initialised until `OnDestroy`, so the
    // controller can be enabled again.
    void OnDisable() override { StopObservingTouches(); }
    void OnDestroy() override { DisposeProcessors(); }

    void TouchBegan(const Touch& touch) override { Dispatch(&TouchProcessor::ProcessTouchBegan, touch); }
    void TouchMoved(const Touch& touch) override { Dispatch(&TouchProcessor::ProcessTouchMoved, touch); }
    void TouchStationary(const Touch& touch) override { Dispatch(&TouchProcessor::ProcessTouchStationary, touch); }
    void TouchEnded(const Touch& touch) override { Dispatch(&TouchProcessor::ProcessTouchEnded, touch); }
    void TouchCanceled(const Touch& touch) override { Dispatch(&TouchProcessor::ProcessTouchCanceled, touch); }
    // An empty list counts as a cancel only while observation is stopping; processors then get
    // `ProcessTouchlessCancel`, whether enabled or not.
    void TouchesCanceled(const std::vector<Touch>& touches) override;

private:
    using Phase = bool (TouchProcessor::*)(TouchBehaviour&, const Touch&, Handle<ITouchable>&);

    void InitializeProcessors();
    void DisposeProcessors();
    // Each processor starts with an empty touchable of its own, so none sees what an earlier one
    // found.
    void Dispatch(Phase phase, const Touch& touch);

    // The order decides who is offered a touch first, and so who can keep it from the rest.
    std::vector<Ref<TouchProcessor>> _touchProcessors;
    bool _areProcessorsInitialized = false;
};

} // namespace Quill::Vellum
