#include "FW2/Core/InLevel/Tools/ToolBehaviour.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolIdentifier, DataConfigWrapper<ToolConfig>);
QUILL_REGISTER(ToolView, ViewBehaviour);
QUILL_REGISTER(ToolBehaviour, DataBehaviour<IToolDefinition, IToolConfig, ToolIdentifier, ToolView>);

void ToolIdentifier::Describe(TypeBuilder<ToolIdentifier>& type) {
    type.Field<&ToolIdentifier::_season>("season").Field<&ToolIdentifier::_chapter>("chapter");
}

Ref<ISeasonConfig> ToolIdentifier::Season() const {
    return _season.Config();
}

Ref<IChapterConfig> ToolIdentifier::Chapter() const {
    return _chapter.Config();
}

Ref<IToolSaveData> ToolIdentifier::Data() const {
    if (!_data) {
        _data = FetchSaveData();
    }
    return _data;
}

Ref<IToolDefinition> ToolIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<SeasonDefinition> season;
    if (!gameConfig || !gameConfig->Content()->Seasons()->TryGetSeason(SeasonKey(), season)) {
        return nullptr;
    }
    Ref<ChapterDefinition> chapter;
    if (!season->Config()->Chapters()->TryGetChapter(ChapterKey(), chapter)) {
        return nullptr;
    }
    const Ref<ToolCatalog> tools = chapter->Config()->Tools();
    Ref<IToolDefinition> tool;
    if (!tools || !tools->TryGetTool(ToolKey(), tool)) {
        return nullptr;
    }
    return tool;
}

Ref<IToolSaveData> ToolIdentifier::FetchSaveData() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<ISeasonSaveData> season;
    if (!playerData || !playerData->Progress()->TryGetSeason(SeasonKey(), season)) {
        return nullptr;
    }
    Ref<IChapterSaveData> chapter;
    if (!season->TryGetChapter(ChapterKey(), chapter)) {
        return nullptr;
    }
    Ref<IToolSaveData> tool;
    chapter->TryGetTool(ToolKey(), tool);
    return tool;
}

void ToolView::Describe(TypeBuilder<ToolView>& /*type*/) {}

void ToolBehaviour::Describe(TypeBuilder<ToolBehaviour>& type) {
    type.Base<StateOwner>()
        .Base<ModifiableMixIn>()
        .Field<&ToolBehaviour::_parent>("parent")
        .Field<&ToolBehaviour::_parts>("parts")
        .Field<&ToolBehaviour::_onInitialized>("onInitialized")
        .Method<static_cast<void (ToolBehaviour::*)(const Handle<ILevelSession>&)>(&ToolBehaviour::Initialize)>(
            "Initialize")
        .Method<static_cast<void (ToolBehaviour::*)()>(&ToolBehaviour::Initialize)>("Initialize");
}

Handle<ITool> ToolBehaviour::GetRootTool(const Handle<ITool>& tool) {
    Handle<ITool> current = tool;
    while (current && !current->IsRoot()) {
        current = current->ParentTool();
    }
    return current;
}

Ref<IToolConfig> ToolBehaviour::Config() const {
    if (!_toolConfig) {
        _toolConfig = DataBehaviour::Config();
    }
    return _toolConfig;
}

Handle<ITool> ToolBehaviour::RootTool() {
    if (!_rootTool) {
        _rootTool = GetRootTool(this);
    }
    return _rootTool;
}

std::vector<Handle<ITool>> ToolBehaviour::Parts() const {
    std::vector<Handle<ITool>> parts;
    parts.reserve(_parts.size());
    for (const Handle<ToolBehaviour>& part : _parts) {
        parts.emplace_back(part);
    }
    return parts;
}

Ref<IToolState> ToolBehaviour::GetStateOfType(const std::type_info& type) const {
    const Ref<IToolState> registered = StateOwner::GetStateOfType(type);
    if (registered) {
        return registered;
    }
    return FirstOrDefault(OwnStates(), [&type](const Ref<IToolState>& state) { return state->GetType().IsA(type); });
}

void ToolBehaviour::Initialize(const Handle<ILevelSession>& session) {
    _levelSession = session;
    Initialize();
}

void ToolBehaviour::Initialize() {
    _isInitialized = true;
    _onInitialized.Raise(this);
}

void ToolBehaviour::OnAwake() {
    MapAndMaterializeStates();
}

void ToolBehaviour::MapAndMaterializeStates() {
    const std::vector<Ref<IToolState>>& states = OwnStates();
    for (int index = 0; index < Count(states); ++index) {
        const Ref<IToolState>& state = states[index];
        for (int earlier = 0; earlier < index; ++earlier) {
            const TypeList& claimed = states[earlier]->RegisteredTypes();
            if (Any(state->RegisteredTypes(), [&claimed](std::type_index type) { return Contains(claimed, type); })) {
                throw ArgumentError(ToString() + " already has a state of the type of " + state->GetType().Name() +
                                    ".");
            }
        }
        state->OnAddedTo(this);
    }
}

} // namespace Quill::FW2
