// The registry table in registration order and the factories the built games register.
#include "game/core/frame/GameRegistry.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"

namespace QV::Main {

namespace {

using T = QVGameType;

constexpr std::array<GameRegistryEntry, 29> kEntries{{
    {T::PINGPONG, "PingPongGame_Russian", "racing"},
    {T::SINGLERACE, "RaceGame_Russian", "racing"},
    {T::ICEBALL, "IceBallGame_Russian", "racing"},
    {T::TANK, "TankGame", "shooting"},
    {T::TICTACTOE, "TictactoeGame_Russian", "party"},
    {T::TRAFFICJAM, "TrafficJamGame_Russian", "racing"},
    {T::GUNSLINGERDUEL, "GunslingerDuelGame_Russian", "shooting"},
    {T::FRUITDUEL, "CutFruitGame_Russian", "arcade"},
    {T::LUDO, "LudoGame_Russian", "party"},
    {T::HIGHWAY, "CrossRoadGame_Russian", "racing"},
    {T::EXTREMEDODGE, "EXTREMEDODGEGame_Russian", "racing"},
    {T::DUCKSTOWATER, "DucksToWaterGame_Russian", "arcade"},
    {T::BROKENPLATFORMS, "BrokenPlatformsGame_Russian", "arcade"},
    {T::NONSTOP, "NonStopGame_Russian", "racing"},
    {T::BILLIARDS, "BilliardsGame_Russian", "party"},
    {T::BOXING, "BoxingGame_Russian", "shooting"},
    {T::SKATEBOARDCONTESTS, "SkateboardContestsGame_Russian", "racing"},
    {T::FREEFOOTBALL, "FreeFootballGame_Russian", "racing"},
    {T::PUSHALL, "PushAllGame_Russian", "arcade"},
    {T::ROCKETESCAPE, "RocketEscapeGame_Russian", "arcade"},
    {T::DYNAMITE, "DynamiteGame_Russian", "arcade"},
    {T::CHICKENS, "ChickensGame_Russian", "arcade"},
    {T::CATCHBALL, "CatchBallGame_Russian", "arcade"},
    {T::ROBMONEY, "FruitrobGame_Russian", "arcade"},
    {T::SPEACEWAR, "SpeaceWarGame_Russian", "shooting"},
    {T::BUMPERSHIP, "BumperShipGame_Russian", "arcade"},
    {T::ZEPHRAFIGHTERS, "ZephraFightersGame_Russian", "shooting"},
    {T::ROTATEHAMMER, "RotateHammerGame_Russian", "arcade"},
    {T::RACINGCARS, "RacingCarsGame_Russian", "racing"},
}};

// Built on the first call, so a registration that runs during static initialisation finds the map
// ready whatever the order of the source files.
std::map<QVGameType, GameRegistry::Factory>& Factories() {
    static std::map<QVGameType, GameRegistry::Factory> factories;
    return factories;
}

std::map<QVGameType, GameRegistry::StateHash>& Hashes() {
    static std::map<QVGameType, GameRegistry::StateHash> hashes;
    return hashes;
}

// Growing or clearing this vector invalidates pointers from Find and spans from TestGames that
// refer to it, so they must not be kept across RegisterTestGame or Reset. Those into the fixed
// table stay valid.
std::vector<GameRegistryEntry>& TestEntries() {
    static std::vector<GameRegistryEntry> entries;
    return entries;
}

// Looks at the fixed table alone, which is how RegisterTestGame tells a shipped type from a test
// type registered earlier.
const GameRegistryEntry* FindListed(QVGameType type) {
    for (const GameRegistryEntry& e : kEntries) {
        if (e.type == type) return &e;
    }
    return nullptr;
}

}  // namespace

std::span<const GameRegistryEntry> GameRegistry::Entries() {
    return kEntries;
}

std::span<const GameRegistryEntry> GameRegistry::TestGames() {
    return TestEntries();
}

const GameRegistryEntry* GameRegistry::Find(QVGameType type) {
    if (const GameRegistryEntry* listed = FindListed(type)) return listed;
    for (const GameRegistryEntry& e : TestEntries()) {
        if (e.type == type) return &e;
    }
    return nullptr;
}

bool GameRegistry::Register(QVGameType type, Factory factory, StateHash stateHash) {
    // An empty factory is refused as well, because IsBuilt counts the mere presence of a map entry
    // and Create calls what it finds there.
    if (Find(type) == nullptr || !factory) {
        QVDebug::LogError("Game registry: no entry for game type " + std::to_string(static_cast<int>(type)));
        return false;
    }
    Factories()[type] = std::move(factory);
    // Registering again without a hash replaces the factory but leaves an earlier hash in place.
    if (stateHash) Hashes()[type] = std::move(stateHash);
    return true;
}

bool GameRegistry::RegisterTestGame(GameRegistryEntry entry, Factory factory, StateHash stateHash) {
    if (FindListed(entry.type) != nullptr || !factory) {
        QVDebug::LogError("Game registry: game type " + std::to_string(static_cast<int>(entry.type)) +
                          " is a shipped game's or has no factory; the test game is not registered");
        return false;
    }
    // A second registration of the same test type keeps the first entry, names included, and
    // replaces only the factory and a given hash. The entry holds string views, so its texts must
    // outlive the registration; literals do.
    if (Find(entry.type) == nullptr) TestEntries().push_back(entry);
    Factories()[entry.type] = std::move(factory);
    if (stateHash) Hashes()[entry.type] = std::move(stateHash);
    return true;
}

std::uint64_t GameRegistry::HashState(QVGameType type) {
    auto it = Hashes().find(type);
    // Zero also stands for "no hash", so a game whose state really hashes to 0 cannot be told
    // apart from one without a hash.
    return it != Hashes().end() && it->second ? it->second() : 0;
}

bool GameRegistry::IsBuilt(QVGameType type) {
    return Factories().count(type) != 0;
}

std::unique_ptr<GameBase_Russian> GameRegistry::Create(QVGameType type) {
    // Null is returned for an unknown type alone. A listed type gets an object in each case below,
    // even when its factory yields nothing, and callers can ask that object's IsBuilt.
    if (Find(type) == nullptr) return nullptr;
    auto it = Factories().find(type);
    if (it == Factories().end()) return std::make_unique<NotBuiltGame_Russian>(type);
    std::unique_ptr<GameBase_Russian> game = it->second();
    if (game == nullptr) {
        QVDebug::LogError("Game registry: the factory of " + EnumText(type) + " made no glue object");
        return std::make_unique<NotBuiltGame_Russian>(type);
    }
    return game;
}

void GameRegistry::Reset() {
    Factories().clear();
    TestEntries().clear();
}

namespace {
std::string Localized(std::string_view key, std::string_view english) {
    if (appfw::LocalizationComponent* localization = GameEntryBase::Localization()) {
        // The key is looked up first, so a dictionary that lacks it leads to the English text and
        // not to whatever GetString gives for a missing key.
        if (localization->HasRawString(key)) return localization->GetString(key);
    }
    return std::string(english);
}
}  // namespace

std::string GameRegistry::NotBuiltMessage() {
    return Localized(kNotBuiltKey, "This game is not built yet.");
}

std::string GameRegistry::NotBuiltTag() {
    return Localized(kNotBuiltTagKey, "Not built yet");
}

}  // namespace QV::Main
