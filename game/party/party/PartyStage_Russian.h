// The party in the running game: the host that sends the party's messages on channel 10003, opens its forms
// and hands over to the mini-games; the clock of its timers; the board and card flights drawn at the party's
// place in the world, the pawn entities shown there, and the camera that follows the moving pawn.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "game/party/party/IPartyHost.h"
#include "game/party/party/PartyBots.h"

namespace engine {
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace QV::Main {

class PartyStage_Russian : public engine::Behaviour, public IPartyHost {
    ENGINE_COMPONENT_NOCOPY(PartyStage_Russian)
public:
    static constexpr const char* kAtlas = "UI/ChessParty/Atlas/ChessParty.spriteatlas";
    static constexpr const char* kCommonAtlas = "UI/Common/Atlas/Common.spriteatlas";
    static constexpr const char* kFigureAtlas = "UI/Common/Atlas/Common_InGame.spriteatlas";
    static constexpr int kChannel = 10003;

    PartyStage_Russian() = default;
    // The stage of this scene, made on first use: loads both boards and the card table from the asset root,
    // installs itself as the party's host.
    static PartyStage_Russian* Ensure();
    static PartyStage_Russian* Current();

    // Every seat played by the computer, also where the HUD forms are built (the command line's autoplay).
    static void SetAutoplay(bool on);
    static bool Autoplay();
    // Where the HUD form of the mode is not in the package, the computer plays through the stand-in.
    bool StandIn() const { return pilot_ != nullptr; }

    // IPartyHost.
    void Push(const PartyMessage& message) override;
    void OpenForm(int formId, int intArg, const std::string& textArg) override;
    void CloseForm(int formId) override;
    void ShowPlayer(ChessPlayerEntityData_Russian& data) override;
    void PlaySound(int soundId) override;
    void StopMusic() override;
    int DrawPartyGame() override;
    void SwitchToMiniGame(int gameId) override;
    void StartMiniGame(int gameId, int playerMode) override;
    void Analytics(const std::string& event, const std::map<std::string, std::string>& params,
                   bool firstOnly) override;
    void BottomBanner(const std::string& place, bool show) override;
    void CloseNativeBanner(const std::string& place) override;
    void ShineSquare(int index) override;
    void PrizeBox(bool open) override;
    void CardFlight(ItemCardType type, int user, int target, float seconds) override;
    void CamShake() override;
    void CamShowGoal(engine::Vector3 goal) override;
    void CamStartShow(float wideFov, engine::Vector3 centre, engine::Vector3 startHolder,
                      std::function<void()> done) override;
    void StopCamShow() override;
    bool HasHudGuide() const override;
    void MoveCamWithHights(engine::Vector3 point, std::function<void()> done) override;

    // Where a seat's pawn entity stands now (it moves toward the rule position); the rule position while
    // the entity is loading.
    engine::Vector3 PawnViewPos(int seat) const;
    // A camera target moved into the range that keeps as much of the loop in view as the screen holds.
    engine::Vector3 BoardView(engine::Vector3 target) const;
    // The entity id of the seat's shown pawn, 0 for none.
    int PawnEntityId(int seat) const;
    bool BoardShown() const { return board_.Get() != nullptr; }
    // From the goal view to the end of the opening show the show holds the camera.
    bool CamShowing() const { return camShowing_; }
    int FlightsShown() const;
    // Turns started since the party began, and the seat of the last final result (-1 before one).
    int TurnsStarted() const { return turnsStarted_; }
    // The board's lights: a square's shine still to run (seconds), whether its road marker shows, and the
    // prize box's state ("open" or "Standby").
    float SquareShineLeft(int index) const;
    bool RoadMarkerShown(int index) const;
    bool PrizeBoxOpen() const { return prizeOpen_; }
    int WinnerSeat() const { return winnerSeat_; }

    void Update() override;
    void OnDestroy() override;

private:
    struct Flight {
        engine::Handle<engine::GameObject> object;
        ItemCardType type = ItemCardType::None;
        engine::Vector3 from;
        engine::Vector3 to;
        float time = 0.0f;
        float elapsed = 0.0f;
    };

    bool HasForm(int formId) const;
    std::shared_ptr<engine::Sprite> Sprite(const char* atlas, const std::string& name) const;
    engine::GameObject* SpriteObject(const std::string& name, engine::Transform* parent, const char* atlas,
                                     const std::string& sprite, engine::Vector3 local, float scale,
                                     int order);
    void BuildBoard();
    // The board, and with pawns the pawn entities too.
    void ClearBoard(bool pawns);
    void HidePawn(int seat);
    void SyncFlights(float dt);
    // Square shines, road markers and the prize box, on game time.
    void SyncBoardLights(float dt);
    void SyncCamera(float dt);

    engine::Handle<engine::GameObject> board_;
    struct SquareView {
        engine::Handle<engine::GameObject> square;
        engine::Handle<engine::GameObject> glow;  // behind the square while it shines
        engine::Handle<engine::GameObject> road;  // prize cup: the marker toward the next square
        float scale = 1.0f;
        float shine = 0.0f;  // seconds left
    };
    std::vector<SquareView> squares_;
    engine::Handle<engine::GameObject> prizeBox_;
    engine::Handle<engine::GameObject> prizeGlow_;
    engine::Vector3 prizeBoxAt_;
    float prizeTime_ = 0.0f;  // since the box opened
    float lightClock_ = 0.0f;
    // Where the camera may stand (board-local) so the view never leaves the meadow.
    engine::Vector3 camMin_;
    engine::Vector3 camMax_;
    int boardMode_ = 0;
    int boardSquares_ = 0;
    // The pawn entities shown, by seat.
    std::array<int, 4> pawnIds_{};
    std::vector<Flight> flights_;
    std::unique_ptr<PartyAutoPilot> pilot_;
    float shake_ = 0.0f;
    // A card's framing point (board-local, with its z) holds the camera until the next turn starts.
    std::optional<engine::Vector3> camHold_;
    engine::Sequence camShow_;
    bool camShowing_ = false;
    bool prizeOpen_ = false;
    unsigned shakeSeed_ = 1;
    int turnsStarted_ = 0;
    int winnerSeat_ = -1;
    std::set<int> silentSounds_;
};

// Registers the party's stage type.
void RegisterPartyStageTypes();

}  // namespace QV::Main
