// A list of callbacks with due times on the real clock, which ends with the scene.
#pragma once

#include "foundation/Singletons.h"

namespace vx::QIVLibraries {

class DelayedInvokeInUpdate : public QIVSingleManager<DelayedInvokeInUpdate> {
public:
    /// The delay counts from this component's last update, or from the start of the run before its first.
    void InvkokeLater(float delay, Action action);

    void OnUpdate() override;

private:
    struct Entry {
        double DueTime;
        Action Run;
    };

    std::vector<Entry> mDelayedActions;
    double mTimeOfLastUpdate = 0;
};

} // namespace vx::QIVLibraries
