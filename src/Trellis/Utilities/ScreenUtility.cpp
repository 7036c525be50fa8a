/*
 * Answers from one shared `DisplayMetrics`, so the sizes and densities stay as first read even if
 * the screen changes later. `GetPPI` is the exception, as it asks the screen on each call.
 */
#include "Trellis/Utilities/ScreenUtility.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/Screen.h"

namespace Quill::Trellis::ScreenUtility {

namespace {

struct DisplayMetrics {
    float pixelsPerInch = GetPPI();
    int width = Screen::Width();
    int height = Screen::Height();
};

} // namespace

float GetPPI() {
    return Screen::Dpi() > 0.0f ? Screen::Dpi() : DefaultPPI;
}

float PixelsPerInch() {
    return Global<DisplayMetrics>().pixelsPerInch;
}

// At the default 200 pixels per inch this is 200 / 2.539998, about 78.74.
float PixelsPerCentimeter() {
    return PixelsPerInch() / InchesToCentimeters(1.0f);
}

float XDPI() {
    return PixelsPerInch();
}

float YDPI() {
    return PixelsPerInch();
}

float PixelsPerCentimeterX() {
    return XDPI() / InchesToCentimeters(1.0f);
}

float PixelsPerCentimeterY() {
    return YDPI() / InchesToCentimeters(1.0f);
}

// The fraction is cut off, not rounded: 96.9 becomes 96.
int DensityDPI() {
    return static_cast<int>(PixelsPerInch());
}

// A screen of 320 pixels per inch gives 2, and the default of 200 gives 1.25.
float Density() {
    constexpr float PointsPerInch = 160.0f;
    return PixelsPerInch() / PointsPerInch;
}

float ScaledDensity() {
    return Density();
}

int WidthPixels() {
    return Global<DisplayMetrics>().width;
}

int HeightPixels() {
    return Global<DisplayMetrics>().height;
}

} // namespace Quill::Trellis::ScreenUtility
