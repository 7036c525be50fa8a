#include "FW2/Core/Level/Visitors/VisitorFakes.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"

namespace Quill::Testing {

QUILL_REGISTER(FakeVisitor, BaseBehaviour);
QUILL_REGISTER(FakePest, FakeVisitor);
QUILL_REGISTER(FakePatron, FakeVisitor);
QUILL_REGISTER(FakeOrderPlacer, BaseBehaviour);

namespace {

// Kept in Global rather than in a static variable, and changed only by the patrons' OnAwake and
// OnDestroy.
struct LivePatrons {
    int count = 0;
};

// An empty handle, or an object that is no component, reads as "nothing", so the call log can be
// written in either case.
template <class T>
std::string NameOf(const Handle<T>& object) {
    const Handle<Component> component = object.template As<Component>();
    return component ? component->GetObject()->Name() : "nothing";
}

} // namespace

void FakeVisitor::Describe(TypeBuilder<FakeVisitor>& type) {
    type.Field<&FakeVisitor::_movementSpeed>("movementSpeed");
}

void FakeVisitor::OnQueued(const Handle<IVisitorQueue>& queue) {
    _queue = queue;
    // The log keeps calls in order as plain text, such as "queued " and the object's name, so
    // changing the wording breaks tests that compare it.
    _calls.push_back("queued " + NameOf(queue));
}

void FakeVisitor::OnAssignedToSlot(const Handle<IVisitorSlot>& slot) {
    _slot = slot;
    _calls.push_back("assigned " + NameOf(slot));
}

void FakeVisitor::AddMovementSpeedModifier(float modValue) {
    _movementSpeed += modValue;
    _onSpeedModified.Raise(this);
}

// The value is added to 1: a speed of 2 with 0.5 becomes 3. Both speed methods change the stored
// speed at once, so the order of calls matters.
void FakeVisitor::AddMovementSpeedMultiplier(float modValue) {
    _movementSpeed *= 1.0f + modValue;
    _onSpeedModified.Raise(this);
}

void FakePest::Describe(TypeBuilder<FakePest>& type) {
    type.Field<&FakePest::_isUnbound>("isUnbound");
}

void FakePest::Initialize(const Ref<IPestInitializationContext>& context) {
    _session = context->LevelSession();
    _preferredQueue = context->PreferredQueue();
    _preferredSlot = context->PreferredSlot();
}

// The rival type is ignored, and modifications against different rivals share one list.
void FakePest::AddModificationAgainst(const std::type_info& /*rivalType*/, const Ref<IPestModification>& modification) {
    _modifications.push_back(modification);
}

void FakePest::RemoveModification(const Ref<IPestModification>& modification) {
    Remove(_modifications, modification);
}

void FakePatron::Describe(TypeBuilder<FakePatron>& type) {
    type.Base<ModifiableMixIn>();
}

int FakePatron::LiveCount() {
    return Global<LivePatrons>().count;
}

void FakePatron::OnAwake() {
    ++Global<LivePatrons>().count;
}

void FakePatron::OnDestroy() {
    --Global<LivePatrons>().count;
}

// The phase is stored before the event, so listeners read the new one. The event is raised even if
// the phase is the same as before.
void FakePatron::SetPhase(Constants::PatronPhase phase) {
    _phase = phase;
    _onPhaseChanged.Raise(this);
}

void FakePatron::Initialize(const Handle<ILevelSession>& session, const std::vector<Ref<IItemDefinition>>& items) {
    _session = session;
    _decidedItems = items;
    _isInitialized = true;
}

} // namespace Quill::Testing
