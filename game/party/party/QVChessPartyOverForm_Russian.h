// The party's final result: the winner's animation, then Again (the same mode again), Exit (home) and the
// coin offers; it never leaves by itself and pays no coins.
#pragma once

#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"

namespace QV::Main {

class QVChessPartyOverForm_Russian : public QVPartyGameEndForm_Russian {
    ENGINE_COMPONENT(QVChessPartyOverForm_Russian)
public:
    static constexpr const char* kLogicName = "QVChessPartyOverForm_Russian";

    QVChessPartyOverForm_Russian() = default;
    QVChessPartyOverForm_Russian(const QVChessPartyOverForm_Russian& other)
        : QVPartyGameEndForm_Russian(other) {}

    void BindBtn() override;
    void DelayExit() override {}
    void OnBtnShopClick() override;
    void ShowEnd() override;
    void DelayShow() override;
    void OnPanelDelayShow() override;
    void ExitGame() override;

    void OnBtnAgainClick();
    void OnBtnExitClick();
    void PlayeAgainGame();

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    engine::Handle<engine::Button> m_BtnAgain;
};

}  // namespace QV::Main
