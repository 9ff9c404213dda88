// Form base that re-sorts nested canvases and renderers on depth changes and closes at once or after a wait.
#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "framework/ui/UGuiFormBase.h"

namespace QV {

class UGuiForm : public UGuiFormBase {
public:
    UGuiForm() = default;
    UGuiForm(const UGuiForm& other) = default;

    // Stops every routine of the form; ignoreFade closes now, otherwise fades out and closes after 1 s.
    virtual void Close(bool ignoreFade);
    // Closes now when waitTime <= 0 (action not called), else after waitTime game seconds, action first.
    void WaitClose(float waitTime, std::function<void()> action = {});
    // Waits waitTime game seconds, then calls action; the caller starts it.
    engine::Routine OpenWait(float waitTime, std::function<void()> action = {});

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
};

// The direct base of the game's own forms.
class KRXUGuiForm_Russian : public UGuiForm {
public:
    KRXUGuiForm_Russian() = default;
    KRXUGuiForm_Russian(const KRXUGuiForm_Russian& other) = default;
};

}  // namespace QV
