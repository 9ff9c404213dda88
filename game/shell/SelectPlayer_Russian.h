// The player-mode screen (10006): the chosen game's icon and title, a swap to another random game, one
// button per player mode, and the start of the game under the transition banner; and the banner itself
// (10017).
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/QVEnums.h"
#include "framework/ui/UGuiForm.h"
#include "game/shell/ShellRules.h"

namespace QV::Main {

class QVGameInfo;

class SelectPlayer_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(SelectPlayer_Russian)
public:
    SelectPlayer_Russian() = default;
    SelectPlayer_Russian(const SelectPlayer_Russian& other) : KRXUGuiForm_Russian(other) {}

    // Starts the game in m_curPlayMode; the action runs at the start of the delayed step. A second start
    // while this opening has already started one is refused.
    void PlayGame(std::function<void()> onDone = {});
    // Sets the mode and plays.
    void OnModeClick(QVPlayerType mode);
    void OnBtnChangeGameClick();
    void OnBtnBackClick();
    void OnBtnStarShipsClick();
    // Multiplies the size of every rect below the transform (itself excepted).
    static void CtrlBtnsSize(engine::Transform& root, float factor);
    // The delayed step: the how-to-play form once per game (and map), else the start on channel 10002.
    void DelayedStart(std::function<void()> onDone);

    const QVGameInfo* m_curGameInfo = nullptr;
    QVGameType m_curGame = static_cast<QVGameType>(0);
    QVPlayerType m_curPlayMode = QVPlayerType::ROBOT;
    engine::Button* m_BtnPlayer1 = nullptr;
    engine::Button* m_BtnPlayer2 = nullptr;
    engine::Button* m_BtnPlayer3 = nullptr;
    engine::Button* m_BtnPlayer4 = nullptr;
    engine::Button* m_BtnTwoVS = nullptr;
    engine::Button* m_BtnToStarShips = nullptr;
    engine::Button* m_BtnBack = nullptr;
    engine::Button* m_BtnChangeGame = nullptr;
    engine::Image* m_GameImg = nullptr;
    engine::Text* m_GameNameTxt = nullptr;
    engine::Transform* playerSelectHolder = nullptr;
    engine::RectTransform* m_AdBG = nullptr;
    StartGuard startGuard;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowGame(const QVGameInfo* row);
    void ShowButtons();
    void PopIn(engine::Button* button, engine::Tween& held, bool shown);

    engine::Vector3 ScaleV = engine::Vector3::one();
    engine::Tween twn_btnPlayer1, twn_btnPlayer2, twn_btnPlayer3, twn_btnPlayer4, twn_btnTwoVS;
    engine::Tween twn_imgGame, twn_txtGameName;
    engine::Tween delayed_;
};

class QVBanner_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVBanner_Russian)
public:
    QVBanner_Russian() = default;
    QVBanner_Russian(const QVBanner_Russian& other) : KRXUGuiForm_Russian(other) {}

protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Sequence run_;
    engine::Tween hold_;
};

}  // namespace QV::Main
