// The party set-up screen: mode, number of people and, for two or three people, whether computer seats
// fill the party to four. The last answer starts the party.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/PartyProcess.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

// Holds the answers while the pages change. SetMapMode and SelectPlaterNum each store one and move
// on, and PlayWithBot consumes them all.
class QVPartyGameSelectForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVPartyGameSelectForm_Russian)
public:
    static constexpr const char* kLogicName = "QVPartyGameSelectForm_Russian";
    enum class SelectPage { MapType = 0, Player = 1, Bot = 2 };

    QVPartyGameSelectForm_Russian() = default;
    // Copies the base part only. Page, answers and handles take their default values here, and
    // OnInit looks the handles up again.
    QVPartyGameSelectForm_Russian(const QVPartyGameSelectForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void SetMapMode(ChassGameMode mode);
    // Expects 1 to 4, the number of people; 2 and 3 lead to the bot page, the others start the
    // party at once.
    void SelectPlaterNum(int n);
    void PlayWithBot(bool bots);
    void OnBackBtnClick();
    void OpenPage(engine::GameObject* page);
    void ChessStatistic(const std::string& eventName);

    SelectPage CurrentPage() const { return m_CurSelectPage; }
    ChassGameMode GameMode() const { return m_GameMode; }

    // The page Back steps away from; it must change together with each OpenPage call.
    SelectPage m_CurSelectPage = SelectPage::MapType;
    engine::Handle<engine::Button> m_BackBtn;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::GameObject> m_SelectMap;
    std::array<engine::Handle<engine::Button>, 2> m_MapBtns{};
    engine::Handle<engine::GameObject> m_SelectPlayer;
    // Slot n - 1 belongs to the button for n people.
    std::array<engine::Handle<engine::Button>, 4> m_PlayerBtns{};
    engine::Handle<engine::GameObject> m_SelectBot;
    engine::Handle<engine::Button> m_SelectBotYes;
    engine::Handle<engine::Button> m_SelectBotNo;
    // Stays 0 until a head count is chosen, which comes before every path to PlayWithBot inside
    // this form.
    int PlayerNum = 0;
    bool Bot = false;
    ChassGameMode m_GameMode = ChassGameMode::EndPoint;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void GrowIn(engine::Button* button);
    engine::Sequence fade_;
};

}  // namespace QV::Main
