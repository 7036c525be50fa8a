/*
 * Describes the epic-to-achievement pairs to content under their field names. Keys are not
 * compared here: the achievement service refuses a repeated one when it starts.
 */
#include "FW2/Google/EpicAchievementCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(EpicAchievementCatalog, BaseScriptableObject);

void EpicAchievementMapping::Describe(TypeBuilder<EpicAchievementMapping>& type) {
    type.Field<&EpicAchievementMapping::_epicKey>("epicKey").Field<&EpicAchievementMapping::_achievementId>(
        "achievementId");
}

void EpicAchievementCatalog::Describe(TypeBuilder<EpicAchievementCatalog>& type) {
    type.Field<&EpicAchievementCatalog::_mappings>("mappings");
}

} // namespace Quill::FW2
