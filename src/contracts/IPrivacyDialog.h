// The privacy dialog as the entry scene's back key sees it.
#pragma once

namespace vx {

class IPrivacyDialog {
public:
    virtual ~IPrivacyDialog() = default;

    virtual bool IsOpen() const = 0;
    virtual void OnQuitButtonClicked() = 0;
};

} // namespace vx
