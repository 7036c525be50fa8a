/*
 * Registers the packed and the bundled form of a patron, with the full `PatronConfig` included for
 * their templates.
 */
#include "FW2/Core/Config/Patrons/PatronContentConfigs.h"

#include "FW2/Core/Config/Patrons/PatronConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(PackedPatronConfig, SkinnablePackedContentConfig<PatronConfig, Constants::PatronAssetType>);
QUILL_REGISTER(BundledPatronConfig, SkinnableBundledContentConfig<PatronConfig, Constants::PatronAssetType>);

} // namespace Quill::FW2
