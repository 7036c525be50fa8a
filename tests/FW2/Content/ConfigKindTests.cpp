#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Economy/Packs/BundledContent.h"
#include "FW2/Core/Economy/Packs/PackedContent.h"
#include "FW2/Support/GameTest.h"
#include "Vellum/Framework/DataConfig.h"

#include <set>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// The class names of every object written in place in `json`, which writing marks with its "$type".
void CollectTypeNames(const Json& json, std::set<std::string>& names) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            CollectTypeNames(item, names);
        }
        return;
    }
    if (!json.IsObject()) {
        return;
    }
    if (const Json* type = json.Find(TypeKey); type && type->IsString()) {
        names.insert(type->AsString());
    }
    for (const Json::Member& member : json.Members()) {
        CollectTypeNames(member.value, names);
    }
}

/// What a variety pack holds. The game has no variety pack of its own, so nothing can hold these yet.
bool IsPackedContent(const TypeInfo& kind) {
    return kind.IsA(typeid(IPackedContentConfig));
}

/// A resource of a kind other than gems, coins and mana in a bundle. A purchase of a bundle grants none (the store's
/// distributor grants the bundle's gems, coins, mana, chests and patron), so a bundle of the sample that held one would
/// promise on its card what it never gives.
bool IsUngrantedBundleEntry(const TypeInfo& kind) {
    return kind.IsA(typeid(BundledGenericResourceConfig));
}

class ConfigKindTest : public GameTest {};

// The sample configuration is the only place where a kind of content is read as the game reads it, so each kind that
// content can name must appear there at least once, in its own file or inside another.
TEST_F(ConfigKindTest, TheSampleConfigurationHoldsAnEntryOfEveryKind) {
    BootGame();
    AssetStore& store = Global<AssetStore>();
    std::set<std::string> present;
    for (const std::string& id : store.Ids("config/")) {
        const Object& asset = store.Require(id);
        CollectTypeNames(WriteWithType(asset), present);
    }
    std::vector<const TypeInfo*> presentTypes;
    for (const std::string& name : present) {
        if (const TypeInfo* type = TypeInfo::TryNamed(name)) {
            presentTypes.push_back(type);
        }
    }
    // A kind that content meets only through its subclasses, such as the resource base, is there in them.
    std::vector<std::string> missing;
    for (const TypeInfo* kind : TypeInfo::DerivedFrom(typeid(IDataConfig))) {
        const bool isPresent = Any(presentTypes, [kind](const TypeInfo* type) { return type->IsA(kind->Info()); });
        if (kind->CanCreate() && !isPresent && !IsPackedContent(*kind) && !IsUngrantedBundleEntry(*kind)) {
            missing.push_back(kind->FullName());
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace

} // namespace Quill::Testing
