#pragma once

#include "Trellis/GameSkeleton/UI/Protocols/IUITrait.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// Base of the components that give a view one mark or one piece of behaviour. Without a view they do nothing.
class UITrait : public UIBehaviour, public virtual IUITrait {
public:
    static void Describe(TypeBuilder<UITrait>& type);

    virtual Handle<IUIView> View() const { return _view; }
    bool HasView() const { return static_cast<bool>(View()); }
    bool AssignViewOnAwake() const { return _assignViewOnAwake; }

    /// Takes the view on its own object, if there is one.
    virtual void FindAndAssignView();

protected:
    UITrait() = default;

    void OnAwake() override;
    virtual void OnAssignedToView(const Handle<IUIView>& view) { view->AddTrait(this); }

private:
    Handle<IUIView> _view;
    bool _assignViewOnAwake = false;
};

} // namespace Quill::Trellis
