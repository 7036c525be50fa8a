/*
 * Registers the evaluators that compare device properties, and works out the screen length that
 * `ScreenDimensionEvaluator` hands to its base for comparison.
 */
#include "Trellis/AssetManagement/DeviceEvaluators.h"

#include <algorithm>

namespace Quill::Trellis {

QUILL_REGISTER(GraphicsMemoryEvaluator, IntComparisonEvaluator);
QUILL_REGISTER(SystemMemoryEvaluator, IntComparisonEvaluator);
QUILL_REGISTER(ScreenDimensionEvaluator, IntComparisonEvaluator);
QUILL_REGISTER(ScreenDPIEvaluator, FloatComparisonEvaluator);
QUILL_REGISTER(RuntimePlatformEvaluator, EnumChoicesEvaluator<RuntimePlatform>);
QUILL_REGISTER(ScreenOrientationEvaluator, EnumChoicesEvaluator<ScreenOrientation>);
QUILL_REGISTER(SystemLanguageEvaluator, EnumChoicesEvaluator<SystemLanguage>);

void ScreenDimensionEvaluator::Describe(TypeBuilder<ScreenDimensionEvaluator>& type) {
    type.Field<&ScreenDimensionEvaluator::_dimension>("dimension");
}

int ScreenDimensionEvaluator::GetPropertyValue() {
    switch (_dimension) {
    // The longer and shorter sides don't depend on how the screen is turned: 1920 by 1080 and 1080
    // by 1920 both give 1920 here, while `Width` gives 1920 and then 1080.
    case ScreenDimension::LongerSide:
        return std::max(Screen::Width(), Screen::Height());
    case ScreenDimension::ShorterSide:
        return std::min(Screen::Width(), Screen::Height());
    case ScreenDimension::Width:
        return Screen::Width();
    default:
        return Screen::Height();
    }
}

} // namespace Quill::Trellis
