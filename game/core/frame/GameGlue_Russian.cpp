// The steps of the glue flow that do not depend on the game.
#include "game/core/frame/GameGlue_Russian.h"

#include <string>

#include "appfw/ui/UIComponent.h"
#include "engine/render/Camera.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/ui/UIExtension.h"

namespace QV::Main::glue {

// Reaches the main camera and the UI component afresh on each call and skips the step silently
// when the lookup gives null, so the glue template still goes on to start its manager. The mode
// check touches neither of them and only reports what it rejects.
void PlaceCamera(engine::Vector3 position) {
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->transform().SetPosition(position);
}

void SetCameraBackground(std::string_view htmlColor) {
    if (engine::Camera* camera = GameEntryBase::MainCamera())
        camera->SetBackgroundColor(ColorUtils::TryParseHtmlString(htmlColor));
}

void OpenCountdownAndForm(int formId, std::any formArgument) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) {
        // The countdown is opened before the game form, and one null check covers both, so neither
        // opens without the other being asked for.
        UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
        UIExtension::OpenUIForm(*ui, formId, std::move(formArgument));
    }
}

void OpenCountdown() {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, UIFormId::CountDown);
}

QVPlayerType OfferedModeOr(std::string_view game, int mode, QVPlayerType highest, QVPlayerType fallback,
                           std::string_view as) {
    // Both ends are inclusive, and only the range is tested: a number between them that names no
    // mode would also be cast as it is.
    if (mode >= static_cast<int>(QVPlayerType::ROBOT) && mode <= static_cast<int>(highest))
        return static_cast<QVPlayerType>(mode);
    QVDebug::Error(std::string(game) + ": player mode " + std::to_string(mode) + " is not offered; " +
                      std::string(as));
    return fallback;
}

}  // namespace QV::Main::glue
