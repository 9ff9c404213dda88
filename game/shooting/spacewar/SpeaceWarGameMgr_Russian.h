// The space shooter's manager: one ship per seat of the roster, the scene, enemies with hit points for the
// ship count, bullets, shields and enemy bullets from pooled data, the camera over the ships, heal drops,
// the offers' rewards, the revive and the end with the best round saved.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SpawnPool.h"
#include "game/shooting/spacewar/SpaceWarRules.h"
#include "game/shooting/spacewar/SpeaceWarEntityData_Russian.h"

namespace QV::Main {

class SpeaceWarPlayerShipEntity_Russian;
class SpeaceWarSceneEntity_Russian;
class QVSpaceWarLvInfo;

class SpeaceWarGameMgr_Russian : public ZQGameMgrInstance_Russian<SpeaceWarGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    void ResetGame() override;
    void WinGame(int seat) override;
    void PlayerFinGame() override {}

    void CreatePlayer(int seat);
    void CreateScene();
    void CreateEnemy(engine::Vector3 position, EnemyType kind, float extraHP);
    void CreateBullet(engine::Vector3 position, float heading, engine::Vector3 direction, int shooter, WeponType kind);
    void CreateAT(engine::Vector3 position, int angle, int shooter, SpeaceWarPlayerShipEntityData_Russian* ship);
    SpeaceWarEnemyBulletEntityData_Russian* CreateEnemyBullet(engine::Vector3 position, engine::Vector3 direction,
                                                              SpeaceWarEnemyShootShipEntity_Russian* shooter);

    void OnPlayerDead(int seat);
    void ReviveAllPlayer(bool skipLevel);
    void UpgradeAllPlayerWeapon();
    // The open offer's advertisement; its reward when the answer is a success.
    void OnPlayerPickUpAD(int seat, std::function<void()> success, std::function<void()> failure);

    // A dictionary text, or the key where the dictionary lacks it.
    static std::string Localized(std::string_view key);
    // The enemy to aim a weapon at, or null.
    SpeaceWarEnemyShipEntityData_Russian* GetNearShipLessFarNear(engine::Vector3 position, WeponType kind);
    engine::Vector3 GetNearPlayerShipPos(engine::Vector3 position);
    engine::Vector3 GetPlayerShipPos(int seat) const;
    engine::Vector3 GetNotPlayerPos(float radius);
    bool CanSpownHPitem(float killerHP);
    void ResetSpownHPCD(int level);
    void RemoveEnemy(SpeaceWarEnemyShipEntityData_Russian* data);
    // Pooled data whose entity is still loading: a match ended before the show hands it back to the pool.
    void Arrived(const EntityData* data);

    // Camera.
    void SetCamStartPos();
    void OnPlayerMove();
    void OnSinglePlayerMove(engine::Vector3 position);
    engine::Vector3 GetPlayersCamWCenter();
    // The glide toward the survivors' centre (the HUD's physics step); true while it runs.
    bool GlideStep(float dt);
    void SetMainCamPos(engine::Vector3 position);

    int PlayerNum() const { return m_PlayerNum; }
    int NowPlayerNum() const { return m_NowPlayerNum; }
    int LastPlayerID() const { return m_LastPlayerID; }
    // The seat of the ship destroyed last (-1 before any).
    int LastDestroyed() const { return lastDestroyed; }
    int ReviveChance() const { return m_ReviveChance; }
    int CurLv() const { return m_CurLv; }
    void SetCurLv(int lv) { m_CurLv = lv; }
    int BaseLvCount() const { return static_cast<int>(plans.size()); }
    const std::vector<LevelProgess>& Plans() const { return plans; }
    float CoopLaserDmg() const { return m_CO_OPLaserDmg; }
    void RaiseCoopLaserDmg() { m_CO_OPLaserDmg += 2.0f; }
    int HPCD() const { return m_HPCD; }
    const SpaceWarRules::HealDrop& HealDrops() const { return spownHP; }
    int CurAdUIType() const { return m_CurAdUIType; }
    void SetCurAdUIType(int type) { m_CurAdUIType = type; }
    void SetLastPlayerID(int seat) { m_LastPlayerID = seat; }
    engine::Vector3 CamWorldCenter() const { return m_CamWorldCenter; }
    bool CamLerping() const { return m_CamLerping; }
    float BaseCamZ() const { return m_BaseCamZ; }

    const std::vector<SpeaceWarPlayerShipEntityData_Russian*>& PlayerShips() const { return m_PlayerShips; }
    SpeaceWarPlayerShipEntity_Russian* Ship(int seat) const;
    const std::vector<SpeaceWarEnemyShipEntityData_Russian*>& EnemyShips() const { return m_EnemyShips; }
    SpeaceWarSceneEntity_Russian* Scene() const { return scene; }
    void SetScene(SpeaceWarSceneEntity_Russian* s) { scene = s; }
    engine::RandomStream& Random() { return random; }
    int BulletsLive() { return bullets.LiveCount() + enemyBullets.LiveCount() + shields.LiveCount(); }
    int EnemiesLive() { return enemies.LiveCount(); }
    std::uint64_t HashState() const;

    // The level rows in use (tests put their own).
    void SetLevelRows(std::span<const QVSpaceWarLvInfo* const> rows);

private:
    friend class QVInstance<SpeaceWarGameMgr_Russian>;
    SpeaceWarGameMgr_Russian() = default;

    void LoadLevelRows();
    void ClearEntities();
    void Forget();
    // Seats whose ship lives (HP > 0), their positions.
    void AlivePositions(std::vector<engine::Vector3>& out) const;

    std::vector<std::unique_ptr<SpeaceWarPlayerShipEntityData_Russian>> owned;
    std::vector<SpeaceWarPlayerShipEntityData_Russian*> m_PlayerShips;
    std::vector<SpeaceWarEnemyShipEntityData_Russian*> m_EnemyShips;
    std::unique_ptr<SpeaceWarSceneEntityData_Russian> sceneData;
    SpeaceWarSceneEntity_Russian* scene = nullptr;
    std::vector<LevelProgess> plans;
    bool rowsRead = false;

    int m_PlayerNum = 0;
    int m_NowPlayerNum = 0;
    int m_LastPlayerID = -1;
    int lastDestroyed = -1;
    int m_ReviveChance = 1;
    int m_CurLv = 0;
    float m_CO_OPLaserDmg = 3.0f;
    int m_CurAdUIType = 0;
    SpaceWarRules::HealDrop spownHP;
    int m_HPCD = 25;

    engine::Vector3 m_CamWorldCenter;
    engine::Vector3 m_tmpCamWorldCenter;
    bool m_CamLerping = false;
    float m_BaseCamZ = -11.0f;
    engine::Vector3 tmppos;

    // Scratch lists kept between steps (no allocation in a steady step).
    std::vector<engine::Vector3> aliveScratch;
    std::vector<engine::Vector3> enemyScratch;
    std::vector<EntityData*> loading;

    SpawnPool enemies;
    SpawnPool bullets;
    SpawnPool enemyBullets;
    SpawnPool shields;
    engine::RandomStream random;
    engine::Tween reviveCall;
};

}  // namespace QV::Main
