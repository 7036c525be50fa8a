/*
 * Keeps an item's states twice: in a list, in the order they were added, and in a map from each
 * registered type to its state. Waking fills the map from the states already listed; before that,
 * lookups by type walk the list, and afterwards they go to the map. AddState then writes to both,
 * and RemoveStateOfType takes a filed state out of both. The states hear of it through OnAddedTo
 * and OnRemovedFrom, and listeners through the two events.
 */
#include "Vellum/Core/Items/ItemBehaviour.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/TypeNames.h"
#include "Vellum/Core/Items/ItemDescriptor.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemBehaviour, BaseBehaviour);

void ItemBehaviour::Describe(TypeBuilder<ItemBehaviour>& type) {
    type.Field<&ItemBehaviour::_itemDescriptor>("itemDescriptor")
        .Field<&ItemBehaviour::_states>("states")
        .Field<&ItemBehaviour::_onStateAdded>("onStateAdded")
        .Field<&ItemBehaviour::_onStateRemoved>("onStateRemoved")
        .Method<&ItemBehaviour::ClearState>("ClearState")
        .Method<&ItemBehaviour::Remap>("Remap")
        .Method<&ItemBehaviour::Destroy>("Destroy");
}

Ref<IItemDefinition> ItemBehaviour::Definition() const {
    return _itemDescriptor->GetActiveDefinition();
}

void ItemBehaviour::SetDefinition(const Ref<IItemDefinition>& definition) {
    _itemDescriptor->SetActiveDefinition(definition);
}

Ref<IItemConfig> ItemBehaviour::Config() const {
    const Ref<IItemDefinition> definition = Definition();
    return definition ? definition->Config() : nullptr;
}

Ref<IItemState> ItemBehaviour::GetStateOfType(const std::type_info& type) const {
    if (_areStatesMapped) {
        return FiledState(type);
    }
    return FirstOrDefault(_states, [&type](const Ref<IItemState>& state) { return state->GetType().IsA(type); });
}

void ItemBehaviour::AddState(const Ref<IItemState>& state) {
    if (_areStatesMapped) {
        // Filing comes first because it throws on a clash, before the list, the state or a
        // listener has noticed anything.
        FileState(state);
    }
    _states.push_back(state);
    state->OnAddedTo(this);
    _onStateAdded.Raise(state);
}

void ItemBehaviour::RemoveStateOfType(const std::type_info& type) {
    const Ref<IItemState> state = FiledState(type);
    // Nothing is filed before the item wakes, so a removal then only shortens the list, from the
    // end, without telling the state or the listeners.
    if (!state) {
        DropLastStateThatIs(type);
        return;
    }
    // A state can be filed under several types, so all its keys go, not just the one asked for.
    for (const std::type_index& registered : state->RegisteredTypes()) {
        _statesMap.erase(registered);
    }
    Remove(_states, state);
    state->OnRemovedFrom(this);
    _onStateRemoved.Raise(state);
}

void ItemBehaviour::ClearState() {
    _statesMap.clear();
    // The list is swapped out before the walk, so a state that looks at the item from
    // OnRemovedFrom finds it already empty.
    for (const Ref<IItemState>& state : std::exchange(_states, {})) {
        state->OnRemovedFrom(this);
    }
}

void ItemBehaviour::Remap() {
    // Each record reads its state through GetState, which throws when an awake item lacks it,
    // hence the checks. An item with both states counts as prepared.
    if (HasState<IPreparedItemState>()) {
        GameSessionEventBroadcaster::Publish(OnItemRemapPreparedItemEventData(this));
    } else if (HasState<IOrderedItemState>()) {
        GameSessionEventBroadcaster::Publish(OnItemRemapOrderedItemEventData(this));
    }
}

void ItemBehaviour::Destroy() {
    const Ref<IStoredItemState> stored = FindState<IStoredItemState>();
    if (!stored && !HasState<IOrderedItemState>()) {
        return;
    }
    if (stored && stored->ItemSlot()) {
        // Emptying the slot first lets it raise its removal event before the item's object is
        // destroyed.
        stored->ItemSlot()->SetItem(nullptr);
    }
    Engine::Destroy(GetObject());
}

void ItemBehaviour::MapAndMaterializeStates() {
    // On a first waking the map is empty and this loop does nothing. On a repeat, filed states are
    // told to let go before they are added again.
    for (const Ref<IItemState>& state : States()) {
        for (const std::type_index& registered : state->RegisteredTypes()) {
            if (_statesMap.contains(registered)) {
                state->OnRemovedFrom(this);
            }
        }
    }
    _statesMap.clear();
    // Set before the loop, so that lookups made from OnAddedTo go to the map. It holds only what
    // is filed so far: the first of three states does not find the other two.
    _areStatesMapped = true;
    for (const Ref<IItemState>& state : States()) {
        FileState(state);
        state->OnAddedTo(this);
    }
}

Ref<IItemState> ItemBehaviour::FiledState(const std::type_info& type) const {
    const auto found = _statesMap.find(type);
    return found != _statesMap.end() ? found->second : nullptr;
}

Ref<IItemState> ItemBehaviour::RequireState(const std::type_info& type) const {
    const Ref<IItemState> state = GetStateOfType(type);
    if (!state && _areStatesMapped) {
        throw KeyNotFoundError(ToString() + " has no " + ShortTypeName(type) + ".");
    }
    return state;
}

void ItemBehaviour::FileState(const Ref<IItemState>& state) {
    const TypeList& types = state->RegisteredTypes();
    // All types are checked before one is filed, so a clash leaves the map as it was. States filed
    // under A and B and under A and C clash over A, though B and C differ.
    if (Any(types, [this](const std::type_index& type) { return _statesMap.contains(type); })) {
        throw ArgumentError(ToString() + " already has a state like " + state->GetType().Name() + ".");
    }
    for (const std::type_index& type : types) {
        _statesMap.emplace(type, state);
    }
}

void ItemBehaviour::DropLastStateThatIs(const std::type_info& type) {
    for (int index = Count(_states) - 1; index >= 0; --index) {
        if (_states[index]->GetType().IsA(type)) {
            RemoveAt(_states, index);
            return;
        }
    }
}

void ItemBehaviour::Clear() {
    // Unlike in ClearState, the list and the map stay full while the states are told, so they can
    // still find one another.
    for (const Ref<IItemState>& state : States()) {
        state->OnRemovedFrom(this);
    }
    _states.clear();
    _statesMap.clear();
}

} // namespace Quill::Vellum
