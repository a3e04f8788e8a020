/*
 * Detects that preferences are held in memory only and words the notice about it. IsNewlyKnown
 * uses up its one true answer immediately, so a caller that ignores it loses the notice for this
 * run.
 */
#include "ui/dialogs/UnsavedProgress.h"

#include "engine/storage/Preferences.h"
#include "foundation/PerRun.h"
#include "localisation/LocalizedStringBuilder.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx::UnsavedProgress {

namespace {
PerRun<bool> gIsKnown;
} // namespace

bool IsNewlyKnown() {
    if (gIsKnown || !Preferences::IsKeptInMemory()) {
        return false;
    }
    gIsKnown = true;
    return true;
}

void Tell() {
    using Say = LocalizedStringBuilder;
    UIMessageBox::Instance().ShowWithOneButton(Say::ProgressCannotBeSaved(), Say::ProgressIsLostOnClosing(), Say::Ok());
}

} // namespace vx::UnsavedProgress
