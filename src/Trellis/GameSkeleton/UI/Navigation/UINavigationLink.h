#pragma once

#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::Trellis {

/// A link between any view and any container.
class UINavigationLink : public UIBehaviour, public IUINavigationLink {
public:
    static void Describe(TypeBuilder<UINavigationLink>& type);

    Handle<IUIView> Port() const override { return _port; }
    Handle<IUIStackableContainer> Destination() const override { return _destination; }

private:
    Handle<IUIView> _port;
    Handle<IUIStackableContainer> _destination;
};

/// A button that is the port of a link. Content binds its click to a stack: `"/Stack:Push('.')"`.
class UINavigationButton : public UIButton, public IUINavigationLink {
public:
    static void Describe(TypeBuilder<UINavigationButton>& type);

    Handle<IUIView> Port() const override { return const_cast<UINavigationButton*>(this); }
    Handle<IUIStackableContainer> Destination() const override { return _destination; }

private:
    Handle<UIStackableContainer> _destination;
};

} // namespace Quill::Trellis
