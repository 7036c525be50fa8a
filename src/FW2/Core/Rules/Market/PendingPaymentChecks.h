#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// One condition of a calm moment to grant purchases that were paid and never granted.
class IProcessPendingPaymentCheck : public virtual Object {
public:
    virtual bool RunCheck() = 0;
};

/// Passes once a given level of a given chapter has a star.
class LevelClearedCheck final : public IProcessPendingPaymentCheck {
public:
    static void Describe(TypeBuilder<LevelClearedCheck>& type);

    bool RunCheck() override;

private:
    std::string _seasonKey;
    std::string _chapterKey;
    std::string _levelKey;
};

/// Passes while no tutorial runs; without the tutorial state it fails.
class NoOngoingTutorialCheck final : public IProcessPendingPaymentCheck {
public:
    bool RunCheck() override;
};

/// Passes while no story dialogue is open.
class NoOngoingDialogueCheck final : public IProcessPendingPaymentCheck {
public:
    bool RunCheck() override;
};

} // namespace Quill::FW2
