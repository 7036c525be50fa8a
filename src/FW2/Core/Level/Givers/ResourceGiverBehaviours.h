#pragma once

#include "FW2/Core/Level/Givers/SessionBoundResourceGiverBehaviour.h"

namespace Quill::FW2 {

/// Gives the level whole gems, when its patron is served and the roll allows.
class GemGiverBehaviour final : public SessionBoundResourceGiverBehaviour<GemGiverBehaviour>,
                                public virtual IModdableGemGiver {
public:
    static void Describe(TypeBuilder<GemGiverBehaviour>& /*type*/) {}

protected:
    bool AddResourceToSession(const Handle<ILevelSession>& session) override;
};

/// Gives the level whole mana.
class ManaGiverBehaviour final : public SessionBoundResourceGiverBehaviour<ManaGiverBehaviour>,
                                 public virtual IModdableManaGiver {
public:
    static void Describe(TypeBuilder<ManaGiverBehaviour>& /*type*/) {}

protected:
    bool AddResourceToSession(const Handle<ILevelSession>& session) override;
};

/// Gives the level whole appetizers.
class AppetizerGiverBehaviour final : public SessionBoundResourceGiverBehaviour<AppetizerGiverBehaviour>,
                                      public virtual IModdableAppetizerGiver {
public:
    static void Describe(TypeBuilder<AppetizerGiverBehaviour>& /*type*/) {}

protected:
    bool AddResourceToSession(const Handle<ILevelSession>& session) override;
};

} // namespace Quill::FW2
