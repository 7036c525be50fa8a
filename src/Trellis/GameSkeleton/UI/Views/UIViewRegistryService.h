#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

namespace Quill::Trellis {

class UIViewRegistryController;

/// Finds views by id or by tag. `RegistersWithUIViewRegistryOnAwake` enters them.
class UIViewRegistryService final : public GameService<UIViewRegistryService, UIViewRegistryController> {
public:
    /// False for an empty id, and for one that is taken.
    bool RegisterUIViewById(const Handle<IUIView>& view);
    /// False unless the id is this view's.
    bool UnregisterUIViewId(const Handle<IUIView>& view);
    /// False without tags. A view that is registered twice is listed twice.
    bool RegisterUIViewByTags(const Handle<IUIView>& view);
    /// Takes the view once off the list of each of its tags. False when none of them has a list.
    bool UnregisterUIViewByTags(const Handle<IUIView>& view);

    bool HasRegisteredUIViewWithId(std::string_view id) const { return _viewsById.Contains(id); }
    bool HasRegisteredUIViewWithTag(std::string_view tag) const { return _viewsByTag.Contains(tag); }
    bool TryGetRegisteredUIViewById(std::string_view id, Handle<IUIView>& view) const {
        return _viewsById.TryGet(id, view);
    }
    /// In the order of registration.
    bool TryGetRegisteredUIViewsByTag(std::string_view tag, UIViewList& views) const {
        return _viewsByTag.TryGet(tag, views);
    }

private:
    OrderedMap<std::string, Handle<IUIView>> _viewsById;
    OrderedMap<std::string, UIViewList> _viewsByTag;
};

/// The clients' access to the view registry.
class UIViewRegistryController final : public GameServiceController<UIViewRegistryController, UIViewRegistryService> {
public:
    using GameServiceController::GameServiceController;

    bool RegisterUIViewById(const Handle<IUIView>& view) { return GetGameService()->RegisterUIViewById(view); }
    bool UnregisterUIViewId(const Handle<IUIView>& view) { return GetGameService()->UnregisterUIViewId(view); }
    bool RegisterUIViewByTags(const Handle<IUIView>& view) { return GetGameService()->RegisterUIViewByTags(view); }
    bool UnregisterUIViewByTags(const Handle<IUIView>& view) { return GetGameService()->UnregisterUIViewByTags(view); }

    bool HasRegisteredUIViewWithId(std::string_view id) const {
        return GetGameService()->HasRegisteredUIViewWithId(id);
    }
    bool HasRegisteredUIViewWithTag(std::string_view tag) const {
        return GetGameService()->HasRegisteredUIViewWithTag(tag);
    }
    bool TryGetRegisteredUIViewById(std::string_view id, Handle<IUIView>& view) const {
        return GetGameService()->TryGetRegisteredUIViewById(id, view);
    }
    bool TryGetRegisteredUIViewsByTag(std::string_view tag, UIViewList& views) const {
        return GetGameService()->TryGetRegisteredUIViewsByTag(tag, views);
    }
};

} // namespace Quill::Trellis
