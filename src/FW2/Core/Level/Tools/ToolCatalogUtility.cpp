/*
 * Keeps one provider function in global storage and runs it on each request for an instance, so no
 * catalog is cached here and a newly set provider counts from the next request.
 */
#include "FW2/Core/Level/Tools/ToolCatalogUtility.h"

#include "Engine/Core/Global.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"

namespace Quill::FW2::ToolCatalogUtility {

namespace {

struct ActiveToolCatalog {
    Provider provider;
};

} // namespace

const Provider& GetActiveToolCatalog() {
    return Global<ActiveToolCatalog>().provider;
}

void SetActiveToolCatalog(Provider provider) {
    Global<ActiveToolCatalog>().provider = std::move(provider);
}

Ref<IToolCatalog> GetActiveToolCatalogInstance() {
    const Provider& provider = GetActiveToolCatalog();
    // An unset provider must not be called, hence the test.
    return provider ? provider() : nullptr;
}

bool TryGetActiveToolCatalogInstance(Ref<IToolCatalog>& toolCatalog) {
    toolCatalog = GetActiveToolCatalogInstance();
    return static_cast<bool>(toolCatalog);
}

} // namespace Quill::FW2::ToolCatalogUtility
