#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"

#include <vector>

namespace Quill::Engine {

class LayoutController;
class SceneObject;

/// Runs the layouts that are out of date, once a frame. A `Global`; game code goes through `Layout`.
class LayoutSystem final : public Object {
public:
    LayoutSystem();

    static void Rebuild(SceneObject& root);

    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);
    void RebuildPending();

private:
    std::vector<Handle<LayoutController>> _controllers;
};

} // namespace Quill::Engine
