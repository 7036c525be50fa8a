#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class IToolAttribute;
class TooltipSource;

/// The icon that a row shows for the attribute of one key.
struct AttributeReference {
    static void Describe(TypeBuilder<AttributeReference>& type);

    const AssetReference& IconPriceReference() const { return _iconPriceReference; }
    const std::string& Key() const { return _key; }

    AssetReference _iconPriceReference;
    std::string _key;
};

/// One attribute row of the tool windows: the attribute's name, icon and tooltip, its value at the tool's level and,
/// below the top level, the value after the next upgrade. The row owns the icons it makes and releases them in
/// `ReleaseAssets`, which the windows call when they close.
class ShopUpgradeAttributeContainer final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShopUpgradeAttributeContainer>& type);

    ShopUpgradeAttributeContainer();
    ~ShopUpgradeAttributeContainer() override;

    /// Completes at once; the icon loads on.
    Task<> Initialize(Ref<IToolSaveData> toolSaveData, Ref<IToolAttribute> attribute);
    void UpdateValues();
    Task<> UpdateIcon();
    void ReleaseAssets();
    void SetUpgradeValueActive(bool isActive);
    void DisplayTooltip();

    const Ref<IToolAttribute>& Attribute() const { return _attribute; }
    const Handle<SceneObject>& IconInstance() const { return _iconInstance; }
    int ReferenceCopyCount() const { return static_cast<int>(_assetReferenceCopies.size()); }

private:
    int Level() const;
    void ResizeLabel(const Handle<Text>& label);

    std::vector<AttributeReference> _attributeReferences;
    Ref<IToolSaveData> _toolSaveData;
    Ref<IToolAttribute> _attribute;
    Handle<SceneObject> _iconParent;
    Handle<SceneObject> _iconInstance;
    Handle<LocalizedText> _attributeLabel;
    Handle<Text> _attributeValueCurrent;
    Handle<Text> _attributeValueNext;
    Handle<SceneObject> _nextArrow;
    Handle<TooltipSource> _tooltipSource;
    std::vector<AssetReference> _assetReferenceCopies;
    /// Counts the icon loads, so that one overtaken by a later filling drops its icon.
    int _iconLoads = 0;
};

} // namespace Quill::FW2
