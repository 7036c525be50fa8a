#pragma once

#include "FW2/Core/Mechanics/Timers/TimerModification.h"

namespace Quill::FW2 {

/// Makes a progress timer longer or shorter.
class TimerDurationModification final : public StackableTimerAttributeModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerDurationModification>(); }

private:
    void AddTo(const Handle<IModdableTimer>& timer, float sign) const override;
};

/// Makes a timer run faster or slower.
class TimerTimeScaleModification final : public StackableTimerAttributeModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerTimeScaleModification>(); }

private:
    void AddTo(const Handle<IModdableTimer>& timer, float sign) const override;
};

/// Puts a timer ahead by so many seconds.
class TimerElapsedTimeModification final : public ReversibleTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerElapsedTimeModification>(); }

private:
    void AddTo(const Handle<IModdableTimer>& timer, float sign) const override;
};

/// Puts a progress timer ahead by that fraction of its duration.
class TimerProgressModification final : public ReversibleTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerProgressModification>(); }

private:
    void AddTo(const Handle<IModdableTimer>& timer, float sign) const override;
};

/// Lends a patron hearts.
class PatienceHeartsModification final : public ReversibleTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<PatienceHeartsModification>(); }

private:
    void AddTo(const Handle<IModdableTimer>& timer, float sign) const override;
};

/// Keeps a patron from falling below so many hearts.
class PatienceHeartsMinModification final : public ReversibleTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<PatienceHeartsMinModification>(); }

private:
    void AddTo(const Handle<IModdableTimer>& timer, float sign) const override;
};

/// Keeps a patron from having more than so many hearts.
class PatienceHeartsMaxModification final : public ReversibleTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<PatienceHeartsMaxModification>(); }

private:
    void AddTo(const Handle<IModdableTimer>& timer, float sign) const override;
};

/// A skip in seconds.
class TimerElapsedTimeSkipModification final : public SkipTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerElapsedTimeSkipModification>(); }
    void OnAddedTo(const Handle<IModdableTimer>& timer) override;
};

/// A skip in fractions of the duration.
class TimerProgressSkipModification final : public SkipTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerProgressSkipModification>(); }
    void OnAddedTo(const Handle<IModdableTimer>& timer) override;
};

/// A skip in hearts.
class PatienceHeartsSkipModification final : public SkipTimerModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<PatienceHeartsSkipModification>(); }
    void OnAddedTo(const Handle<IModdableTimer>& timer) override;
};

/// Pauses a timer, and may resume it afterwards.
class TimerPauseModification final : public StackableTimerModification {
public:
    static void Describe(TypeBuilder<TimerPauseModification>& type);

    const TypeList& RegisteredTypes() const override { return TypesOf<TimerPauseModification>(); }
    void OnAddedTo(const Handle<IModdableTimer>& timer) override { timer->PauseAutoTick(); }
    void OnRemovedFrom(const Handle<IModdableTimer>& timer) override;

private:
    bool _resumeOnRemove = false;
};

} // namespace Quill::FW2
