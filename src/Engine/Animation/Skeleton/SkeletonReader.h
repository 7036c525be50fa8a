#pragma once

#include "Engine/Animation/Skeleton/FigureDrawing.h"
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Core/Json.h"
#include "Engine/Reflection/ContentReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// Turns the JSON of a skeleton file into its data.
class SkeletonReader final {
public:
    /// Throws one `FormatError` that lists the mistakes, each with its place in the file.
    static Ref<SkeletonData> Read(const Json& json);

private:
    using MemberReader = void (SkeletonReader::*)(const std::string& name, const Json& json);

    void ReadFile(const Json& json);
    void ReadSection(std::string_view section, const Json& json, MemberReader read);
    void ReadBone(const std::string& name, const Json& json);
    void ReadSlot(const std::string& name, const Json& json);
    void ReadSkin(const std::string& name, const Json& json);
    void ReadLook(SkeletonSkin& skin, const std::string& attachmentName, const Json& json);
    void ReadClip(const std::string& name, const Json& json);
    void ReadMixes(const std::string& from, const Json& json);
    void CheckAttachments();

    void AddBone(SkeletonBone bone, Vec2 joint);
    Ref<SkeletonAttachment> MakeLook(int key, const Json& json);
    Ref<SkeletonAttachment> MakePoint(int slot, Vec2 place) const;

    /// A place in the drawing, as the bone sees it.
    Vec2 SeenFrom(int bone, Vec2 place) const;

    ContentReader _reader;
    Ref<SkeletonData> _data = New<SkeletonData>();
    FigureDrawing _drawing;
    /// Where each bone's joint is in the drawing.
    std::vector<Vec2> _joints;
};

} // namespace Quill::Engine
