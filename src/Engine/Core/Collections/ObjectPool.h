#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Function.h"

#include <utility>
#include <vector>

namespace Quill::Engine {

/// Keeps idle items for reuse. `Item` is a link, such as a `Handle` to a component.
template <class Item>
class ObjectPool {
public:
    /// Only `create` is required.
    struct Options {
        Function<Item()> create;
        Action<Item> onTake;
        Action<Item> onReturn;
        Action<Item> onDiscard;
        int maxIdle = 10'000;
    };

    explicit ObjectPool(Options options) : _options(std::move(options)) {}

    int IdleCount() const { return Count(_idle); }

    /// The item that came back last, or a new one. Items destroyed while idle are passed over.
    Item Take() {
        RemoveIf(_idle, [](const Item& item) { return !item; });
        const Item item = _idle.empty() ? _options.create() : RemoveAt(_idle, IdleCount() - 1);
        _options.onTake.InvokeIfSet(item);
        return item;
    }

    /// A full pool discards the item. Throws `InvalidOperationError` for one that is idle already.
    void Return(Item item) {
        if (Contains(_idle, item)) {
            throw InvalidOperationError("The object has already been returned to the pool.");
        }
        _options.onReturn.InvokeIfSet(item);
        if (IdleCount() >= _options.maxIdle) {
            _options.onDiscard.InvokeIfSet(item);
            return;
        }
        _idle.push_back(item);
    }

    /// Discards the idle items. Those in use are not touched.
    void Clear() {
        for (const Item& item : std::exchange(_idle, {})) {
            if (item) {
                _options.onDiscard.InvokeIfSet(item);
            }
        }
    }

private:
    Options _options;
    std::vector<Item> _idle;
};

} // namespace Quill::Engine
