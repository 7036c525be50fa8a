/*
 * Keeps three program-wide tables of arrival listeners, for the first, each and last icon to reach
 * a target. Counters add and withdraw callbacks by id, and flights invoke them by the same id. Ids
 * are lowercased on the way in and on every lookup, so "Coin" and "COIN" share one entry.
 */
#include "FW2/Core/Widgets/Animation/ResourceAnimationEventRelay.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"

namespace Quill::FW2 {

namespace {

struct RelayListeners {
    ResourceAnimationEventRelay::Listeners reach;
    ResourceAnimationEventRelay::Listeners first;
    ResourceAnimationEventRelay::Listeners last;
};

// Expects an id that is already lowercase. The new listener takes the place of the old one whoever
// owned it.
void Replace(ResourceAnimationEventRelay::Listeners& listeners, const std::string& id, const Handle<Object>& owner,
             const ResourceAnimationEventRelay::Callback& callback) {
    if (callback) {
        listeners[id] = {owner, callback};
    }
}

void Withdraw(ResourceAnimationEventRelay::Listeners& listeners, const std::string& id, const Handle<Object>& owner,
              bool isNamed) {
    const ResourceAnimationEventRelay::Listener* listener = listeners.Find(id);
    // The owner is compared because another one may have taken the id since. A counter that goes
    // away late must not remove its successor's listener.
    if (isNamed && listener && listener->owner == owner) {
        listeners.Remove(id);
    }
}

void Invoke(const ResourceAnimationEventRelay::Listeners& listeners, const std::string& id,
            const Handle<SceneObject>& copy) {
    const ResourceAnimationEventRelay::Listener* listener = listeners.Find(ToLower(id));
    // An entry whose owner has died stays in the table but is passed over, until a new listener
    // replaces it.
    if (!listener || !listener->owner) {
        return;
    }
    // The listener may replace itself while it runs.
    const ResourceAnimationEventRelay::Callback callback = listener->callback;
    callback(copy);
}

} // namespace

ResourceAnimationEventRelay::Listeners& ResourceAnimationEventRelay::Reach() {
    // Each table is a member of one shared global object, so every caller in the program sees the
    // same listeners.
    return Global<RelayListeners>().reach;
}

ResourceAnimationEventRelay::Listeners& ResourceAnimationEventRelay::First() {
    return Global<RelayListeners>().first;
}

ResourceAnimationEventRelay::Listeners& ResourceAnimationEventRelay::Last() {
    return Global<RelayListeners>().last;
}

void ResourceAnimationEventRelay::AddCallback(const std::string& id, const Handle<Object>& owner,
                                              const Callback& onReach, const Callback& onFirst,
                                              const Callback& onLast) {
    // Lowercased once for all three tables, since Replace uses the id as given.
    const std::string key = ToLower(id);
    Replace(Reach(), key, owner, onReach);
    Replace(First(), key, owner, onFirst);
    Replace(Last(), key, owner, onLast);
}

void ResourceAnimationEventRelay::RemoveCallback(const std::string& id, const Handle<Object>& owner, bool onReach,
                                                 bool onFirst, bool onLast) {
    // Must be the same lowercase form that AddCallback stored, or Withdraw would find nothing.
    const std::string key = ToLower(id);
    Withdraw(Reach(), key, owner, onReach);
    Withdraw(First(), key, owner, onFirst);
    Withdraw(Last(), key, owner, onLast);
}

void ResourceAnimationEventRelay::InvokeFirst(const std::string& id, const Handle<SceneObject>& copy) {
    Invoke(First(), id, copy);
}

void ResourceAnimationEventRelay::InvokeReach(const std::string& id, const Handle<SceneObject>& copy) {
    Invoke(Reach(), id, copy);
}

void ResourceAnimationEventRelay::InvokeLast(const std::string& id, const Handle<SceneObject>& copy) {
    Invoke(Last(), id, copy);
}

} // namespace Quill::FW2
