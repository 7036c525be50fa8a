/*
 * Binds the profession and the scale of one override by name, for the list that
 * WorkerLevelUpWindow searches.
 */
#include "FW2/Core/Roster/LevelUps/ProfessionScaleOverride.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

void ProfessionScaleOverride::Describe(TypeBuilder<ProfessionScaleOverride>& type) {
    type.Field<&ProfessionScaleOverride::profession>("profession").Field<&ProfessionScaleOverride::scale>("scale");
}

} // namespace Quill::FW2
