#pragma once

#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string_view>

namespace Quill::Trellis {

/// The names of the parameters that a view scene reads.
struct UISceneParameter {
    /// What the root view is attached to. Without it, the view stays as the scene placed it.
    static constexpr const char* Sender = "sender";
    static constexpr const char* Completion = "completion";
    /// A `UIOptions`.
    static constexpr const char* Options = "options";
    static constexpr const char* Operation = "operation";
    /// For "assign" only.
    static constexpr const char* TabIndex = "tab_index";
};

/// The values of the "operation" parameter: what a view scene does with its root view once it is initialised.
struct UISceneOperation {
    static constexpr std::string_view Present = "present";
    static constexpr std::string_view Load = "load";
    static constexpr std::string_view Push = "push";
    static constexpr std::string_view Select = "select";
    static constexpr std::string_view Assign = "assign";
    static constexpr std::string_view Default = Present;
};

/// Loads a view scene additively, and has it attach its root view to `sender`.
Ref<GameSceneHandle> LoadViewScene(const GameScene& gameScene, std::string_view operation, const Handle<Object>& sender,
                                   const AnyValue& completion, const UIOptions& options);

} // namespace Quill::Trellis
