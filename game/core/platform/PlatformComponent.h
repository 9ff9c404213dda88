// The game's platform component over the facade: one advertisement at a time, bottom banners only in games
// that allow them, vibration behind the player's switch, the background pause of a running game, the debug
// switches, the game-list order and the update page.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "framework/platform/AdRecords.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/PlatformComponentBase.h"

namespace QV::Main {

class PlatformComponent : public PlatformComponentBase {
    ENGINE_COMPONENT_NOCOPY(PlatformComponent)
public:
    // Opens an http or https address outside the game (the desktop's browser).
    using UrlOpener = std::function<bool(const std::string& url)>;
    // What the game answers for the running game: whether its row shows banners, whether a game runs, and the
    // party phase is a mini-match. The services install these; without them banners show and no game runs.
    struct GameQueries {
        std::function<bool()> currentGameShowsBanner;
        std::function<bool()> isGameRunning;
        std::function<bool()> isPartyMiniMatch;
        std::function<bool()> vibrateSwitch;
    };

    PlatformComponent();

    const std::array<int, 29>& GameidList() const { return m_GameidList; }
    const std::string& TestPlaceId() const { return m_TestPlaceId; }
    bool ShowGMBtn = false;
    float ScreenSc = 0.0f;

    static void SetGameQueries(GameQueries queries);
    static void SetUrlOpener(UrlOpener opener);
    // Native switches that turn on the debugger window or debug logging count only in a debug build or
    // when the command line allows them.
    static void AllowNativeDebugSwitches(bool allow);
    static bool NativeDebugSwitchesAllowed();
    // The host of a web address, for logs ("" when there is none).
    static std::string HostOf(std::string_view url);

    void ShowADs(AdsType type, std::string_view placeId, ModelCallBack callBack, int x = 0, int y = 0);
    void ShowAd(AdsType type, std::string_view placeId, ModelCallBack callBack, int px = 0,
                int py = 0) override;
    void CloseAd(AdsType type) override;
    AdParamStruct GetNativeAdParam(std::string_view placeId, engine::Vector2 position,
                                   engine::Vector2 size) const;
    void Vibrate(int time) override;
    void SetGMBtn();
    void SetDebugWindowActive();
    void LocalUserAuthenticate(std::function<void()> callBack) override;
    // No leaderboard answers here: the callback hears of the failure (-1).
    void GetMyScore(std::string_view leaderboardID, std::function<void(std::int64_t)> callBack) override;
    void AdStatusListen(std::string_view dataStr) override;
    // From the platform side when the application goes to the background.
    void GamePause(std::string_view text);
    void SetScreenSc(std::string_view text);
    bool OnNativeMessage(std::string_view method, std::string_view text) override;
    // The update page of a forced update: only http or https, logged by host, opened only here.
    bool OpenAppPage(const std::string& url);
    // A web page named by configuration (the invitation link): only http or https, logged by host.
    bool OpenWebLink(const std::string& url);

private:
    std::array<int, 29> m_GameidList;
    std::string m_TestPlaceId;
};

}  // namespace QV::Main
