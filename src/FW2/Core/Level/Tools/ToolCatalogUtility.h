#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"

/// The one tool catalog that a level plays by, which the level's scene installs.
namespace Quill::FW2::ToolCatalogUtility {

using Provider = Function<Ref<IToolCatalog>()>;

/// The provider, which is empty until a level sets one.
const Provider& GetActiveToolCatalog();
void SetActiveToolCatalog(Provider provider);

/// Empty when there is none.
Ref<IToolCatalog> GetActiveToolCatalogInstance();
bool TryGetActiveToolCatalogInstance(Ref<IToolCatalog>& toolCatalog);

} // namespace Quill::FW2::ToolCatalogUtility
