/*
 * Holds a list of localized strings as one data object, with each string wrapped in an item of its
 * own. Outside code only reads them; the fields are exposed to reflection through Describe.
 */
#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <vector>

namespace Quill::FW2 {

/// One text of a list.
class LocalizedStringItemData {
public:
    static void Describe(TypeBuilder<LocalizedStringItemData>& type);

    const Engine::LocalizedString& LocalizedString() const { return _localizedString; }

private:
    // The type is qualified because the accessor of the same name hides it inside this class.
    Engine::LocalizedString _localizedString;
};

/// Texts of which a label shows one at random.
class LocalizedStringListData final : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<LocalizedStringListData>& type);

    // Refers to the object's own vector, so it must not be kept longer than the object.
    const std::vector<LocalizedStringItemData>& LocalizedStringItemList() const { return _localizedStringItemListData; }

private:
    std::vector<LocalizedStringItemData> _localizedStringItemListData;
};

} // namespace Quill::FW2
