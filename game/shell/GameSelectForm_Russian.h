// The game list (10049): a recycling grid of every game's tile in the fixed order; a tile opens the
// player-mode screen. A pointing hand invites a choice the first time and after 20 s without input.
#pragma once

#include <any>
#include <limits>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/ScrollList.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class QVGameInfo;

class SelectGameItem_Russian : public UICell {
    ENGINE_COMPONENT(SelectGameItem_Russian)
public:
    SelectGameItem_Russian() = default;
    SelectGameItem_Russian(const SelectGameItem_Russian& other) : UICell(other) {}

    // Shows the row on the tile: icon, title, the click that opens it, and a pop-in.
    void OnRenderItem(const QVGameInfo* row);
    // Opens this tile's game: closes the list and opens the mode screen.
    void OnClickStart();

    engine::Button* m_BtnStartGame = nullptr;
    engine::Image* m_BtnImage = nullptr;
    engine::Text* m_GameNameTxt = nullptr;
    // Over the icon of a game that is not built yet.
    engine::GameObject* m_NotBuiltTag = nullptr;
    engine::Text* m_NotBuiltTxt = nullptr;
    const QVGameInfo* m_GameInfo = nullptr;
    bool haveBinding = false;
    float BtnAniInterval = 0.0f;

protected:
    void OnEnable() override;

private:
    void Bind();
    void ShowTitle();
};

class GameSelectForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(GameSelectForm_Russian)
public:
    GameSelectForm_Russian() = default;
    GameSelectForm_Russian(const GameSelectForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void ShowGuide();
    void HideGuide();
    bool GuideShown() const;
    void OnBtnBackClick();
    void OnBtnShopClick();
    // The tile at grid index i.
    void OnItemRender(int index, engine::Transform* item);

    ScrollList* m_ScorllList = nullptr;
    engine::Button* m_BtnBack = nullptr;
    engine::Button* m_BtnShop = nullptr;
    engine::Button* m_CloseGuide = nullptr;
    engine::GameObject* GuideNode = nullptr;
    engine::RectTransform* finger = nullptr;
    engine::Tween guideAni;
    int m_GuideWaitTime = 20;
    float m_NextTime = std::numeric_limits<float>::max();

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
};

}  // namespace QV::Main
