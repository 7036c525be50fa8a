#pragma once

#include "Vellum/Core/Fwd.h"
#include "Vellum/Framework/StateComponent.h"

namespace Quill::Vellum {

/// One situation that an item is in. An item has no status but the states that it carries.
class IItemState : public IStateComponent<IItem> {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<>(); }

    // These also run while the item walks its states, so they must not add or remove any.
    void OnAddedTo(const Handle<IItem>& /*owner*/) override {}
    void OnRemovedFrom(const Handle<IItem>& /*owner*/) override {}
};

/// Base of a state that is found under all the types of `BaseState`, and under its own:
/// `class StoredItemState final : public ItemStateOf<StoredItemState, StoredItemStateBase> {};`
template <class Self, class BaseState = IItemState>
class ItemStateOf : public BaseState {
public:
    const TypeList& RegisteredTypes() const override {
        static const TypeList types = [this] {
            TypeList list = BaseState::RegisteredTypes();
            list.emplace_back(typeid(Self));
            return list;
        }();
        return types;
    }
};

} // namespace Quill::Vellum
