/*
 * Claims a number for this process by storing a settings key built from the process name and that
 * number. A startup hook makes the claim, and `InstanceNumber` gives 0 until then. Quitting
 * deletes the key.
 */
#include "Trellis/Utilities/SystemUtility.h"

#include "Engine/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Settings.h"
#include "Engine/Scene/FrameLoop.h"

namespace Quill::Trellis::SystemUtility {

namespace {

class InstanceClaim final : public Object {
public:
    int Number() const { return _instanceNumber; }

    void Claim() {
        Global<FrameLoop>().Quitting().Resubscribe(this, &InstanceClaim::Release);
        _instanceNumber = 0;
        // With the keys for 0 and 1 already stored, this stops at 2.
        while (Global<Settings>().HasKey(Key())) {
            ++_instanceNumber;
        }
        Global<Settings>().SetInt(Key(), 1);
    }

private:
    std::string Key() const { return Format("{0}_{1}", GetProcessName(), _instanceNumber); }

    void Release() {
        // `Key` is rebuilt from the number, which must not change between the claim and this.
        Global<Settings>().DeleteKey(Key());
        // The settings' own last flush may have come before this.
        Global<Settings>().Flush();
    }

    int _instanceNumber = 0;
};

void ClaimInstanceNumber() {
    Global<InstanceClaim>().Claim();
}

} // namespace

QUILL_ON_STARTUP(AfterFirstScene, ClaimInstanceNumber);

int InstanceNumber() {
    return Global<InstanceClaim>().Number();
}

} // namespace Quill::Trellis::SystemUtility
