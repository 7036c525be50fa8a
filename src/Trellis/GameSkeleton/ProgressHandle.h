#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Events/Event.h"
#include "Trellis/Fwd.h"

#include <string>

namespace Quill::Trellis {

/// How far one piece of loading work has come, from 0 to 1. Its total is a weighted sum of its own progress and the
/// totals of its dependencies, so a whole tree of work shows as one value. It owns its dependencies, not its owner.
class ProgressHandle : public virtual Object {
public:
    explicit ProgressHandle(const Handle<Object>& owner = nullptr) : _owner(owner) {}

    Handle<Object> Owner() const { return _owner; }

    float Progress() const { return _progress; }
    virtual void SetProgress(float progress);

    float TotalProgress() const { return _totalProgress; }
    float PreviousTotalProgress() const { return _previousProgress; }
    float DeltaTotalProgress() const { return _deltaProgress; }

    float ProgressWeight() const { return _progressWeight; }
    /// With `recalculate`, the total weight changes by as much.
    virtual void SetProgressWeight(float progressWeight, bool recalculate = false);
    /// What every weight is divided by. While it is 0, nothing contributes.
    float TotalProgressWeight() const { return _totalWeight; }
    virtual void SetTotalWeight(float totalWeight, bool recalculate);

    const std::string& Message() const { return _message; }
    void SetMessage(std::string message) { _message = std::move(message); }
    bool InheritMessageFromDependencies() const { return _inheritMessageFromDependencies; }
    void SetInheritMessageFromDependencies(bool inherits) { _inheritMessageFromDependencies = inherits; }

    bool CompleteWithDependencies() const { return _completeWithDependencies; }
    /// Switching it on leaves the handle's own progress without weight.
    void SetCompleteWithDependencies(bool completesWithDependencies);

    /// With `recalculate`, the total weight grows by `progressWeight`. A handle that is complete already counts as
    /// having completed just now; one that is a dependency already only has its weight changed.
    virtual void AddDependency(const Ref<ProgressHandle>& progressHandle, float progressWeight, bool recalculate);
    /// Leaves the totals as they are.
    virtual void RemoveDependencies();

    virtual void Start(bool includeDependencies);
    virtual void Complete(bool includeDependencies);
    /// It was completed, so were all its dependencies, and its total has reached 1.
    bool IsComplete() const;

    virtual void ReportProgress();
    /// Raises `Completed` if it is complete, and says whether it is.
    virtual bool ReportCompleted();

    Observable<Ref<ProgressHandle>> ProgressChanged() const { return _progressChanged; }
    /// May be raised more than once.
    Observable<Ref<ProgressHandle>> Completed() const { return _completed; }

protected:
    virtual void OnDependencyProgressChanged(const Ref<ProgressHandle>& dependency);
    virtual void OnDependencyCompleted(const Ref<ProgressHandle>& dependency);
    virtual void SetTotalProgress(float totalProgress, bool reportProgress);
    virtual void RecalculateProgress();

private:
    float ShareOf(float weight) const { return _totalWeight != 0.0f ? weight / _totalWeight : 0.0f; }
    void Reweigh(const ProgressHandle& dependency, float oldWeight, float newWeight, bool recalculate);

    Handle<Object> _owner;
    float _progress = 0.0f;
    float _progressWeight = 1.0f;
    float _totalWeight = 1.0f;
    float _totalProgress = 0.0f;
    float _previousProgress = 0.0f;
    float _deltaProgress = 0.0f;
    std::string _message;
    bool _inheritMessageFromDependencies = true;
    bool _completeWithDependencies = false;
    OrderedMap<Ref<ProgressHandle>, float> _dependencies;
    Subscriptions _dependencySubscriptions;
    int _completedDependencies = 0;
    bool _isComplete = false;
    Event<Ref<ProgressHandle>> _progressChanged;
    Event<Ref<ProgressHandle>> _completed;
};

/// A handle that knows its owner's class.
template <class T>
class ProgressHandleOf : public ProgressHandle {
public:
    explicit ProgressHandleOf(const Handle<T>& owner) : ProgressHandle(owner) {}

    Handle<T> Owner() const { return ProgressHandle::Owner().template Cast<T>(); }
};

/// The handle of a group or loader: it has no progress of its own, and each member has an equal share.
template <class T>
class EvenlySharedProgressHandle : public ProgressHandleOf<T> {
public:
    /// `countMembers` is asked now and at every start.
    EvenlySharedProgressHandle(const Handle<T>& owner, Function<int(const T&)> countMembers)
        : ProgressHandleOf<T>(owner), _countMembers(std::move(countMembers)) {
        this->SetProgressWeight(0.0f, false);
        UpdateDependencyWeight();
    }

    void Start(bool includeDependencies) override {
        UpdateDependencyWeight();
        ProgressHandle::Start(includeDependencies);
    }

    void AddMemberHandle(const Ref<ProgressHandle>& member) { this->AddDependency(member, _dependencyWeight, false); }

private:
    void UpdateDependencyWeight() {
        const int count = _countMembers(*this->Owner());
        _dependencyWeight = count > 0 ? 1.0f / static_cast<float>(count) : 0.0f;
    }

    Function<int(const T&)> _countMembers;
    float _dependencyWeight = 0.0f;
};

using IProgressHandle = ProgressHandle;

} // namespace Quill::Trellis
