#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <span>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// Which platform achievement mirrors one epic. An empty id leaves the epic unmirrored.
class EpicAchievementMapping {
public:
    static void Describe(TypeBuilder<EpicAchievementMapping>& type);

    const std::string& EpicKey() const { return _epicKey; }
    const std::string& AchievementId() const { return _achievementId; }

private:
    std::string _epicKey;
    std::string _achievementId;
};

/// The epics whose progress the platform's achievements show.
class EpicAchievementCatalog final : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<EpicAchievementCatalog>& type);

    std::span<const EpicAchievementMapping> Mappings() const { return {_mappings.data(), _mappings.size()}; }

private:
    std::vector<EpicAchievementMapping> _mappings;
};

} // namespace Quill::FW2
