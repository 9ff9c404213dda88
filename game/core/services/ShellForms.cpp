// The shell screens opened by form id with the user data each expects.
#include "game/core/services/ShellForms.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/award/AwardData_Russian.h"
#include "game/core/award/GivenData.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/SignManager_Russian.h"

namespace QV::Main {
namespace {

// Turns each request for a screen into a form id plus user data and passes both to the UI
// component. The openers keep no state: they check any condition of their own, pack the argument
// into a std::any and hand it to Open. A std::any gives its value back only for the exact type put
// in, so changing an argument's type here means changing the form that reads it.
std::optional<int> Open(UIFormId id, std::any userData = {}) {
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr) {
        engine::Log::Error("Can not open form " + std::to_string(static_cast<int>(id)) + ": no UI component");
        return std::nullopt;
    }
    return UIExtension::OpenUIForm(*ui, id, std::move(userData));
}

}  // namespace

std::optional<int> ShellForms::OpenHomeForm(LoginEventType reason) {
    return Open(UIFormId::HomeForm, reason);
}
std::optional<int> ShellForms::OpenHomeForm() {
    // The user data stays empty here, so the form must test for a value before reading a reason.
    return Open(UIFormId::HomeForm);
}

std::optional<int> ShellForms::OpenMsgDialog(const std::string& text) {
    return Open(UIFormId::MsgDialog, text);
}

std::optional<int> ShellForms::OpenOfflineMessage() {
    const appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    // Without a localization component the key itself is shown as the text.
    const std::string text = localization != nullptr ? localization->GetString("Turntablenoweb.dec")
                                                     : std::string("Turntablenoweb.dec");
    return OpenMsgDialog(text);
}

std::optional<int> ShellForms::OpenTournament() {
    return Open(UIFormId::TournamentForm);
}
std::optional<int> ShellForms::OpenGameSelect() {
    return Open(UIFormId::GameSelectForm);
}

std::optional<int> ShellForms::OpenSelectPlayer(const QVGameInfo* row) {
    if (row == nullptr) {
        engine::Log::Error("The player-mode screen needs a game row");
        return std::nullopt;
    }
    // The pointer is stored, not the row, so the row must outlive the form's use of it.
    return Open(UIFormId::SelectPlayerForm, row);
}

std::optional<int> ShellForms::OpenBanner(const std::string& placement) {
    return Open(UIFormId::BannerForm, placement);
}

std::optional<int> ShellForms::OpenAdsToReceive(engine::Vector2 flyTarget) {
    AwardData_Russian award;
    award.Type = AwardType::Coin;
    award.Count = 500;
    award.FlyTargetPos = flyTarget;
    // The std::any holds its own copy, so the local award may go out of scope.
    return Open(UIFormId::AdsToReceiveForm, award);
}

std::optional<int> ShellForms::OpenRateFormIfDue() {
    // No id can mean either not due or refused by the opener; callers cannot tell the two apart.
    if (!GameRuningTimeData_Russian::Instance().CanShowRateForm()) return std::nullopt;
    return Open(UIFormId::RateForm);
}

std::optional<int> ShellForms::OpenSignIfDue() {
    // Not being due is a normal result and is not logged.
    if (!SignManager_Russian::Instance().CanDoSign()) return std::nullopt;
    return Open(UIFormId::Sign);
}

std::optional<int> ShellForms::OpenShop() {
    return Open(UIFormId::ShopForm);
}
std::optional<int> ShellForms::OpenWheel() {
    return Open(UIFormId::WheelSurfForm);
}

std::optional<int> ShellForms::OpenGetGold(int coins, EnterForm from) {
    GivenData given;
    given.enterForm = from;
    given.goldNum = coins;
    // The coins are only reported to the form; nothing is added to the balance here.
    return Open(UIFormId::GetGold, given);
}

}  // namespace QV::Main
