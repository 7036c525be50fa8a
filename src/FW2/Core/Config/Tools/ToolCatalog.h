#pragma once

#include "FW2/Core/Config/Characters/CharacterMixIns.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::FW2 {

/// A tool, with the level it is first owned at.
class ToolDefinition final : public LabelledDefinitionOf<ToolConfig>, public StartingLevelMixIn {
public:
    static void Describe(TypeBuilder<ToolDefinition>& type);

    ToolDefinition() : StartingLevelMixIn(1) {}

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

private:
    int _priority = 0;
};

/// The tools of a chapter, or those that one variant of a level uses.
class ToolCatalog final : public DefinitionCatalogBase<ToolDefinition> {
public:
    const std::vector<Ref<IToolDefinition>>& Tools() const { return Definitions(); }
    bool TryGetTool(std::string_view toolKey, Ref<IToolDefinition>& tool) const {
        return TryGetDefinition(toolKey, tool);
    }
    Ref<IToolDefinition> GetTool(std::string_view toolKey) const { return GetDefinition(toolKey); }
};

using ToolCatalogAsset = DefinitionCatalogAssetBase<ToolCatalog>;

} // namespace Quill::FW2
