#pragma once

#include "Trellis/GameSkeleton/UI/UICompletion.h"

namespace Quill::Trellis {

class GameScene;
class GameSceneHandle;

class IUINavigationLink;
class IUINavigationStack;
class IUISelectableTabContainer;
class IUIStackableContainer;
class IUITabSelectionGroup;
class IUITrait;
class IUIView;
class IUIViewSceneLoader;
class UIButton;
class UIButtonClickEvent;
class UICanvasView;
class UINavigationStack;
class UISelectableTabContainer;
class UIStackableContainer;
class UITabSelectionGroup;
class UITrait;
class UIView;
class UIViewSceneController;

struct UINavigationEvent;
struct UIStackableEvent;
struct UITabEvent;
struct UITabGroupEvent;
struct UIViewHierarchyEvent;
struct UIViewTransitionEvent;

using IUINavigationEvent = UINavigationEvent;
using IUISelectableTab = IUISelectableTabContainer;
using IUIStackable = IUIStackableContainer;
using IUIStackableEvent = UIStackableEvent;
using IUITabEvent = UITabEvent;
using IUITabGroupEvent = UITabGroupEvent;
using IUIViewHierarchyEvent = UIViewHierarchyEvent;
using IUIViewTransitionEvent = UIViewTransitionEvent;

// The "completion" parameter of a view scene must have exactly the type that goes with its operation.
using UIViewCompletion = UICompletion<Object, IUIView>;
using UINavigationCompletion = UICompletion<IUINavigationStack, IUIStackableContainer>;
using UITabCompletion = UICompletion<IUITabSelectionGroup, IUISelectableTabContainer>;
using UIViewSceneLoaderCompletion = UICompletion<IUIViewSceneLoader, UIViewSceneController>;

} // namespace Quill::Trellis
