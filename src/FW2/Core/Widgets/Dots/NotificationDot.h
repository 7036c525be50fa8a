#pragma once

#include "Engine/Scene/SceneObject.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <array>
#include <string>
#include <string_view>

namespace Quill::FW2 {

/// The small marker on a menu button that says something new waits behind it. Its type names what it watches.
class NotificationDot final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<NotificationDot>& type);

    /// The types that a handler knows, as scene authors may choose them.
    static constexpr std::array<std::string_view, 13> NotificationTypes = {"Player Profile",
                                                                           "Player Profile/Avatars",
                                                                           "Player Profile/Titles",
                                                                           "Player Profile/Badges",
                                                                           "Daily Quests",
                                                                           "Venue Rank",
                                                                           "News",
                                                                           "Epics",
                                                                           "Shop Quests",
                                                                           "Decorations",
                                                                           "Character List",
                                                                           "Character List/Patrons",
                                                                           "Character List/Workers"};

    const std::string& NotificationType() const { return _notificationType; }

    /// Each raises its event, whether or not the dot was already in that state.
    void EnableNotificationDot();
    void DisableNotificationDot();
    void EnableNotificationDot(bool active);

private:
    std::string _notificationType;
    Handle<SceneObject> _notificationDotObject;
    Event<> _onNotificationEnabled;
    Event<> _onNotificationDisabled;
};

} // namespace Quill::FW2
