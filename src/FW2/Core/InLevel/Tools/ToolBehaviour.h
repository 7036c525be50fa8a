#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/InLevel/Tools/ITool.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/ModifiableMixIn.h"
#include "FW2/Core/Mechanics/ViewBehaviour.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/DataConfig.h"
#include "Vellum/Framework/StateOwner.h"

#include <string>

namespace Quill::FW2 {

/// Names the tool that a tool object stands for, in the chapter of the season it belongs to.
class ToolIdentifier : public DataConfigWrapper<ToolConfig> {
public:
    static void Describe(TypeBuilder<ToolIdentifier>& type);

    Ref<ISeasonConfig> Season() const;
    Ref<IChapterConfig> Chapter() const;
    /// Empty when the config is missing.
    std::string SeasonKey() const { return _season.ConfigKey(); }
    std::string ChapterKey() const { return _chapter.ConfigKey(); }
    std::string ToolKey() const { return ConfigKey(); }

    /// Kept once found; a tool the player lacks is looked for again on the next read.
    Ref<IToolSaveData> Data() const;

    /// From the chapter's tool catalog in the game's content, or nothing. Throws `InvalidOperationError` while a
    /// service is missing.
    virtual Ref<IToolDefinition> FetchDefinition() const;
    /// The player's record of it in that chapter, or nothing.
    virtual Ref<IToolSaveData> FetchSaveData() const;

private:
    DataConfigWrapper<SeasonConfig> _season;
    DataConfigWrapper<ChapterConfig> _chapter;
    mutable Ref<IToolSaveData> _data;
};

/// What is seen of a tool.
class ToolView final : public ViewBehaviour {
public:
    static void Describe(TypeBuilder<ToolView>& type);
};

/// A piece of the shop's equipment in a level: a cauldron, a still, or a part of one. It makes no decision itself: its
/// states are flags that content sets, reacts to and tests.
class ToolBehaviour final : public DataBehaviour<IToolDefinition, IToolConfig, ToolIdentifier, ToolView>,
                            public StateOwner<ITool, IToolState>,
                            public ModifiableMixIn<ITool, IToolModification> {
public:
    static void Describe(TypeBuilder<ToolBehaviour>& type);

    using ModifiableMixIn::RemoveModification;

    /// Walks up to the tool that has no parent.
    static Handle<ITool> GetRootTool(const Handle<ITool>& tool);

    /// This object's replacement when one was set, else the identifier's.
    Ref<IToolConfig> Config() const override;
    void SetConfig(const Ref<IToolConfig>& config) override { _toolConfig = config; }
    Handle<ILevelSession> LevelSession() const override { return _levelSession; }

    /// Found once and kept, even if the tree changes.
    Handle<ITool> RootTool() override;
    Handle<ITool> ParentTool() const override { return _parent; }
    std::vector<Handle<ITool>> Parts() const override;

    Observable<Handle<ITool>> OnInitializedAsObservable() const override { return _onInitialized; }

    /// By a registered type; otherwise the first in the list that is one.
    Ref<IToolState> GetStateOfType(const std::type_info& type) const override;

    bool IsInitialized() const override { return _isInitialized; }
    /// Content hands over the level's session. Each call announces itself again.
    void Initialize(const Handle<ILevelSession>& session);
    void Initialize() override;

private:
    void OnAwake() override;
    Ref<IToolDefinition> FetchDefinition() const override { return Identifier().FetchDefinition(); }

    /// Tells the states from content that they are on this tool, after checking that no type is claimed twice.
    void MapAndMaterializeStates();

    Handle<ToolBehaviour> _parent;
    std::vector<Handle<ToolBehaviour>> _parts;
    Event<Handle<ITool>> _onInitialized;
    Handle<ITool> _rootTool;
    bool _isInitialized = false;
    mutable Ref<IToolConfig> _toolConfig;
    Handle<ILevelSession> _levelSession;
};

} // namespace Quill::FW2
