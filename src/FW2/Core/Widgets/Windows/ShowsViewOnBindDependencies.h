#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/RuntimeAssetBinder.h"
#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

/// Shows a view that starts hidden once every listed binder has bound its asset, so it never appears half-filled.
class ShowsViewOnBindDependencies final : public UITrait {
public:
    static void Describe(TypeBuilder<ShowsViewOnBindDependencies>& type);

    /// What content binds each listed binder's bind event to. Unlisted binders and second binds count for nothing.
    void OnBindAsset(const Handle<RuntimeAssetBinder>& binder, const Handle<Object>& target,
                     const Handle<Object>& asset);

private:
    void OnAwake() override;
    void EnsurePendingBinders();

    std::vector<Handle<RuntimeAssetBinder>> _binders;
    std::optional<OrderedSet<Handle<RuntimeAssetBinder>>> _pendingBinders;
};

} // namespace Quill::FW2
