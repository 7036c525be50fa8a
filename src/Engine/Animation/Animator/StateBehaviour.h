#pragma once

#include "Engine/Core/Handle.h"

#include <string_view>

namespace Quill::Engine {

class Animator;

/// The number that stands for a parameter's, state's or tag's name. The same in every run.
int AnimatorHash(std::string_view name);

/// A snapshot of the state that a layer of an animator is in.
struct AnimatorStateInfo {
    /// Whether `name` is its name, its path or its full path.
    bool IsName(std::string_view name) const;

    /// For the state "Moods.Happy" of the layer "Face": the hashes of "Happy", "Moods.Happy" and "Face.Moods.Happy".
    int nameHash = 0;
    int pathHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    /// How many times its length has passed since it was entered.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    /// The value of its speed parameter, or 1.
    float speedMultiplier = 1.0f;
    bool isLooping = false;
};

/// Code that runs when an animator enters or leaves a state. Each animator has its own copies of those in its graph.
class StateBehaviour : public virtual Object {
public:
    virtual void OnStateEnter(const Handle<Animator>& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateExit(const Handle<Animator>& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}

protected:
    /// Its animator is rebound or destroyed. Its subscriptions end afterwards.
    virtual void OnDestroy() {}

private:
    friend class Animator;

    void Retire();
};

} // namespace Quill::Engine
