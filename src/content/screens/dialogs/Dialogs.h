// The menu's dialogs and small pages, and the entry scene's consent dialogs.
#pragma once

#include "content/screens/menu/MenuHost.h"

namespace vx {
class IosAttDialog;
class PrivacyDialog;
} // namespace vx

namespace vx::screens {

/// The next five, each with its controllers.
void BuildDialogs(const MenuHost& host);

void BuildStatsPage(const MenuHost& host);
void BuildGameServicesPage(const MenuHost& host);
/// The exit and rating questions.
void BuildQuestions(const MenuHost& host);
/// The player's name, the friend code and the invitation.
void BuildInputs(const MenuHost& host);
void BuildCloudSave(const MenuHost& host);

// These take their texts from the table of the scenes other than the menu.
PrivacyDialog& BuildPrivacyDialog(Object& root);
IosAttDialog& BuildTrackingDialog(Object& root);

/// For those that the back key closes before a daily page, and which so must lie over it.
inline constexpr int OverDailyPages = 60;

} // namespace vx::screens
