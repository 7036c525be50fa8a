/*
 * Gives the aspect ratio types their reflected field names and their readable text. The texts
 * nest: a map's text is built from its two ratios, and the inner one wraps the text of its plain
 * shape.
 */
#include "Trellis/Graphics/AspectRatio.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::Trellis {

void AspectRatio::Describe(TypeBuilder<AspectRatio>& type) {
    type.Field<&AspectRatio::AspectWidth>("aspectWidth").Field<&AspectRatio::AspectHeight>("aspectHeight");
}

std::string AspectRatio::ToString() const {
    return Format("({0}:{1})", AspectWidth, AspectHeight);
}

void OrthographicAspectRatio::Describe(TypeBuilder<OrthographicAspectRatio>& type) {
    type.Field<&OrthographicAspectRatio::AspectRatio>("aspectRatio")
        .Field<&OrthographicAspectRatio::UnitHeight>("unitHeight");
}

std::string OrthographicAspectRatio::ToString() const {
    // Calls the nested `ToString`, so a change to the plain shape's format shows here and in the
    // map's text too.
    return Format("[{0} / {1}]", AspectRatio.ToString(), UnitHeight);
}

void OrthographicAspectMap::Describe(TypeBuilder<OrthographicAspectMap>& type) {
    type.Field<&OrthographicAspectMap::OuterAspectRatio>("outerAspectRatio")
        .Field<&OrthographicAspectMap::InnerAspectRatio>("innerAspectRatio")
        .Field<&OrthographicAspectMap::Anchor>("anchor")
        .Field<&OrthographicAspectMap::CameraOffset>("cameraOffset")
        .Field<&OrthographicAspectMap::CameraAngle>("cameraAngle");
}

std::string OrthographicAspectMap::ToString() const {
    // Only the two shapes appear; maps that differ just in anchor, offset or angle give the same
    // text.
    return Format("{0} > {1}", OuterAspectRatio.ToString(), InnerAspectRatio.ToString());
}

} // namespace Quill::Trellis
