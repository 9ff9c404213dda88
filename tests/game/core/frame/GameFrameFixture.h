// The frame's headless fixture: boots the framework with the project's assets (and the test game's), enters
// the menu procedure, starts a game type in a player mode, skips or plays the countdown, steps frames,
// scripts touches, and reads forms, notifications and the run-time state.
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appfw/ui/UIComponent.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "tests/support/Headless.h"

namespace appfw {
class SettingComponent;
class ProcedureComponent;
}  // namespace appfw
namespace engine {
class GameObject;
class Camera;
}  // namespace engine

namespace QV::Main::testing {

struct Notice {
    int channel = 0;
    std::string message;
    std::any value;
};

class GameFrameFixture {
public:
    explicit GameFrameFixture(uint32_t seed = 12345);
    ~GameFrameFixture();
    GameFrameFixture(const GameFrameFixture&) = delete;
    GameFrameFixture& operator=(const GameFrameFixture&) = delete;

    // The first registry entry whose game is not built yet (none once all 29 are).
    static std::optional<QVGameType> AnUnbuiltGame();

    testsupport::Headless& H() { return headless_; }
    appfw::UIComponent& UI() { return *ui_; }
    appfw::ProcedureComponent& Procedures() { return *procedures_; }
    template <class T>
    T* CurrentProcedure() const;

    // Chooses the game as the player-mode screen does ("StartGame" on 10000 with the type) and steps into the
    // main procedure; with start, pushes "StartGame" with the mode on 10002 after 0.5 s (no guide).
    bool EnterGame(QVGameType type, QVPlayerType mode, bool start = true);
    // Steps until the countdown has pushed "InitGameBeginState" (the whole clip, in game frames).
    bool PlayCountdown();
    // Runs the countdown's end at once.
    bool SkipCountdown();
    void Step(int frames = 1) { headless_.Frames(frames); }
    // Steps until the condition holds; false after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    // The open form of that id (null when none is open), and its logic.
    appfw::UIForm* Form(int formId) const;
    template <class T>
    T* FormLogic(int formId) const {
        appfw::UIForm* form = Form(formId);
        return form != nullptr ? dynamic_cast<T*>(form->Logic()) : nullptr;
    }
    bool IsOpen(int formId) const { return Form(formId) != nullptr; }
    // The user data the form was opened with the last time.
    const std::any* OpenedWith(int formId) const;
    // The winner the end form (or another form of that id) was last opened with, from a typed result or a
    // bare PlayerId; Player0 (and a failure) when it never opened or named no single winner.
    PlayerId EndWinner(int formId = static_cast<int>(UIFormId::GameEndForm)) const;
    // How many times a form of that id has opened.
    int OpenCount(int formId) const;

    // Taps: a screen pixel (origin bottom-left), a world point through the main camera, a form's child.
    void TapScreen(engine::Vector2 pixel, int finger = 0) { headless_.Tap(pixel, finger); }
    void TapWorld(engine::Vector3 world, int finger = 0);
    bool TapChild(int formId, const std::string& path, int finger = 0);
    engine::Vector2 ScreenOf(int formId, const std::string& path) const;
    // Presses the game form's pause button, then the pause form's choice ("Center/ImgBg/BtnAgain", ...);
    // true once the pause form has closed again.
    bool ChooseInPause(int gameForm, const std::string& pauseButton, const std::string& choice);

    // Notifications pushed on channels 10000, 10001 and 10002, in dispatch order.
    const std::vector<Notice>& Notices() const { return notices_; }
    std::vector<std::string> Messages(int channel) const;
    void ClearNotices() { notices_.clear(); }
    // Off: notifications are not kept (benchmarks count the game's allocations, not the fixture's).
    void SetRecordNotices(bool record) { recordNotices_ = record; }
    // Coins credited through the coin flight.
    long long CoinsPaid() const;
    // Loads the goods and skin tables and starts the shop as the preload does; without it no seat wears shop
    // goods. True when both tables have rows.
    bool LoadShop();
    // Renders the current frame off-screen to a PNG beside the test binary; the path written.
    std::string SavePng(const std::string& name);

private:
    void Record(int channel, const std::any& value, const std::string& message);

    testsupport::Headless headless_;
    std::filesystem::path folder_;
    engine::GameObject* root_ = nullptr;
    appfw::UIComponent* ui_ = nullptr;
    appfw::ProcedureComponent* procedures_ = nullptr;
    std::unique_ptr<appfw::SettingComponent> setting_;
    engine::Camera* mainCamera_ = nullptr;
    std::vector<Notice> notices_;
    bool recordNotices_ = true;
    std::vector<std::pair<int, std::any>> opened_;
    long long coinsAtStart_ = 0;
};

}  // namespace QV::Main::testing

#include "appfw/procedure/ProcedureComponent.h"

template <class T>
T* QV::Main::testing::GameFrameFixture::CurrentProcedure() const {
    return dynamic_cast<T*>(procedures_->CurrentProcedure());
}
