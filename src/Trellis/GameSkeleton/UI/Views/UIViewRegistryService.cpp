/*
 * Keeps two independent indexes of views: one view per id, and a list of views per tag. Ids and
 * tags are read from the view at each call, so a view has to leave with the same ones it entered
 * with.
 */
#include "Trellis/GameSkeleton/UI/Views/UIViewRegistryService.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIViewRegistryService, GameService<UIViewRegistryService, UIViewRegistryController>);

bool UIViewRegistryService::RegisterUIViewById(const Handle<IUIView>& view) {
    const std::string id = view->Id();
    return !id.empty() && _viewsById.TryAdd(id, view);
}

bool UIViewRegistryService::UnregisterUIViewId(const Handle<IUIView>& view) {
    const std::string id = view->Id();
    // The comparison keeps a view from removing the entry of another that holds the same id.
    return _viewsById.GetOrDefault(id) == view && _viewsById.Remove(id);
}

bool UIViewRegistryService::RegisterUIViewByTags(const Handle<IUIView>& view) {
    const std::vector<std::string> tags = view->Tags();
    for (const std::string& tag : tags) {
        // The first view with a tag creates its list.
        _viewsByTag[tag].push_back(view);
    }
    return !tags.empty();
}

bool UIViewRegistryService::UnregisterUIViewByTags(const Handle<IUIView>& view) {
    bool hadList = false;
    for (const std::string& tag : view->Tags()) {
        UIViewList* views = _viewsByTag.Find(tag);
        if (!views) {
            continue;
        }
        hadList = true;
        Remove(*views, view);
        // Dropping an emptied list makes the lookups by tag report false again.
        if (views->empty()) {
            _viewsByTag.Remove(tag);
        }
    }
    return hadList;
}

} // namespace Quill::Trellis
