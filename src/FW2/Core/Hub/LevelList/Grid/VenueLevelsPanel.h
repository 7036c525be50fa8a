#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

class VenueLevelCell;

/// The selection of the level list: the level cell just selected.
using VenueLevelDataStream = Observable<Handle<VenueLevelCell>>;

/// Base of the level list's side panels: a view that follows the streams the list hands it, and lets go of them
/// when it is presented, dismissed or hidden.
class VenueLevelsPanel : public UIView {
public:
    void OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

protected:
    /// Ends the panel's subscriptions to the list.
    virtual void DisposeListeners() = 0;
};

} // namespace Quill::FW2
