// The registry of the 29 mini-games: every game type 1001 to 1029 is listed from the start; a game whose
// folder is not built yet stays "not built" until its registration gives the glue object's factory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/QVEnums.h"
#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

struct GameRegistryEntry {
    QVGameType type;
    // The glue object's class name.
    std::string_view glueName;
    // The area folder of game/ that holds it.
    std::string_view area;
};

class GameRegistry {
public:
    using Factory = std::function<std::unique_ptr<GameBase_Russian>()>;
    // A hash of the game's rule state (manager scores, seats, entities) for the shared determinism check.
    using StateHash = std::function<std::uint64_t()>;

    // The 29 entries in registration order.
    static std::span<const GameRegistryEntry> Entries();
    // The test games registered since the last Reset.
    static std::span<const GameRegistryEntry> TestGames();
    static const GameRegistryEntry* Find(QVGameType type);
    // Replaces the entry's "not built" stand-in; a type outside the table is refused (logged).
    static bool Register(QVGameType type, Factory factory, StateHash stateHash = {});
    // A game outside the 29 (a test game): found and created like a listed one, never among Entries. A type
    // of the table is refused (logged), so a test game cannot stand in for a shipped one.
    static bool RegisterTestGame(GameRegistryEntry entry, Factory factory, StateHash stateHash = {});
    // The registered state hash; 0 for a game that gives none.
    static std::uint64_t HashState(QVGameType type);
    static bool IsBuilt(QVGameType type);
    // A new glue object: the registered one, a "not built" stand-in, or null for a type outside the table.
    static std::unique_ptr<GameBase_Russian> Create(QVGameType type);
    // Forgets every registration, test games too (tests).
    static void Reset();
    // The text the message dialog shows for a game that is not built: the dictionary's, else built in.
    static constexpr std::string_view kNotBuiltKey = "Common.GameNotBuilt";
    static std::string NotBuiltMessage();
    // The short label on a tile of a game that is not built.
    static constexpr std::string_view kNotBuiltTagKey = "Common.GameNotBuiltTag";
    static std::string NotBuiltTag();
};

// The glue object of a registered game whose folder is not built: it starts nothing.
class NotBuiltGame_Russian final : public GameBase_Russian {
public:
    explicit NotBuiltGame_Russian(QVGameType type) : type_(type) {}
    QVGameType GameType() const override { return type_; }
    bool MultiTouchActive() const override { return false; }
    void Initialize() override {}
    void Reset() override {}
    void Shutdown() override {}
    bool IsBuilt() const override { return false; }

private:
    QVGameType type_;
};

}  // namespace QV::Main
