#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// The shopkeeper's figure. What showing and hiding look like is up to content.
class KeeperView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<KeeperView>& type);

    void Show() { _onShow.Raise(this); }
    void Hide() { _onHide.Raise(this); }

private:
    Event<Handle<KeeperView>> _onShow;
    Event<Handle<KeeperView>> _onHide;
};

} // namespace Quill::FW2
