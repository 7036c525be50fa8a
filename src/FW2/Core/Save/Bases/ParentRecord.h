#pragma once

#include "Engine/Core/Function.h"
#include "FW2/Core/Save/Bases/Resettable.h"
#include "FW2/Core/Save/Format/RecordList.h"

#include <unordered_map>
#include <utility>

namespace Quill::FW2 {

/// Does one thing to each child that `ForEachChild` shows it. Absent children and null entries are passed over.
class ChildVisitor final {
public:
    explicit ChildVisitor(Action<const Ref<MessagePackData>&> visit) : _visit(std::move(visit)) {}

    void operator()(const Ref<MessagePackData>& child) const;
    void operator()(const RecordListBase& children) const;

private:
    Action<const Ref<MessagePackData>&> _visit;
};

/// The half of `ParentRecord` that knows the children. A change travels up through the subscriptions that it holds; a
/// child never links to its parent.
class ChildObserver : public virtual IResettableDirtiable {
public:
    ChildObserver() = default;
    ChildObserver(const ChildObserver&) = delete;
    ChildObserver& operator=(const ChildObserver&) = delete;

    /// Stops all observing, here and below. The records can still be read and written.
    virtual void Dispose();

    /// Cleans every record below, also those under a clean parent, which `SetDirty(false)` does not reach.
    void CleanDescendants();

protected:
    /// Shows `visit` every child record and child list. Observing, cleaning and disposing all follow from it.
    virtual void ForEachChild(const ChildVisitor& /*visit*/) const {}

    /// Null is ignored. Observing a child twice is an `ArgumentError`.
    virtual void Observe(const Ref<MessagePackData>& child);
    virtual void Unobserve(const Ref<MessagePackData>& child);
    /// Observes the current children in place of all earlier ones. A constructor that makes children calls it last.
    virtual void ObserveChildren();
    void UnobserveAll();

    /// Runs when the fields were set from outside: by reading a save, by reading JSON, or by cloning. An override
    /// rebuilds what is derived from them, and then calls this.
    virtual void OnFieldsReplaced() { ObserveChildren(); }

    void CleanChildren();

private:
    void OnChildDirty(const Handle<IObservableDirtiable>& child);

    std::unordered_map<Handle<MessagePackData>, Subscription> _onDirtyListeners;
};

/// Makes one of the framework's versioned records a node of a tree: it becomes dirty with any child, and cleans them
/// all when it is cleaned.
template <class Layer>
class ParentRecord : public Layer, public ChildObserver {
public:
    bool SetDirty(bool isDirty) override {
        if (!Layer::SetDirty(isDirty)) {
            return false;
        }
        if (!isDirty) {
            CleanChildren();
        }
        return true;
    }

    void Reset() override { Layer::Reset(); }
    void SoftReset(bool setDirty) override { Layer::SoftReset(setDirty); }

    void OnAfterDeserialize() override {
        Layer::OnAfterDeserialize();
        OnFieldsReplaced();
    }

protected:
    using Layer::Layer;

    /// The usual setter: a different value is stored and makes the record dirty. Says whether it differed.
    template <class Field, class Value>
    bool Change(Field& field, Value&& value) {
        if (field == value) {
            return false;
        }
        field = std::forward<Value>(value);
        SetDirty(true);
        return true;
    }
};

} // namespace Quill::FW2
