// The home screen (10001): logo over an alternating background, the three large buttons that lead to the
// game list, quick play and the party, and the small buttons of sign-in, shop, wheel, feedback, invitation
// and settings.
#pragma once

#include <any>

#include "appfw/event/EventHandler.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class HomeForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(HomeForm_Russian)
public:
    HomeForm_Russian() = default;
    HomeForm_Russian(const HomeForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    // Number of background choices this process; survives form instances.
    static inline int idx = 0;

    void OnBtnGamesClick();
    void OnBtnQuickGameClick();
    void OnBtnChessPartyClick();
    void OnBtnWheelClick();
    void OnBtnSuggestClick();
    void OnBtnDiscordClick();
    void OnBtnSignClick();
    void OnBtnShopClick();
    void OnBtnSettingClick();

    engine::Button* m_BtnGames = nullptr;
    engine::Button* m_BtnQuickGame = nullptr;
    engine::Button* m_BtnChessParty = nullptr;
    engine::Button* m_BtnSign = nullptr;
    engine::Button* m_BtnDiscord = nullptr;
    engine::Button* m_BtnShop = nullptr;
    engine::Button* m_BtnWheel = nullptr;
    engine::Button* m_BtnSuggest = nullptr;
    engine::Button* m_BtnSetting = nullptr;
    engine::GameObject* m_Btns_A_Holder = nullptr;
    engine::Image* m_ImgLogo = nullptr;
    engine::Image* m_ImgBG = nullptr;
    engine::RectTransform* m_AdBG = nullptr;
    bool isFirstOpen = true;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnCover() override;
    void OnReveal() override;

private:
    void OnChannel(const void* sender, appfw::GameEventArgs& e);
    appfw::EventHandler Handler();
    void ChooseBackground();
    void StartIntro();
    void StopIntro();
    void KeepGameListOnTop();
    // Layout positions of the logo and the three large buttons, taken once so that an intro cut short
    // never shifts the next one.
    void StoreLayout();

    bool layoutStored_ = false;
    engine::Vector3 logoPos_;
    engine::Vector3 btnPos_[3];
    engine::Tween twn_logoMove;
    engine::Sequence intro_;
};

}  // namespace QV::Main
