#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Widgets/Tutorial/ITutorialObject.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::Engine {
class Button;
class SortingGroup;
} // namespace Quill::Engine

namespace Quill::Trellis {
class GameSceneController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class UIPointerDownHandler;

/// An element of a screen that a tutorial lifts above its dimming, either itself or as a copy that stands in for it.
class IUITutorialObject : public virtual ITutorialObject {
public:
    virtual Handle<Button> TargetObjectButton() const = 0;
    virtual Handle<UIPointerDownHandler> TargetObjectUIPointerDownHandler() const = 0;
    /// Taps never lock it and never end its highlight.
    virtual bool IsSpammable() const = 0;
    virtual bool ReparentInsteadOfClone() const = 0;
    virtual bool ApplyCustomParentRectTransform() const = 0;
    virtual const AssetReference& CustomParent() const = 0;

    /// Remembers where it belongs, once.
    virtual void SetOriginalValues() = 0;
    virtual void ShowTargetObject() = 0;
    virtual void HideTargetObject() = 0;
    virtual Handle<GameSceneController> GetOriginalOwningGameSceneController() const = 0;
    /// Makes this copy pass its clicks on to `source`.
    virtual void SetAsCloneOf(const Handle<IUITutorialObject>& source) = 0;
    virtual void ClickOriginalUIButton() = 0;
};

/// A figure in the shop that a tutorial lifts in its sorting order.
class IGameplayTutorialObject : public virtual ITutorialObject {
public:
    virtual Handle<SortingGroup> GetSortingGroup() const = 0;
    /// One of a group: it gets no sorting and no hand of its own.
    virtual bool IsGroupObject() const = 0;
};

} // namespace Quill::FW2
