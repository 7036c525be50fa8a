#pragma once

#include "Trellis/Fwd.h"

/// The screen's pixel densities, so that gestures can be measured in centimetres of glass. They are read once, on first
/// use. A desktop reports a single density, which serves both axes.
namespace Quill::Trellis::ScreenUtility {

inline constexpr float DefaultPPI = 200.0f;

/// The screen's pixels per inch right now, or `DefaultPPI` if it reports none.
float GetPPI();

float PixelsPerInch();
float PixelsPerCentimeter();
float XDPI();
float YDPI();
float PixelsPerCentimeterX();
float PixelsPerCentimeterY();
int DensityDPI();

/// Pixels to a density-independent point, of which there are 160 to the inch.
float Density();
/// The same for text.
float ScaledDensity();

int WidthPixels();
int HeightPixels();

constexpr float InchesToCentimeters(float inches) {
    return inches * 2.539998f;
}

constexpr float CentimetersToInches(float centimeters) {
    return centimeters * 0.393701f;
}

} // namespace Quill::Trellis::ScreenUtility
