#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <vector>

namespace Quill::Engine {
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::FW2 {

class IToolAttribute;
class LevelBar;
class LevelBullet;
class ShopUpgradeAttributeContainer;
class ShopUpgradeGameDataProvider;
class ShopUpgradeItemCell;

/// What the upgrade shop's two tool windows share: the tool's icon at its level, its three level bullets and bar, and
/// its first two attribute rows. Both read the tool's level from its record each time they draw, so a call made after
/// a level-up shows the new level.
class ShopToolWindow : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ShopToolWindow>& type);

    /// The key of an attribute that the second row fills and keeps hidden.
    static constexpr const char* HiddenAttributeKey = "ruin_time";

    /// The bullet states and the bar for a level, as both windows draw them.
    struct LevelDisplay {
        int bullet1 = 0;
        int bullet2 = 0;
        int bullet3 = 0;
        float barFill = 0.0f;
        bool isFinal = false;
    };
    static LevelDisplay LevelDisplayFor(int level);

    ShopToolWindow();
    ~ShopToolWindow() override;

    void OnCloseButtonClicked(const Ref<UIButtonClickEvent>& e);
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);

    const Ref<IToolDefinition>& ToolDefinition() const { return _toolDefinition; }
    const Ref<IToolSaveData>& ToolSaveData() const { return _toolSaveData; }
    const Handle<SceneObject>& IconInstance() const { return _itemWindowIconInstance; }

protected:
    /// The level of the tool's record; 1 without one.
    int Level() const;
    Ref<ToolConfig> Config() const;
    /// The attributes of the tool's configuration, which the attribute rows show; none without one.
    std::vector<Ref<IToolAttribute>> Attributes() const;
    /// Hides both attribute rows, for a tool without attributes.
    void HideAttributeRows();
    void LookUpToolSaveData();
    /// Shows the icon of the tool's level in place of the last one; icons that overlap each become the shown one.
    Task<> LoadIcon();
    /// Where each window puts the icon under its parent.
    virtual void PlaceIcon(const Handle<SceneObject>& icon) = 0;
    void ApplyLevelBullets(bool isAnimating);
    /// Fills the first row and then the second; a tool without attributes hides both rows.
    Task<> FillAttributeRows(bool awaitSecond);
    void ShowRow(const Handle<ShopUpgradeAttributeContainer>& row, bool shown);
    void ReleaseWindowAssets();
    static void ShowObject(const Handle<SceneObject>& object, bool shown);

    Handle<ShopUpgradeGameDataProvider> _gameDataProvider;
    Ref<IToolDefinition> _toolDefinition;
    Ref<IToolSaveData> _toolSaveData;
    Ref<ShopUpgradeItemCell> _itemCell;
    Handle<SceneObject> _itemWindowIconImageParent;
    Handle<SceneObject> _itemWindowIconInstance;
    Handle<LocalizedText> _itemWindowName;
    Handle<LevelBullet> _levelBullet1;
    Handle<LevelBullet> _levelBullet2;
    Handle<LevelBullet> _levelBullet3;
    Handle<LevelBar> _levelBar;
    Handle<SceneObject> _itemIconWindowDefault;
    Handle<SceneObject> _itemIconWindowMaxed;
    Handle<ShopUpgradeAttributeContainer> _attributeContainer1;
    Handle<ShopUpgradeAttributeContainer> _attributeContainer2;
};

} // namespace Quill::FW2
