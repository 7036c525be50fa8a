#include "Engine/UI/Layout/LayoutSystem.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/LayoutController.h"
#include "Engine/UI/Layout/LayoutGroup.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

using LayoutControllers = std::vector<Ref<LayoutController>>;

/// Lists parents before their children, and on each object the fitters before the group.
void CollectControllers(const SceneObject& object, LayoutControllers& found) {
    Handle<LayoutController> group;
    for (const Handle<LayoutController>& controller : object.GetComponents<LayoutController>()) {
        if (!controller->IsEnabled()) {
            continue;
        }
        if (controller.Is<LayoutGroup>()) {
            group = controller;
        } else {
            found.push_back(controller);
        }
    }
    if (group) {
        found.push_back(group);
    }
    for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
        if (child->IsActiveSelf()) {
            CollectControllers(*child, found);
        }
    }
}

SceneObject& OutermostLayoutAround(SceneObject& object) {
    const Handle<LayoutGroup> group = LayoutGroup::Around(object);
    return group ? OutermostLayoutAround(*group->GetObject()) : object;
}

} // namespace

LayoutSystem::LayoutSystem() {
    Global<FrameLoop>().On(FramePhase::Layout).Subscribe(this, &LayoutSystem::RebuildPending);
}

void LayoutSystem::Rebuild(SceneObject& root) {
    LayoutControllers controllers;
    CollectControllers(root, controllers);

    // A resized object's hooks run inside these calls, and may destroy any of the controllers.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // A group that leaves its children's sizes alone needs them fitted first, from the inside out.
        for (auto inner = controllers.rbegin(); inner != controllers.rend(); ++inner) {
            if ((*inner)->IsAlive() && !inner->Is<LayoutGroup>()) {
                (*inner)->Apply(axis);
            }
        }
        for (const Ref<LayoutController>& controller : controllers) {
            if (controller->IsAlive()) {
                controller->Apply(axis);
            }
        }
    }
    for (const Ref<LayoutController>& controller : controllers) {
        if (controller->IsAlive()) {
            controller->MarkUpToDate();
        }
    }
}

void LayoutSystem::Add(LayoutController& controller) {
    _controllers.emplace_back(&controller);
}

void LayoutSystem::Remove(LayoutController& controller) {
    std::erase(_controllers, &controller);
}

void LayoutSystem::RebuildPending() {
    const auto isPending = [](const Handle<LayoutController>& controller) {
        return controller && controller->IsActiveAndEnabled() && controller->IsOutOfDate();
    };
    // Most frames have nothing to rebuild, and need no copy to guard against changes made by a rebuild.
    if (std::ranges::none_of(_controllers, isPending)) {
        return;
    }
    for (const Handle<LayoutController>& controller : std::vector(_controllers)) {
        if (isPending(controller)) {
            LogFailureOf(controller.Get(), [&] { Rebuild(OutermostLayoutAround(*controller->GetObject())); });
        }
    }
}

} // namespace Quill::Engine
