#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// Where unified coin flights meet the counters they land on: per id, one listener for each kind of arrival, the one
/// given last.
class ResourceAnimationEventRelay final {
public:
    using Callback = Action<Handle<SceneObject>>;

    /// Each callback that is set replaces the listener of its kind for the id; an empty one leaves that kind alone.
    /// A listener is called only while `owner` lives.
    static void AddCallback(const std::string& id, const Handle<Object>& owner, const Callback& onReach,
                            const Callback& onFirst, const Callback& onLast);
    /// Withdraws, of the kinds named, the listeners that `owner` gave; those of others stay.
    static void RemoveCallback(const std::string& id, const Handle<Object>& owner, bool onReach, bool onFirst,
                               bool onLast);

    static void InvokeFirst(const std::string& id, const Handle<SceneObject>& copy);
    static void InvokeReach(const std::string& id, const Handle<SceneObject>& copy);
    static void InvokeLast(const std::string& id, const Handle<SceneObject>& copy);

    struct Listener {
        Handle<Object> owner;
        Callback callback;
    };
    using Listeners = OrderedMap<std::string, Listener>;

private:
    static Listeners& Reach();
    static Listeners& First();
    static Listeners& Last();
};

} // namespace Quill::FW2
