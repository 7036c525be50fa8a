#pragma once

#include "Engine/Core/Global.h"

#include <vector>

namespace Quill::Engine {

/// The components of one kind that are active and enabled, in the order they became so. Each joins in its `OnEnable`
/// and leaves in its `OnDisable`, so the list must be copied before anything that could switch objects is called.
template <class T>
class Roster {
public:
    static const std::vector<T*>& Members() { return Global<Roster>()._members; }
    static void Join(T& member) { Global<Roster>()._members.push_back(&member); }
    static void Leave(T& member) { std::erase(Global<Roster>()._members, &member); }

private:
    std::vector<T*> _members;
};

} // namespace Quill::Engine
