#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Host/Support/DrawingTest.h"
#include "SpineExtensions/Fwd.h"

#include <string>

namespace Quill::Testing {

using namespace SpineExtensions;

/// For tests around the object "Fox". Its clips last: "walk" 0.6 s, "cheer" 1 s, "wave" 1.2 s and "idle" 2.4 s.
class FigureTest : public DrawingTest {
protected:
    /// `members` are its further components and children.
    void LoadFox(const std::string& members = R"("active": true)") {
        LoadScene(R"({"/Fox": {"WorldSkeleton": {"data": "@skeletons/fox.skeleton"}, )" + members + "}}");
    }

    void LoadFoxWithoutData(const std::string& members) {
        LoadScene(R"({"/Fox": {"WorldSkeleton": {}, )" + members + "}}");
    }

    /// Gives it its data, as a binder would.
    void RebuildFox() {
        Fox()->SetData(Global<AssetStore>().Load<SkeletonData>("skeletons/fox.skeleton"));
        Fox()->Rebuild();
    }

    Handle<WorldSkeleton> Fox() const { return Find<WorldSkeleton>("Fox"); }

    /// The name of what is current on a track, or "nothing".
    std::string Playing(int track = 0) const {
        const Ref<TrackEntry> entry = Fox()->Tracks()->Current(track);
        return entry ? entry->AnimationName() : "nothing";
    }
};

} // namespace Quill::Testing
