#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Catalog/ItemDefinitionBase.h"
#include "Vellum/Core/Items/ItemStates.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quill::Vellum {

class ItemDescriptor;

/// An ingredient, a product or an entry of an order. What it is comes from its definition, and where it stands from its
/// states, which are found by exactly the types that they register.
class ItemBehaviour : public BaseBehaviour, public IHasStateComponents<IItem, IItemState> {
public:
    static void Describe(TypeBuilder<ItemBehaviour>& type);

    /// Looked up in the active catalog on each call; empty when that does not know the item.
    virtual Ref<IItemDefinition> Definition() const;
    virtual void SetDefinition(const Ref<IItemDefinition>& definition);
    Ref<IItemConfig> Config() const;

    std::vector<Ref<IItemState>> States() const override { return _states; }
    /// Until the item is awake, any state that is a `type` will do.
    Ref<IItemState> GetStateOfType(const std::type_info& type) const override;
    /// Throws `ArgumentError`, and changes nothing, when it already has a state of that kind.
    void AddState(const Ref<IItemState>& state) override;
    void RemoveStateOfType(const std::type_info& type) override;
    /// Tells the states, but not the listeners.
    void ClearState() override;

    /// Throws `KeyNotFoundError` when an awake item has none.
    template <class T>
    Ref<T> GetState() const {
        return RequireState(typeid(T)).template Cast<T>();
    }

    /// Empty when it has none, or is not awake yet.
    template <class T>
    Ref<T> FindState() const {
        return FiledState(typeid(T)).template Cast<T>();
    }

    template <class T>
    bool TryGetState(Ref<T>& state) const {
        state = FindState<T>();
        return static_cast<bool>(state);
    }

    /// The states that its template carries are not announced.
    Observable<Ref<IItemState>> OnStateAddedAsObservable() const override { return _onStateAdded; }
    Observable<Ref<IItemState>> OnStateRemovedAsObservable() const override { return _onStateRemoved; }

    /// Asks for a prepared item or an order entry to be paired anew.
    void Remap();
    /// Destroys the object of a stored item, emptying its slot, or of an order entry. Any other item stays.
    void Destroy();

    // These work on the components of its object, and have nothing to do with the states above.
    template <class T>
    Handle<T> AddStateComponent() {
        return GetObject()->template AddComponent<T>();
    }

    template <class T>
    Handle<T> GetStateComponent() const {
        return GetComponent<T>();
    }

    template <class T>
    bool HasStateComponent() const {
        return static_cast<bool>(GetStateComponent<T>());
    }

    template <class T>
    void RemoveStateComponent() {
        Engine::Destroy(GetStateComponent<T>());
    }

protected:
    void OnAwake() override { MapAndMaterializeStates(); }
    void OnDestroy() override { Clear(); }

    virtual void MapAndMaterializeStates();

private:
    Ref<IItemState> FiledState(const std::type_info& type) const;
    Ref<IItemState> RequireState(const std::type_info& type) const;
    void FileState(const Ref<IItemState>& state);
    void DropLastStateThatIs(const std::type_info& type);
    void Clear();

    Handle<ItemDescriptor> _itemDescriptor;
    std::vector<Ref<IItemState>> _states;
    Event<Ref<IItemState>> _onStateAdded;
    Event<Ref<IItemState>> _onStateRemoved;
    std::unordered_map<std::type_index, Ref<IItemState>> _statesMap;
    bool _areStatesMapped = false;
};

} // namespace Quill::Vellum
