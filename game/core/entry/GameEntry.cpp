// Entry component start-up and the games' static helpers.
#include "game/core/entry/GameEntry.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/GameFramework.h"
#include "appfw/base/RegistryOnlyComponents.h"
#include "appfw/config/ConfigComponent.h"
#include "appfw/datanode/DataNodeComponent.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/debugger/DebuggerComponent.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/procedure/ProcedureComponent.h"
#include "appfw/scene/SceneComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/core/AwaitableExtension.h"
#include "framework/core/CoreServices.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVMath.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/platform/FrameworkStartup.h"
#include "framework/platform/NetService.h"
#include "framework/ui/UGuiFormBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/platform/PlatformComponent.h"

namespace QV::Main {
namespace {

// Fills the component registry at start-up, starts the procedures and the one-second tick, and
// gives the games helpers for paths, random picks and nearest lookups. Start works in a fixed
// order: framework modules, the game's own components, the service wiring, and last the
// procedures. The static slots are filled by InitCustomComponents or by the setters, and
// ResetStatics empties them. The analytics object is owned by a static here, while s_Analytics is
// a plain pointer that can also be set from outside. Explosion effects go through an installed
// callback, so none shows until one is set.
std::unique_ptr<AnalyticsBase>& OwnedAnalytics() {
    static std::unique_ptr<AnalyticsBase> analytics;
    return analytics;
}

// Holds the installed callback. It is an empty std::function until SetExplosionShower fills it,
// which is why both effect methods test it before calling: calling an empty one throws.
GameEntry::ExplosionShower& Shower() {
    static GameEntry::ExplosionShower shower;
    return shower;
}

// Each slash is replaced on its own, so "A//B" with a space gives two spaces between A and B. The
// reserve is only a first guess, as the replacement may be longer than one character.
std::string ReplaceSlash(std::string_view text, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '/') {
            out += with;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

PlatformComponent* GameEntry::Platform() {
    return s_Platform.Get();
}

BuiltinDataComponent* GameEntry::BuiltinData() {
    return s_BuiltinData.Get();
}

void GameEntry::SetBuiltinData(BuiltinDataComponent* data) {
    s_BuiltinData = data;
}

BuiltinDataComponentGame* GameEntry::BuiltinDataGame() {
    return s_BuiltinDataGame.Get();
}

void GameEntry::SetBuiltinDataGame(BuiltinDataComponentGame* data) {
    s_BuiltinDataGame = data;
}

// Keeps two slots in step: the typed handle of this class and the base class's slot.
// CheckOfflinePopup and the notch query read the base slot, so setting only the typed one would
// leave them without a platform.
void GameEntry::SetPlatform(PlatformComponent* platform) {
    s_Platform = platform;
    if (platform != nullptr) {
        GameEntryBase::SetPlatform(static_cast<PlatformComponentBase*>(platform));
    } else {
        GameEntryBase::SetPlatform(nullptr);
    }
}

void GameEntry::ResetStatics() {
    s_Platform.Reset();
    s_BuiltinData.Reset();
    s_BuiltinDataGame.Reset();
    // The plain pointer is cleared before its owner is reset, so Analytics() does not hand out a
    // destroyed object.
    s_Analytics = nullptr;
    OwnedAnalytics().reset();
    s_OriginalMatchWidthOrHeight = 0.0f;
    // Zero marks the cached scale as unknown, so the next WtoSX call computes it again from the
    // screen.
    s_worldToScreenX = 0.0f;
    Shower() = {};
}

engine::Transform* GameEntry::FindObject(engine::Transform* transform, std::string_view path) {
    return transform != nullptr ? transform->Find(path) : nullptr;
}

std::string GameEntry::FormtGameTitle(std::string_view text) {
    return ReplaceSlash(text, "\n");
}
std::string GameEntry::FormtGameTitle2(std::string_view text) {
    return ReplaceSlash(text, " ");
}

// Draws at random and draws again whenever the value is already in the list, so the result is in
// draw order, not sorted. A count or a request of zero or less gives an empty list. Retries and
// the linear search grow as num nears lstCount: for 5 of 5, the last free value comes up in about
// one draw in five, so this suits short lists.
std::vector<int> GameEntry::GetRandomIdx(int lstCount, int num) {
    std::vector<int> result;
    if (lstCount <= 0 || num <= 0) return result;
    if (num > lstCount) {
        engine::Log::Warning("GetRandomIdx: " + std::to_string(num) + " distinct values asked below " +
                             std::to_string(lstCount) + "; giving " + std::to_string(lstCount) + ".");
        // The retry loop below ends only because of this clamp: with 3 possible values and 4 asked
        // for, the fourth draw would never find a free one.
        num = lstCount;
    }
    result.reserve(static_cast<std::size_t>(num));
    for (int i = 0; i < num; ++i) {
        int value = engine::Random::Range(0, lstCount);
        while (std::find(result.begin(), result.end(), value) != result.end())
            value = engine::Random::Range(0, lstCount);
        result.push_back(value);
    }
    return result;
}

int GameEntry::ScreenXIn16By9() {
    return ScreenXIn16By9(engine::Screen::Height());
}
int GameEntry::ScreenXIn16By9(int h) {
    // The cast drops the fraction: a height of 720 gives 1280, and 768 gives 1365 from 1365.33.
    return static_cast<int>(static_cast<float>(h) * 1.7777778f);
}

// Stores the factor once, so a later change of screen height has no effect until this runs again.
// A height of 1080 gives about 0.667; a height of zero stores 0, which WtoSX takes as not yet
// known.
void GameEntry::RefreshWorldToScreen() {
    const int height = engine::Screen::Height();
    s_worldToScreenX = height > 0 ? kDesignHeight / static_cast<float>(height) : 0.0f;
}

// Retries the refresh while no factor is stored, then falls back to 1 without storing it, so a
// later call can still pick up the real height.
float GameEntry::WtoSX() {
    if (s_worldToScreenX <= 0.0f) RefreshWorldToScreen();
    return s_worldToScreenX > 0.0f ? s_worldToScreenX : 1.0f;
}

// Moves the midpoint by a random offset, the same range on both axes: 0.6 of the larger half
// extent. For a = (0, 0) and b = (10, 4) the midpoint is (5, 2) and s = max(3, 1.2) = 3, so x
// falls within 2 to 8 and y within -1 to 5. Using the larger extent lets a purely horizontal or
// vertical path bend too. z keeps the midpoint's value.
engine::Vector3 GameEntry::GetBezier2ControlPoint(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 m = (a + b) / 2.0f;
    const float s = std::max(std::fabs(a.x - m.x) * 0.6f, std::fabs(a.y - m.y) * 0.6f);
    const float rx = QVMath::RandomFloatRange(-s, s);
    const float ry = QVMath::RandomFloatRange(-s, s);
    return {m.x + rx, m.y + ry, m.z};
}

engine::Vector3 GameEntry::Bezier2(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end,
                                   float t) {
    // The three weights add up to 1 for any t. At t = 0.5 they are 0.25, 0.5 and 0.25, so the
    // curve is drawn towards the control point without passing through it in general.
    const float u = 1.0f - t;
    return start * (u * u) + control * (2.0f * t * u) + end * (t * t);
}

std::vector<engine::Vector3> GameEntry::Bezier2Path(engine::Vector3 start, engine::Vector3 control,
                                                    engine::Vector3 end, int length) {
    std::vector<engine::Vector3> path;
    if (length < 1) return path;
    path.reserve(static_cast<std::size_t>(length));
    // Counting from 1 leaves the start point out and makes the last point the end: length 4 gives
    // t = 0.25, 0.5, 0.75 and 1. A mover already standing at the start therefore gets no empty
    // first step.
    for (int i = 1; i <= length; ++i) {
        path.push_back(Bezier2(start, control, end, static_cast<float>(i) / static_cast<float>(length)));
    }
    return path;
}

std::vector<engine::Vector3> GameEntry::Bezier2Path(engine::Vector3 start, engine::Vector3 end, int length) {
    // The control point is random, so two calls with the same ends usually give different curves.
    // Callers that need to repeat a path must keep it or pass their own control point.
    return Bezier2Path(start, GetBezier2ControlPoint(start, end), end, length);
}

// Starts from element 0, or from element 1 when the first is null or lies exactly at the centre,
// then scans for something closer. With distances 0, 5, 3 the start is 5 and the result is the
// element at 3. The comparison is strict, so on a tie the earlier candidate stays.
engine::Transform* GameEntry::GetNearestObject(engine::Vector3 centre,
                                               std::span<engine::Transform* const> transforms) {
    if (transforms.size() < 2) return nullptr;
    auto distance = [&](const engine::Transform* t) {
        return engine::Vector3::Distance(centre, t->Position());
    };
    engine::Transform* best = transforms[0];
    if (best == nullptr || distance(best) == 0.0f) best = transforms[1];
    if (best == nullptr) return nullptr;
    float d = distance(best);
    for (std::size_t i = 1; i < transforms.size(); ++i) {
        if (transforms[i] == nullptr) continue;
        const float di = distance(transforms[i]);
        // A distance of exactly zero is taken to be the object asking, so it cannot replace the
        // current best.
        if (di != 0.0f && di < d) {
            best = transforms[i];
            d = di;
        }
    }
    return best;
}

engine::Collider2D* GameEntry::GetNearestCol2D(engine::Vector3 centre,
                                               std::span<engine::Collider2D* const> colliders) {
    if (colliders.empty()) return nullptr;
    // A lone collider is returned without a distance test, unlike GetNearestObject, which gives
    // null for a single element.
    if (colliders.size() == 1) return colliders[0];
    auto distance = [&](const engine::Collider2D* c) {
        return engine::Vector3::Distance(centre, c->transform().Position());
    };
    engine::Collider2D* best = colliders[0];
    float d = best != nullptr ? distance(best) : 0.0f;
    for (std::size_t i = 1; i < colliders.size(); ++i) {
        if (colliders[i] == nullptr) continue;
        const float di = distance(colliders[i]);
        // A null first element leaves best empty, and the d of 0 set for it means nothing; the
        // null test lets the first usable collider in whatever its distance. With null, 4, 2 the
        // best becomes 4 and then 2.
        if (di != 0.0f && (best == nullptr || di < d)) {
            best = colliders[i];
            d = di;
        }
    }
    return best;
}

bool GameEntry::CheckOfflinePopup(bool autoShowPopup) {
    PlatformComponentBase* platform = GameEntryBase::Platform();
    // Without a platform the network state cannot be asked for, so the caller is told it is not
    // offline and no dialog opens.
    if (platform == nullptr) return false;
    // The state is refreshed before it is read, so the answer does not rest on an earlier check.
    platform->UpdateNetWork();
    if (platform->GetNetWorkIsOpen()) return false;
    if (autoShowPopup && UI() != nullptr) {
        // Without a localization component the key itself becomes the message. The result stays
        // true even when no UI exists to show the dialog.
        const std::string text = Localization() != nullptr ? Localization()->GetString("Turntablenoweb.dec")
                                                           : std::string("Turntablenoweb.dec");
        UIExtension::OpenUIForm(*UI(), UIFormId::MsgDialog, std::any(text));
    }
    return true;
}

void GameEntry::SetExplosionShower(ExplosionShower shower) {
    Shower() = std::move(shower);
}

void GameEntry::ShowExpEff(engine::Vector3 position) {
    if (!Shower()) {
        engine::Log::Warning("No explosion effect service is installed; effect 122000 not shown.");
        return;
    }
    Shower()(kExplosionEntityType, position);
}

void GameEntry::ShowCircleExpEff(engine::Vector3 position) {
    if (!Shower()) {
        engine::Log::Warning("No explosion effect service is installed; effect 123000 not shown.");
        return;
    }
    Shower()(kCircleExplosionEntityType, position);
}

void GameEntry::TimeRepeat() {
    // The wrap is tested before the step: 59 goes to 60, and at 60 the next value would be 61, so
    // it returns to 0. A full round is 61 ticks.
    currentOLTime = currentOLTime + 1.0f > maxOLTime ? 0.0f : currentOLTime + 1.0f;
}

void GameEntry::OnEnable() {
    GameEntryBase::OnEnable();
}
void GameEntry::OnDisable() {
    GameEntryBase::OnDisable();
}

// Only overwrites registry slots, so it can run more than once. GameStartup::Boot calls it before
// the entry exists, because earlier subscribers need the registry, and Start calls it again.
void GameEntry::InitBuiltinComponents() {
    using appfw::GameFramework;
    SetBase(GameFramework::Get<appfw::BaseComponent>());
    SetDataNode(GameFramework::Get<appfw::DataNodeComponent>());
    SetDataTable(GameFramework::Get<appfw::DataTableComponent>());
    SetDebugger(GameFramework::Get<appfw::DebuggerComponent>());
    SetDownload(GameFramework::Get<appfw::DownloadComponent>());
    SetEntity(GameFramework::Get<appfw::EntityComponent>());
    SetEvent(GameFramework::Get<appfw::EventComponent>());
    SetFsm(GameFramework::Get<appfw::FsmComponent>());
    SetLocalization(GameFramework::Get<appfw::LocalizationComponent>());
    SetNetwork(GameFramework::Get<appfw::NetworkComponent>());
    SetObjectPool(GameFramework::Get<appfw::ObjectPoolComponent>());
    SetProcedure(GameFramework::Get<appfw::ProcedureComponent>());
    SetResource(GameFramework::Get<appfw::ResourceComponent>());
    SetScene(GameFramework::Get<appfw::SceneComponent>());
    SetSetting(GameFramework::Get<appfw::SettingComponent>());
    SetSound(GameFramework::Get<appfw::SoundComponent>());
    SetUI(GameFramework::Get<appfw::UIComponent>());
    SetWebRequest(GameFramework::Get<appfw::WebRequestComponent>());
    SetConfig(GameFramework::Get<appfw::ConfigComponent>());
}

void GameEntry::InitCustomComponents() {
    using appfw::GameFramework;
    GameEntryBase::SetQVConfig(GameFramework::Get<QVConfigComponent>());
    // The overload of this class is meant here, as it fills the base slot as well.
    SetPlatform(GameFramework::Get<PlatformComponent>());
    SetBuiltinData(GameFramework::Get<BuiltinDataComponent>());
    SetBuiltinDataGame(GameFramework::Get<BuiltinDataComponentGame>());
    if (engine::GameObject* camera = engine::GameObject::Find("Builtin/UI/UICamera")) {
        SetUICamera(camera->GetComponent<engine::Camera>());
    }
    if (engine::GameObject* instances = engine::GameObject::Find("Builtin/UI/UI Form Instances")) {
        SetCanvasScaler(instances->GetComponent<engine::CanvasScaler>());
        // Records the scaler's match value as found at start. The canvas must already be set up by
        // then, or OriginalMatchWidthOrHeight stays 0.
        if (CanvasScaler() != nullptr) s_OriginalMatchWidthOrHeight = CanvasScaler()->MatchWidthOrHeight();
    }
    SetMainCamera(engine::Camera::Main());
    // Assigning the new object destroys an earlier one, so s_Analytics must be pointed at the new
    // object straight afterwards.
    OwnedAnalytics() = AnalyticsBase::Create();
    s_Analytics = OwnedAnalytics().get();
    RefreshWorldToScreen();
    // Keeps this entry from adding its quit handler twice. The flag is set only once an
    // application was there to take the handler. The lambda captures nothing, so it does not
    // depend on this entry still being alive.
    if (!quitHooked_) {
        if (engine::Application* app = engine::Application::Current()) {
            app->onQuit.Add([] { OnQuit(); });
            quitHooked_ = true;
        }
    }
}

void GameEntry::WireFrameworkServices() const {
    // Read when Start runs, so the flag has to be set between adding the component and its start,
    // as GameStartup::Boot does.
    if (hookEngineLog) {
        StartFrameworkServices();
        return;
    }
    // The same wiring, leaving the engine log to a hook the caller installed (it forwards to the log helper).
    InstallCoreServices();
    if (appfw::EventComponent* events = Event()) AwaitableExtension::SubscribeHandlers(*events);
    // The platform is looked up on each query instead of being captured, so a platform set later
    // is used and a missing one counts as having no notch.
    UGuiFormBase::SetNotchQuery([] {
        PlatformComponentBase* platform = GameEntryBase::Platform();
        return platform != nullptr && platform->IsIphoneX();
    });
    UIUtils::RegisterRegistryHooks();
    UIUtils::HookAtlasRequests();
}

void GameEntry::Start() {
    InitBuiltinComponents();
    InitCustomComponents();
    WireFrameworkServices();
    NetService::Instance().SetServerUrl("");
    // The first tick is taken at once, so the counter stands at 1 when Start ends, and the timer
    // carries on from there.
    TimeRepeat();
    // The callback holds this, so the timer must be cancelled before the entry goes away;
    // OnDestroy does that.
    repeat_ = engine::Timers::Register(
        1.0f, [this] { TimeRepeat(); }, {}, true, false, this);
    if (DataNode() != nullptr) DataNode()->SetData("play.needOffLine", true);
    if (engine::Application* app = engine::Application::Current()) app->SetTargetFrameRate(60);
    engine::Input::Current().SetMultiTouchEnabled(false);
    // The procedures start once the registry is filled.
    if (appfw::ProcedureComponent* procedures = Procedure();
        procedures != nullptr && procedures->Fsm() == nullptr) {
        procedures->Initialize();
    }
}

void GameEntry::OnApplicationPause(bool paused) {
    engine::AudioListener::SetPaused(paused);
}

void GameEntry::OnApplicationQuit() {
    // Saves the quit time under a fixed key. Without the store the time is lost and only an error
    // is logged.
    if (QVDictionaryData* store = QVDictionaryData::Instance()) {
        store->SetValue("OffLineData", std::string_view(QVTimeUtils::CurrentTime(true)));
    } else {
        QVDebug::Error("QVDictionaryData.Instance is null");
    }
}

// Static because it runs from the application's quit event, which may come after the entry itself
// is gone.
void GameEntry::OnQuit() {
    engine::Timers::CancelAll(engine::TimerScope::Game);
    engine::Tweens::KillAll(false);
}

void GameEntry::OnDestroy() {
    // Cancelled before the base teardown, so no tick can reach a half-destroyed entry.
    repeat_.Cancel();
    GameEntryBase::OnDestroy();
}

}  // namespace QV::Main
