// Test scope of the shell screens: the framework booted over the project's assets with an off-screen back
// end, the form table, the game catalogue and the coin-economy tables loaded, the setting and preference
// stores on scratch files, a profile, the sign-in calendar on a fixed local clock, the frame's and the
// shell's logics registered; every service reset on entry and exit. Optional: the award overlay, a platform
// (online or not) with recorded analytics, and scripted rewarded advertisements.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIToolkitPrefabTypes.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/frame/FrameRegistration.h"
#include "game/core/frame/GameBase_Russian.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "engine/io/DeviceInfo.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/core/Constant.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/SignManager_Russian.h"
#include "game/shell/ShellOpen.h"
#include "game/shell/ShellRegistration.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/Headless.h"

namespace QV::Main::testing {

// Analytics events as they reach the facade.
class RecordingAnalytics : public AnalyticsBase {
public:
    void OnEvent(std::string_view eventName, ParamMap* param) override {
        names.emplace_back(eventName);
        params.push_back(param != nullptr ? *param : ParamMap{});
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : names) n += e == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> names;
    std::vector<ParamMap> params;
};

// Game types standing in as built (no glue behind them) for as long as it lives.
struct BuiltGames {
    explicit BuiltGames(std::initializer_list<int> types) {
        GameRegistry::Reset();
        for (int type : types)
            GameRegistry::Register(static_cast<QVGameType>(type), [] { return std::unique_ptr<GameBase_Russian>(); });
    }
    ~BuiltGames() { GameRegistry::Reset(); }
    BuiltGames(const BuiltGames&) = delete;
    BuiltGames& operator=(const BuiltGames&) = delete;
};

// Rewarded advertisements ("sp_001") held by the platform's desktop simulation until the test answers them;
// the platform counts one as on screen until its answer. A scope without a platform gets one, online.
struct ScriptedAds {
    ScriptedAds() {
        platform = GameEntry::Platform();
        if (platform == nullptr) {
            engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
            platform = engine::GameObject::Create("Platform")->AddComponent<PlatformComponent>();
            GameEntry::SetPlatform(platform);
            platform->UpdateNetWork();
        }
        platform->Platform().HoldVideoAnswers(true);
    }
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;
    // Rewarded videos asked for so far.
    int Requests() const {
        int shows = 0;
        for (const auto& call : platform->Platform().SimulatedCalls())
            shows += call.kind == "show" && call.name == kPlace ? 1 : 0;
        return shows;
    }
    std::size_t Pending() const { return platform->Platform().HeldVideoCount(kPlace); }
    // Answers the oldest pending request: watched to the end, or failed.
    void Answer(CallBackStatus status) {
        ASSERT_TRUE(platform->Platform().AnswerHeldVideo(status == CallBackStatus::CALL_SUCCESS, kPlace));
    }
    static constexpr const char* kPlace = "sp_001";
    PlatformComponent* platform = nullptr;
};

class ShellScope {
public:
    explicit ShellScope(const std::string& label) : folder_(ScratchFolder("shell-" + label)) {
        RegisterUIToolkitPrefabTypes();
        RegisterFrameTypes();
        RegisterShellTypes();
        UIExtension::Init();
        GameEntryBase::Init();
        GameEntryBase::SetMainCamera(nullptr);  // a camera of an earlier test is gone
        // Frames keep their draw list only; a picture is drawn when a test asks for one.
        engine::RenderSystem::Current().SetBackend(std::make_unique<engine::HeadlessBackend>());
        root = h.BootFramework();
        engine::SpriteAtlasLibrary::Current().SetRoot(QV_TEST_ASSET_DIR);
        ui = root->transform().Find("UI")->gameObject().GetComponent<appfw::UIComponent>();
        tables = root->GetComponent<appfw::DataTableComponent>();
        localization = root->GetComponent<appfw::LocalizationComponent>();
        setting = std::make_unique<appfw::SettingComponent>(folder_ / "GameFrameworkSetting.dat");
        prefs = std::make_unique<engine::PreferenceStore>(folder_ / "preferences.json");
        PreferenceExtension::SetStore(prefs.get());
        GameEntryBase::SetEvent(root->GetComponent<appfw::EventComponent>());
        GameEntryBase::SetResource(root->GetComponent<appfw::ResourceComponent>());
        GameEntryBase::SetDataTable(tables);
        GameEntryBase::SetLocalization(localization);
        GameEntryBase::SetSetting(setting.get());
        GameEntryBase::SetSound(root->GetComponent<appfw::SoundComponent>());
        GameEntryBase::SetUI(ui);
        QVDictionaryData::ResetInstance();
        PartyStateQuery::Uninstall();
        EXPECT_TRUE(ui->AddUIGroup("Second", 2, UGuiGroupHelper::Factory()));
        EXPECT_TRUE(ui->AddUIGroup("Third", 3, UGuiGroupHelper::Factory()));
        engine::Camera* camera = engine::Camera::CreateUI();
        uiCamera = camera;
        for (const char* group : {"Second", "Third"})
            ui->GetUIGroup(group)->Object()->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
        GameDataTables::RegisterRowClasses(*tables);
        AwardFlyAniManager_Russian::RegisterForm();
        for (const char* name :
             {"UIFormInfo", "GameInfo", "MapsInfo", "GuideInfo", "SignInfo", "BuyInfo", "WheelSurfInfo"}) {
            DataTableExtension::LoadDataTable(*tables, name,
                                              AssetUtility::GetDataTableAsset(name, QVLoadType::Text));
        }
        LoadEnglish();
        h.Frames(2);
        GameRuningTimeData_Russian::ResetInstance();
        GameRuningTimeData_Russian::Instance().SetGameData();
        MapMgr_Russian::Instance().ResetState();
        MapMgr_Russian::Instance().Init();
        GameRuningTimeData_Russian::Instance().PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
        SignManager_Russian::SetLocalClock([this] { return now; });
        SignManager_Russian::Instance().ResetState();
        EXPECT_TRUE(SignManager_Russian::Instance().Init());
    }
    ~ShellScope() {
        if (ui != nullptr) ui->CloseAllLoadedUIForms();
        AwardFlyAniManager_Russian::SetForm(nullptr);
        SignManager_Russian::Instance().ResetState();
        SignManager_Russian::SetLocalClock({});
        GameEntry::SetPlatform(nullptr);
        GameEntry::SetAnalytics(nullptr);
        PlatformComponent::SetUrlOpener({});
        Constant::SetDCLink("");
        engine::DeviceInfo::SetInternetReachability(std::nullopt);
        ShopManager_Russian::Instance().ResetState();
        UIExtension::Init();
        GameRuningTimeData_Russian::ResetInstance();
        MapMgr_Russian::Instance().ResetState();
        PartyStateQuery::Uninstall();
        QVDictionaryData::ResetInstance();
        PreferenceExtension::SetStore(nullptr);
        GameEntryBase::Init();
        GameEntryBase::SetMainCamera(nullptr);
        std::filesystem::remove_all(folder_);
    }
    ShellScope(const ShellScope&) = delete;
    ShellScope& operator=(const ShellScope&) = delete;

    // The shop's services over the project's tables: the profile (with the coins given) and the seat states
    // read from this scope's store, the entity service for the previews and the award overlay open.
    void SetUpShop(int gold) {
        for (const char* name : {"ShopInfo", "SkinInfo", "EntityInfo"}) {
            DataTableExtension::LoadDataTable(*tables, name,
                                              AssetUtility::GetDataTableAsset(name, QVLoadType::Text));
        }
        h.Frames(2);
        GameEntryBase::SetEntity(root->GetComponent<appfw::EntityComponent>());
        LoadServices();
        if (gold > 0) GameRuningTimeData_Russian::Instance().PlayerData->PlusGold(gold);
        AwardFlyAniManager_Russian::RegisterForm();
        EXPECT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::AwardFlyingForm).has_value());
        h.Frames(3);
    }
    // The profile and the shop states read again from the store, as a new process would.
    void LoadServices() {
        GameRuningTimeData_Russian::Instance().PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
        ShopManager_Russian::Instance().ResetState();
        ShopManager_Russian::Instance().Init();
    }
    // The award overlay (coin flights and the coin counter), as the menu opens it.
    void OpenOverlay() {
        ASSERT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::AwardFlyingForm).has_value());
        h.Frames(2);
        ASSERT_NE(AwardFlyAniManager_Russian::Form(), nullptr);
    }
    // A platform whose network is reachable or not, with analytics recorded.
    void InstallPlatform(bool online) {
        engine::DeviceInfo::SetInternetReachability(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
        if (platform == nullptr) platform = GameEntry::Platform();
        if (platform == nullptr)
            platform = engine::GameObject::Create("Platform", &root->transform())->AddComponent<PlatformComponent>();
        GameEntry::SetPlatform(platform);
        GameEntry::SetAnalytics(&analytics);
        platform->UpdateNetWork();
    }
    // Sets the local date the sign-in calendar and the wheel read.
    void SetDate(int year, int month, int day, int hour = 12) { now = *QVDateTime::FromParts(year, month, day, hour); }
    long long Coins() const {
        const auto& profile = GameRuningTimeData_Russian::Instance().PlayerData;
        return profile != nullptr ? profile->Gold() : 0;
    }

    // The project's English dictionary, straight into the localization component.
    void LoadEnglish() {
        std::ifstream in(std::filesystem::path(QV_TEST_ASSET_DIR) /
                         "Localization/English/Dictionaries/Default.json");
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_array()) return;
        for (const auto& block : doc) {
            if (!block.is_object()) continue;
            for (const auto& [key, value] : block.items()) {
                if (value.is_string()) localization->AddRawString(key, value.get<std::string>());
            }
        }
    }

    // The open form of that id, as its logic class; null when none is open.
    template <class T>
    T* Form(UIFormId id) {
        return dynamic_cast<T*>(UIExtension::GetUIForm(*ui, static_cast<int>(id)));
    }
    bool IsOpen(UIFormId id) { return UIExtension::HasUIForm(*ui, static_cast<int>(id)); }
    const QVGameInfo* Game(int id) {
        const auto& dic = GameRuningTimeData_Russian::Instance().GameInfoDic;
        const auto it = dic.find(id);
        return it != dic.end() ? it->second : nullptr;
    }
    // Writes the current frame next to the test binary.
    std::string SavePng(const std::string& name) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        const std::filesystem::path png =
            (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / (name + ".png");
        // The last frame's draw list, drawn off-screen without running another frame.
        engine::OffscreenBackend offscreen;
        offscreen.Present(engine::RenderSystem::Current().CurrentDrawList());
        EXPECT_TRUE(offscreen.SavePNG(png.string()));
        return png.string();
    }

    // A touch on the middle of the child, through the input and the UI's event system; false when the child
    // is missing or inactive.
    bool Tap(engine::Transform* child) {
        if (child == nullptr || !child->gameObject().ActiveInHierarchy()) return false;
        h.Tap(engine::RectTransformUtility::WorldToScreenPoint(uiCamera, child->Position()));
        return true;
    }

    testsupport::Headless h;
    engine::Camera* uiCamera = nullptr;
    engine::GameObject* root = nullptr;
    appfw::UIComponent* ui = nullptr;
    appfw::DataTableComponent* tables = nullptr;
    appfw::LocalizationComponent* localization = nullptr;
    std::unique_ptr<appfw::SettingComponent> setting;
    std::unique_ptr<engine::PreferenceStore> prefs;
    QVDateTime now = *QVDateTime::FromParts(2026, 12, 20, 12);
    PlatformComponent* platform = nullptr;
    RecordingAnalytics analytics;

private:
    std::filesystem::path folder_;
};

}  // namespace QV::Main::testing
