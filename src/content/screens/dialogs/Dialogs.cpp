/*
 * Builds the menu's dialogs by handing one host to five builders in turn.
 */
#include "content/screens/dialogs/Dialogs.h"

namespace vx::screens {

void BuildDialogs(const MenuHost& host) {
    BuildStatsPage(host);
    BuildGameServicesPage(host);
    BuildInputs(host);
    BuildCloudSave(host);
    BuildQuestions(host);
}

} // namespace vx::screens
