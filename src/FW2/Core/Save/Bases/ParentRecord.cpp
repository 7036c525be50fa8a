/*
 * Links records into a tree in which dirtiness travels up and cleaning travels down. Each parent
 * subscribes to its children; a child that becomes dirty makes its parent dirty, which that
 * parent's own observer hears in turn. Every walk over the children goes through ForEachChild, so
 * a child left out there is neither observed nor cleaned.
 */
#include "FW2/Core/Save/Bases/ParentRecord.h"

#include "Engine/Core/Errors.h"

namespace Quill::FW2 {

void ChildVisitor::operator()(const Ref<MessagePackData>& child) const {
    if (child) {
        _visit(child);
    }
}

void ChildVisitor::operator()(const RecordListBase& children) const {
    // By position and by copy, since a listener of the child may change the list.
    for (std::size_t position = 0; children.IsPresent() && position < children.Entries()->size(); ++position) {
        const Ref<MessagePackData> child = (*children.Entries())[position];
        (*this)(child);
    }
}

void ChildObserver::Dispose() {
    ForEachChild(ChildVisitor([](const Ref<MessagePackData>& child) {
        if (const Ref<ChildObserver> parent = child.As<ChildObserver>()) {
            parent->Dispose();
        }
    }));
    UnobserveAll();
}

// Recurses whatever the state of each record, and leaves this record's own flag alone.
void ChildObserver::CleanDescendants() {
    ForEachChild(ChildVisitor([](const Ref<MessagePackData>& child) {
        child->SetIsDirty(false);
        if (const Ref<ChildObserver> parent = child.As<ChildObserver>()) {
            parent->CleanDescendants();
        }
    }));
}

void ChildObserver::Observe(const Ref<MessagePackData>& child) {
    if (!child) {
        return;
    }
    // An existing entry is not overwritten, so the first subscription survives the error.
    const auto [entry, isNew] = _onDirtyListeners.try_emplace(child);
    if (!isNew) {
        throw ArgumentError("The record is already observed.");
    }
    entry->second = child->OnDirtyStateChangedAsObservable().Subscribe(this, &ChildObserver::OnChildDirty);
}

void ChildObserver::Unobserve(const Ref<MessagePackData>& child) {
    // A child that is not observed yields an empty node, and nothing happens.
    if (auto entry = _onDirtyListeners.extract(child)) {
        entry.mapped().Dispose();
    }
}

void ChildObserver::ObserveChildren() {
    // Needed first, since a child that is still observed would make Observe throw.
    UnobserveAll();
    ForEachChild(ChildVisitor([this](const Ref<MessagePackData>& child) { Observe(child); }));
}

void ChildObserver::UnobserveAll() {
    for (auto& [child, subscription] : _onDirtyListeners) {
        subscription.Dispose();
    }
    _onDirtyListeners.clear();
}

void ChildObserver::CleanChildren() {
    ForEachChild(ChildVisitor([](const Ref<MessagePackData>& child) { child->SetDirty(false); }));
}

void ChildObserver::OnChildDirty(const Handle<IObservableDirtiable>& child) {
    // A child turning clean is ignored, because this record may have other unsaved changes.
    if (child->IsDirty() && !IsDirty()) {
        SetDirty(true);
    }
}

} // namespace Quill::FW2
