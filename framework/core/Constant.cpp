// The configured chat link and the analytics and stamp name builders.
#include "framework/core/Constant.h"

#include "appfw/utility/TextFormat.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"

namespace QV::Main {
namespace {

// Keeps the chat link in one process-wide string and builds time-stamp and analytics names from a
// game type or a number. DCLink fills the string from the configuration when it finds it empty,
// and SetDCLink overwrites it, so a non-empty link set by code wins over the configured one. The
// name builders keep no state and return a new string at each call.
std::string& Link() {
    static std::string link;
    return link;
}

// Every builder that takes a game goes through here, so the stamps and events of one game agree on
// its spelling.
std::string Name(QVGameType game) { return EnumText(game); }

}  // namespace

const std::string& Constant::DCLink() {
    // Read from the configuration's custom text "DCLink" until code sets it.
    if (Link().empty()) {
        // Without a configuration component the link stays empty and the next call tries again, so
        // an early call does not fix an empty link for good.
        if (const QVConfigComponent* config = GameEntryBase::QVConfig()) Link() = config->CustomStr("DCLink");
    }
    return Link();
}
// Setting an empty link makes the next DCLink call read the configuration again.
void Constant::SetDCLink(std::string link) { Link() = std::move(link); }

std::string Constant::TimeStamp::StartGameTimeStamp(QVGameType game, int playerMode) {
    return appfw::TextFormat::Format("start_{0}_{1}", Name(game), playerMode);
}

std::string Constant::Statistics::MainOpenClick(QVGameType game) { return "main_open_" + Name(game) + "_click"; }
std::string Constant::Statistics::MainOpenShow(QVGameType game) { return "main_open_" + Name(game) + "_show"; }
std::string Constant::Statistics::PlayerNumInGame(QVGameType game, int playerMode) {
    return appfw::TextFormat::Format("play_{0}_{1}", Name(game), playerMode);
}
std::string Constant::Statistics::PlayerNum(int playerMode) { return appfw::TextFormat::Format("play_open_{0}", playerMode); }
std::string Constant::Statistics::PlayAgain(QVGameType game) { return "play_again_" + Name(game) + "_click"; }
std::string Constant::Statistics::PlayNext(QVGameType game) { return "play_random_" + Name(game) + "_click"; }
std::string Constant::Statistics::PlayGameRunTime(QVGameType game) { return "play_open_" + Name(game) + "_run"; }
std::string Constant::Statistics::PlayEnd(QVGameType game) { return "play_" + Name(game) + "_end"; }
std::string Constant::Statistics::GameEndTF(int gameTime) { return appfw::TextFormat::Format("game_end_{0}_tf", gameTime); }
std::string Constant::Statistics::GameEnd(int gameTime) { return appfw::TextFormat::Format("game_end_{0}", gameTime); }
std::string Constant::Statistics::AdventureClickPlayerNum(int players) {
    return appfw::TextFormat::Format("Adventure_click_{0}", players);
}
std::string Constant::Statistics::AdventureMiniGameQuit(QVGameType game) { return "Adventure_gamerun_" + Name(game); }

}  // namespace QV::Main
