/*
 * Takes visitors into a waiting list and passes the list's changes on as queue events for
 * dispatchers to follow; a small companion lets scene wiring call into such a queue. Both ways in
 * go through Admit, so a visitor is reparented and told before the list changes and before a
 * listener hears of it. The events flow only between OnEnable and OnDisable, which set up and drop
 * the relay from list to event.
 */
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(VisitorQueueBehaviour, BaseBehaviour);
QUILL_REGISTER(VisitorQueuer, BaseBehaviour);

void VisitorQueueBehaviour::Describe(TypeBuilder<VisitorQueueBehaviour>& type) {
    type.Field<&VisitorQueueBehaviour::_onEnqueue>("onEnqueue").Field<&VisitorQueueBehaviour::_onDequeue>("onDequeue");
}

void VisitorQueueBehaviour::Enqueue(const Handle<IVisitor>& visitor) {
    // Comes first because it throws on an empty handle, which leaves the list as it was.
    Admit(visitor);
    _queue.Enqueue(visitor);
}

void VisitorQueueBehaviour::Push(const Handle<IVisitor>& visitor) {
    Admit(visitor);
    _queue.Push(visitor);
}

void VisitorQueueBehaviour::OnEnable() {
    // Drops an earlier relay first, so that a second enable cannot raise each event twice.
    _queueDisposables.Clear();
    _queueDisposables += _queue.ObserveEnqueue().Subscribe(
        this, [this](const ListChange<Handle<IVisitor>>& change) { _onEnqueue.Raise({this, change.item}); });
    _queueDisposables += _queue.ObserveDequeue().Subscribe(
        this, [this](const ListChange<Handle<IVisitor>>& change) { _onDequeue.Raise({this, change.item}); });
}

// A visitor queued while this is disabled still joins the list, but raises no event, and is still
// waiting there at the next enable.
void VisitorQueueBehaviour::OnDisable() {
    Clear();
    _queueDisposables.Clear();
}

void VisitorQueueBehaviour::Admit(const Handle<IVisitor>& visitor) {
    if (!visitor) {
        throw ArgumentError(ToString() + " was given no visitor to queue.");
    }
    // A visitor that is no component skips the reparenting, yet is still told and queued.
    if (const Handle<Component> component = visitor.As<Component>()) {
        component->GetObject()->SetParent(GetObject(), Keep::LocalPlacement);
    }
    visitor->OnQueued(this);
}

void VisitorQueuer::Describe(TypeBuilder<VisitorQueuer>& type) {
    type.Field<&VisitorQueuer::_visitor>("visitor")
        .Field<&VisitorQueuer::_queue>("queue")
        .Method<[](VisitorQueuer& queuer) { queuer.Enqueue(); }>("Enqueue")
        .Method<[](VisitorQueuer& queuer, Handle<IVisitor> visitor) { queuer.Enqueue(visitor); }>("Enqueue")
        .Method<[](VisitorQueuer& queuer, Handle<IVisitorQueue> queue) { queuer.Enqueue(nullptr, queue); }>("Enqueue")
        .Method<[](VisitorQueuer& queuer) { queuer.Push(); }>("Push")
        .Method<[](VisitorQueuer& queuer, Handle<IVisitor> visitor) { queuer.Push(visitor); }>("Push")
        .Method<[](VisitorQueuer& queuer, Handle<IVisitorQueue> queue) { queuer.Push(nullptr, queue); }>("Push")
        .Method<&VisitorQueuer::SetVisitor>("SetVisitor")
        .Method<&VisitorQueuer::SetQueue>("SetQueue");
}

// Each half falls back on its own: with visitor A set and only queue B passed, A joins B. Nothing
// passed in is stored.
void VisitorQueuer::Enqueue(const Handle<IVisitor>& visitor, const Handle<IVisitorQueue>& queue) {
    const Handle<IVisitor> who = visitor ? visitor : _visitor;
    const Handle<IVisitorQueue> where = queue ? queue : _queue;
    if (who && where) {
        where->Enqueue(who);
    }
}

void VisitorQueuer::Push(const Handle<IVisitor>& visitor, const Handle<IVisitorQueue>& queue) {
    const Handle<IVisitor> who = visitor ? visitor : _visitor;
    const Handle<IVisitorQueue> where = queue ? queue : _queue;
    if (!who || !where) {
        // Tells which half was present, visitor first: a set visitor without a queue logs "True
        // and False".
        Log::Info(Format("FAILED TO PUSH PEST BECAUSE: {0} and {1}", who ? "True" : "False", where ? "True" : "False"));
        return;
    }
    Log::Info("PUSHING PEST");
    where->Push(who);
}

} // namespace Quill::FW2
