#pragma once

#include "Engine/Core/SystemInfo.h"
#include "Engine/Graphics/Screen.h"
#include "Trellis/Core/Evaluator.h"

namespace Quill::Trellis {

/// Compares the graphics memory, in megabytes.
class GraphicsMemoryEvaluator final : public IntComparisonEvaluator {
    int GetPropertyValue() override { return Global<SystemInfo>().graphicsMemoryMegabytes; }
};

/// Compares the main memory, in megabytes.
class SystemMemoryEvaluator final : public IntComparisonEvaluator {
    int GetPropertyValue() override { return Global<SystemInfo>().memoryMegabytes; }
};

/// Compares one side of the screen, in pixels.
class ScreenDimensionEvaluator : public IntComparisonEvaluator {
public:
    enum class ScreenDimension { LongerSide, ShorterSide, Width, Height };

    static void Describe(TypeBuilder<ScreenDimensionEvaluator>& type);

protected:
    int GetPropertyValue() override;

private:
    ScreenDimension _dimension = ScreenDimension::LongerSide;
};

QUILL_ENUM(ScreenDimensionEvaluator::ScreenDimension, LongerSide, ShorterSide, Width, Height);

/// Compares the screen's pixels to the inch.
class ScreenDPIEvaluator final : public FloatComparisonEvaluator {
    float GetPropertyValue() override { return Screen::Dpi(); }
};

/// Holds on the platforms that it lists.
class RuntimePlatformEvaluator final : public EnumChoicesEvaluator<RuntimePlatform> {
    RuntimePlatform GetPropertyValue() override { return Global<SystemInfo>().platform; }
};

/// Holds while the screen is turned in one of the ways that it lists.
class ScreenOrientationEvaluator final : public EnumChoicesEvaluator<ScreenOrientation> {
    ScreenOrientation GetPropertyValue() override { return Screen::Orientation(); }
};

/// Holds when the device, whatever the game's setting, speaks one of the languages that it lists.
class SystemLanguageEvaluator final : public EnumChoicesEvaluator<SystemLanguage> {
    SystemLanguage GetPropertyValue() override { return Global<SystemInfo>().Language(); }
};

} // namespace Quill::Trellis
