// The application's root component: fills the registry, fixes frame rate and touch mode, runs the 1 s tick,
// and arranges quit; also the static helpers the games call (random indices, Bezier paths, nearest objects,
// the offline pop-up, explosions).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timer.h"
#include "framework/core/GameEntryBase.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace QV {
class AnalyticsBase;
}

namespace QV::Main {

class PlatformComponent;
class BuiltinDataComponent;
class BuiltinDataComponentGame;

class GameEntry : public GameEntryBase {
    ENGINE_COMPONENT_NOCOPY(GameEntry)
public:
    static constexpr float kDesignHeight = 720.0f;
    static constexpr int kExplosionEntityType = 122000;
    static constexpr int kCircleExplosionEntityType = 123000;

    GameEntry() = default;

    // The platform and built-in data components are held by handle: null once their object is destroyed.
    static PlatformComponent* Platform();
    static void SetPlatform(PlatformComponent* platform);
    static QVConfigComponent* QVConfig() { return GameEntryBase::QVConfig(); }
    static BuiltinDataComponent* BuiltinData();
    static void SetBuiltinData(BuiltinDataComponent* data);
    static BuiltinDataComponentGame* BuiltinDataGame();
    static void SetBuiltinDataGame(BuiltinDataComponentGame* data);
    static AnalyticsBase* Analytics() { return s_Analytics; }
    static void SetAnalytics(AnalyticsBase* analytics) { s_Analytics = analytics; }
    static float OriginalMatchWidthOrHeight() { return s_OriginalMatchWidthOrHeight; }

    // The child at path, or null; and a component on it.
    static engine::Transform* FindObject(engine::Transform* transform, std::string_view path);
    template <class T>
    static T* FindObject(engine::Transform* transform, std::string_view path);
    static std::string FormtGameTitle(std::string_view text);
    static std::string FormtGameTitle2(std::string_view text);
    // A new list of `num` distinct values below lstCount; num is clamped to lstCount (logged).
    static std::vector<int> GetRandomIdx(int lstCount, int num);
    template <class T>
    static const T* GetRandomItem(std::span<const T> list) {
        if (list.empty()) return nullptr;
        return &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    static int ScreenXIn16By9();
    static int ScreenXIn16By9(int h);
    // 720 / screen height; the design height stands in while the screen height is not known.
    static float WtoSX();
    static void RefreshWorldToScreen();
    static engine::Vector3 GetBezier2ControlPoint(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 Bezier2(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end,
                                   float t);
    static std::vector<engine::Vector3> Bezier2Path(engine::Vector3 start, engine::Vector3 control,
                                                    engine::Vector3 end, int length);
    static std::vector<engine::Vector3> Bezier2Path(engine::Vector3 start, engine::Vector3 end, int length);
    // The nearest at a non-zero distance (element 0 or 1 may stand for the object itself); null below 2.
    static engine::Transform* GetNearestObject(engine::Vector3 centre,
                                               std::span<engine::Transform* const> transforms);
    static engine::Collider2D* GetNearestCol2D(engine::Vector3 centre,
                                               std::span<engine::Collider2D* const> colliders);
    // True while offline; with autoShowPopup the message dialog (10003) says so.
    static bool CheckOfflinePopup(bool autoShowPopup);
    // Explosion effect entities; the entity service installs how they are shown.
    using ExplosionShower = std::function<void(int entityTypeId, engine::Vector3 position)>;
    static void SetExplosionShower(ExplosionShower shower);
    static void ShowExpEff(engine::Vector3 position);
    static void ShowCircleExpEff(engine::Vector3 position);

    // The 1 s tick: 0, 1, ... 60, 0, ...
    void TimeRepeat();
    float CurrentOLTime() const { return currentOLTime; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Empties every static slot of the entry (tests, restart).
    static void ResetStatics();

    // Forward the engine log to the framework's log helper.
    bool hookEngineLog = true;

    // Fills the registry with the framework's modules (the start step does it again).
    static void InitBuiltinComponents();

private:
    void InitCustomComponents();
    // The framework's start-up wiring, once the registry is filled.
    void WireFrameworkServices() const;
    static void OnQuit();

    float currentOLTime = 0.0f;
    float maxOLTime = 60.0f;
    engine::Timer repeat_;
    bool quitHooked_ = false;

    static inline engine::Handle<PlatformComponent> s_Platform;
    static inline engine::Handle<BuiltinDataComponent> s_BuiltinData;
    static inline engine::Handle<BuiltinDataComponentGame> s_BuiltinDataGame;
    static inline AnalyticsBase* s_Analytics = nullptr;
    static inline float s_OriginalMatchWidthOrHeight = 0.0f;
    static inline float s_worldToScreenX = 0.0f;
};

template <class T>
T* GameEntry::FindObject(engine::Transform* transform, std::string_view path) {
    engine::Transform* child = FindObject(transform, path);
    return child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace QV::Main
