/*
 * Draws one attribute of a tool: its name and tooltip once per filling, its values at the tool's
 * level, and an icon that loads in the background. Initialize stores the record and the attribute,
 * which the later steps read, then draws the values and starts the icon load without waiting for
 * it. UpdateValues can be called alone after a level-up, since it reads the level afresh from the
 * stored record. Overlapping icon loads are told apart by a running number, and the references
 * they use stay in a list until ReleaseAssets gives them back.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeAttributeContainer.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Tools/ToolAttribute.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/ToolUpgradeSteps.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopUpgradeAttributeContainer, BaseBehaviour);

void AttributeReference::Describe(TypeBuilder<AttributeReference>& type) {
    type.Field<&AttributeReference::_iconPriceReference>("iconPriceReference").Field<&AttributeReference::_key>("key");
}

void ShopUpgradeAttributeContainer::Describe(TypeBuilder<ShopUpgradeAttributeContainer>& type) {
    type.Field<&ShopUpgradeAttributeContainer::_attributeReferences>("attributeReferences")
        .Field<&ShopUpgradeAttributeContainer::_iconParent>("iconParent")
        .Field<&ShopUpgradeAttributeContainer::_attributeLabel>("attributeLabel")
        .Field<&ShopUpgradeAttributeContainer::_attributeValueCurrent>("attributeValueCurrent")
        .Field<&ShopUpgradeAttributeContainer::_attributeValueNext>("attributeValueNext")
        .Field<&ShopUpgradeAttributeContainer::_nextArrow>("nextArrow")
        .Field<&ShopUpgradeAttributeContainer::_tooltipSource>("tooltipSource")
        .Method<&ShopUpgradeAttributeContainer::DisplayTooltip>("DisplayTooltip")
        .Method<&ShopUpgradeAttributeContainer::SetUpgradeValueActive>("SetUpgradeValueActive")
        .Method<&ShopUpgradeAttributeContainer::UpdateValues>("UpdateValues");
}

ShopUpgradeAttributeContainer::ShopUpgradeAttributeContainer() = default;
ShopUpgradeAttributeContainer::~ShopUpgradeAttributeContainer() = default;

// Without a record the row shows the values of level 1.
int ShopUpgradeAttributeContainer::Level() const {
    return _toolSaveData ? _toolSaveData->Level() : 1;
}

Task<> ShopUpgradeAttributeContainer::Initialize(Ref<IToolSaveData> toolSaveData, Ref<IToolAttribute> attribute) {
    _toolSaveData = std::move(toolSaveData);
    _attribute = std::move(attribute);
    // The windows hide their rows for a tool without attributes, so nothing is drawn here and the
    // texts and icon stay as they were.
    if (!_attribute) {
        co_return;
    }
    if (_attributeLabel) {
        _attributeLabel->SetStringReference(_attribute->FullName());
    }
    if (_tooltipSource && _tooltipSource->Tooltip()) {
        _tooltipSource->Tooltip()->SetText(_attribute->TooltipDescription());
    }
    UpdateValues();
    static_cast<void>(UpdateIcon());
}

void ShopUpgradeAttributeContainer::UpdateValues() {
    if (!_attribute) {
        return;
    }
    const int level = Level();
    if (_attributeValueCurrent) {
        _attributeValueCurrent->SetText(_attribute->DisplayValueAtLevel(level));
    }
    // Below MaxLevel the row shows two values: a tool at level 1 gets the value of level 1 and,
    // beside it, that of level 2. The test is for equality, so it relies on the level never
    // passing MaxLevel.
    const bool hasNext = level != ToolUpgradeSteps::MaxLevel;
    if (hasNext && _attributeValueNext) {
        _attributeValueNext->SetText(_attribute->DisplayValueAtLevel(level + 1));
    }
    // Needed at the top level too, where the next value is not rewritten and would otherwise go on
    // showing the text of an earlier filling.
    SetUpgradeValueActive(hasNext);
    ResizeLabel(_attributeValueCurrent);
    ResizeLabel(_attributeValueNext);
}

void ShopUpgradeAttributeContainer::ResizeLabel(const Handle<Text>& label) {
    if (label) {
        label->ResizeToPreferredWidth();
    }
}

Task<> ShopUpgradeAttributeContainer::UpdateIcon() {
    if (_iconInstance) {
        Destroy(_iconInstance);
        _iconInstance = nullptr;
    }
    if (!_attribute) {
        co_return;
    }
    // Each load takes the next number. If load 1 is still waiting when a new filling starts load
    // 2, load 1 finds 1 against 2 on its return and destroys its own icon. The key is copied as
    // well, because _attribute may be another one after the wait.
    const int load = ++_iconLoads;
    const std::string key = _attribute->Key();
    // The loop suspends inside its body, so it walks its own copy of the list, which stays valid
    // whatever happens to the member meanwhile.
    for (const AttributeReference& entry : std::vector<AttributeReference>(_attributeReferences)) {
        if (entry.Key() != key) {
            continue;
        }
        // The row makes its own reference from the id and keeps it for ReleaseAssets. The load
        // runs on a local copy, because another load may grow the list, and ReleaseAssets may
        // clear it, while this one waits.
        _assetReferenceCopies.emplace_back(entry.IconPriceReference().Id());
        const AssetReference copy = _assetReferenceCopies.back();
        const Handle<SceneObject> icon = co_await copy.InstantiateAsync({.parent = _iconParent});
        if (!icon) {
            continue;
        }
        // The row was filled again, or went, while the icon loaded.
        if (!IsAlive() || load != _iconLoads) {
            Destroy(icon);
            co_return;
        }
        // With several matching entries the last one is the row's icon; the earlier ones are not left behind it.
        if (_iconInstance) {
            Destroy(_iconInstance);
        }
        _iconInstance = icon;
    }
    if (_iconInstance) {
        // Sets the icon on its parent's origin at normal scale, whatever offset or scale the asset
        // brought along.
        _iconInstance->GetTransform()->SetLocalPosition(Vec3(0.0f));
        _iconInstance->GetTransform()->SetLocalScale(Vec3(1.0f));
    }
}

// Clearing the handle and the list makes a second call do nothing, and keeps a later UpdateIcon
// from destroying an instance that was already released.
void ShopUpgradeAttributeContainer::ReleaseAssets() {
    if (_iconInstance) {
        AssetOperation::ReleaseInstance(_iconInstance);
        _iconInstance = nullptr;
    }
    for (AssetReference& reference : _assetReferenceCopies) {
        reference.Release();
    }
    _assetReferenceCopies.clear();
}

void ShopUpgradeAttributeContainer::SetUpgradeValueActive(bool isActive) {
    if (_attributeValueNext) {
        _attributeValueNext->GetObject()->SetActive(isActive);
    }
    if (_nextArrow) {
        _nextArrow->SetActive(isActive);
    }
}

void ShopUpgradeAttributeContainer::DisplayTooltip() {
    if (_tooltipSource) {
        _tooltipSource->ToggleTooltip();
    }
}

} // namespace Quill::FW2
