// The frame's headless fixture.
#include "game/core/match/SeatRoster.h"
#include "tests/game/core/frame/GameFrameFixture.h"

#include "game/games/GameRegistrations.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/UIFormEventArgs.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/Constant.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/PhysicsLayers.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UILocalization.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/forms/PauseForm_Russian.h"
#include "game/core/frame/FrameRegistration.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/MatchResult.h"
#include "game/core/frame/forms/QVCountDown_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace QV::Main::testing {

namespace fs = std::filesystem;

namespace {

// Stands in for the shell's screens that the frame opens (home, message, mode selection, list, banner,
// offers); the message stand-in shows its text.
class StandInForm final : public UGuiForm {
    ENGINE_COMPONENT(StandInForm)
protected:
    // The cast works on the exact type, so a string literal passed as const char* leaves the
    // prefab's text alone. So does a prefab without "Panel/Text".
    void OnOpen(const std::any& userData) override {
        UGuiForm::OnOpen(userData);
        if (const auto* text = std::any_cast<std::string>(&userData)) {
            if (engine::Transform* t = transform().Find("Panel/Text"))
                t->gameObject().GetComponent<engine::Text>()->SetText(*text);
        }
    }
};

// The shell's screens that the frame opens, as stand-ins; every other form comes from the shipped table.
constexpr const char* kStandInRows =
    "\t10001\thome\tTestGame\tUI\tStandIn10001\tSecond\tfalse\tfalse\n"
    "\t10003\tmessage\tTestGame\tUI\tStandIn10003\tThird\tfalse\tfalse\n"
    "\t10006\tplayer mode\tTestGame\tUI\tStandIn10006\tSecond\tfalse\tfalse\n"
    "\t10017\tbanner\tTestGame\tUI\tStandIn10017\tSecond\ttrue\tfalse\n"
    "\t10032\ttournament\tTestGame\tUI\tStandIn10032\tSecond\tfalse\tfalse\n"
    "\t10044\tcoin offers\tTestGame\tUI\tStandIn10044\tSecond\tfalse\tfalse\n"
    "\t10049\tgame list\tTestGame\tUI\tStandIn10049\tSecond\tfalse\tfalse\n"
    "\t19001\ttest game\tTestGame\tUI\tTapDuelGameForm\tSecond\tfalse\tfalse\n"
    "\t30001\trating\tTestGame\tUI\tStandIn30001\tSecond\tfalse\tfalse\n";

// The shipped form table with the stand-ins' rows in place of the shell's.
std::string FormRows() {
    std::ifstream in(fs::path(QV_TEST_ASSET_DIR) / "DataTables" / "Txt" / "UIFormInfo.txt");
    std::set<int> standIns;
    std::istringstream standInLines(kStandInRows);
    // Rows begin with a tab, which the + 1 skips: "\t10001\thome" is read from "10001" and atoi
    // stops at the next tab.
    for (std::string line; std::getline(standInLines, line);) standIns.insert(std::atoi(line.c_str() + 1));
    std::string rows;
    for (std::string line; std::getline(in, line);) {
        // Dropping empty lines also keeps the + 1 below within the string.
        if (line.empty() || line[0] == '#') continue;
        if (standIns.count(std::atoi(line.c_str() + 1)) != 0) continue;
        rows += line;
        rows += '\n';
    }
    return rows + kStandInRows;
}

// The folder of the running test binary, read from Linux's /proc; the temp folder when that link
// cannot be read.
fs::path OutputFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::temp_directory_path() : exe.parent_path();
}

// Numbers the fixtures of one process. Together with the process id it gives each its own folder,
// also when several test binaries run at once.
int g_fixtureSerial = 0;

}  // namespace

// The order matters: shared state is reset, types are registered, the framework boots, its
// components are handed to GameEntryBase, tables and player data load, and the procedures start
// last, when all they may ask for is in place.
GameFrameFixture::GameFrameFixture(uint32_t seed) : headless_(seed) {
    // An asset root of the project's assets with the test game's beside them.
    folder_ = fs::temp_directory_path() /
              ("qv-frame-" + std::to_string(::getpid()) + "-" + std::to_string(++g_fixtureSerial));
    // A folder left by an earlier process with the same id would make the copy below fail on files
    // that already exist.
    fs::remove_all(folder_);
    // Hard links, not symbolic ones: the resource paths refuse links that lead out of the asset folder.
    fs::create_directories(folder_);
    // A hard link shares its content with the project's file, so a test must not write into one in
    // place: the source asset would change too. Links cannot cross file systems either, so the
    // temp folder has to be on the same one as the assets; the copy throws otherwise.
    const auto options = fs::copy_options::recursive | fs::copy_options::create_hard_links;
    fs::copy(QV_TEST_ASSET_DIR, folder_ / "assets", options);
    fs::copy(fs::path(QV_TEST_DATA_DIR) / "testgame", folder_ / "assets" / "TestGame", options);

    // These singletons and registries are process-wide and may hold what an earlier test left.
    // They are reset before the registrations below, which would otherwise be at risk of being
    // undone.
    GameEntryBase::Init();
    GameRegistry::Reset();
    SeatRoster::SetAutoplay(false);
    PartyStateQuery::Uninstall();
    GameRuningTimeData_Russian::ResetInstance();
    QVDictionaryData::ResetInstance();
    UIExtension::Init();

    engine::RegisterUiPrefabTypes();
    RegisterUILocalizationPrefabType();
    engine::LogicRegistry::Register<StandInForm>("qv.test.StandIn");
    RegisterFrameTypes();
    // The pause form and the in-game pause button, as the start-up registers them.
    RegisterPauseTypes();
    AwardFlyAniManager_Russian::RegisterForm();
    testgame::RegisterTapDuel();
    RegisterGames();
    // The same folder as the framework boots with, so atlases and other assets come from one tree,
    // the test game's included.
    engine::SpriteAtlasLibrary::Current().SetRoot((folder_ / "assets").string());
    // Frames are not drawn until a PNG is asked for.
    engine::RenderSystem::Current().SetBackend(std::make_unique<engine::HeadlessBackend>());

    root_ = headless_.BootFramework((folder_ / "assets").string());
    // The game's layer names and collision matrix, as the game's boot sets them.
    PhysicsLayers::Register();
    // The UI component sits on the root's child "UI"; most of the others below are on the root
    // itself.
    ui_ = root_->transform().Find("UI")->gameObject().GetComponent<appfw::UIComponent>();
    auto* tables = root_->GetComponent<appfw::DataTableComponent>();
    GameEntryBase::SetEvent(root_->GetComponent<appfw::EventComponent>());
    GameEntryBase::SetResource(root_->GetComponent<appfw::ResourceComponent>());
    GameEntryBase::SetDataTable(tables);
    GameEntryBase::SetLocalization(root_->GetComponent<appfw::LocalizationComponent>());
    GameEntryBase::SetUI(ui_);
    GameEntryBase::SetBase(root_->GetComponent<appfw::BaseComponent>());
    GameEntryBase::SetSound(root_->GetComponent<appfw::SoundComponent>());
    procedures_ = root_->GetComponent<appfw::ProcedureComponent>();
    GameEntryBase::SetProcedure(procedures_);
    GameEntryBase::SetEntity(appfw::GameFramework::Get<appfw::EntityComponent>());
    // The folder is new and the copies went into "assets", so no settings file exists yet and
    // nothing saved by another test is read. The fixture owns the component; GameEntryBase gets a
    // plain pointer.
    setting_ = std::make_unique<appfw::SettingComponent>(folder_ / "GameFrameworkSetting.dat");
    GameEntryBase::SetSetting(setting_.get());

    mainCamera_ = engine::Camera::CreateMain();
    mainCamera_->transform().SetPosition(Constant::DftCamPos);
    GameEntryBase::SetMainCamera(mainCamera_);
    engine::Camera* uiCamera = engine::Camera::CreateUI();
    GameEntryBase::SetUICamera(uiCamera);
    // The group names are the ones the form rows refer to. "Second" gets 2 and "Third" gets 3.
    for (const char* group : {"Second", "Third"}) {
        ui_->AddUIGroup(group, group[0] == 'S' ? 2 : 3, UGuiGroupHelper::Factory());
        // ScreenOf turns positions into pixels through this same camera, so taps land where the
        // canvas shows its children.
        ui_->GetUIGroup(group)->Object()->GetComponent<engine::Canvas>()->SetWorldCamera(uiCamera);
    }

    tables->SetAssetLoader(ProjectAssetLoader());
    GameDataTables::RegisterRowClasses(*tables);
    for (const char* table : {"GameInfo", "EntityInfo", "SpaceWarLvInfo"}) {
        DataTableExtension::LoadDataTable(*tables, table,
                                          AssetUtility::GetDataTableAsset(table, QVLoadType::Text));
    }
    // Updated once with no time passing, before the rows are read below.
    tables->Update(0.0f, 0.0f);
    // The test game's catalogue row beside the shipped ones.
    if (auto* games = tables->GetDataTable<QVGameInfo>()) games->AddDataRow(testgame::kTapDuelGameRow, {});
    auto* forms = tables->CreateDataTable<QVUIFormInfo>();
    std::string error;
    // ADD_FAILURE and not ASSERT: the fatal macros return from the function, which a constructor
    // does not allow.
    if (!forms->ParseData(FormRows(), {}, error)) ADD_FAILURE() << "form table: " << error;
    auto& state = GameRuningTimeData_Russian::Instance();
    state.SetGameData();
    state.PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
    // The base for CoinsPaid, taken before any game has run.
    coinsAtStart_ = state.PlayerData->Gold();

    appfw::EventComponent* events = GameEntryBase::Event();
    for (int channel : {Constant::Notification::EID_PRO_MENU, Constant::Notification::EID_PRO_MAIN,
                        Constant::Notification::EID_PRO_GAME}) {
        // The handler is identified by this fixture and the channel number. The destructor builds
        // the same pair with an empty callback to remove it, so a change to either must be made in
        // both places.
        QVNotification::AddNotification(
            channel,
            appfw::EventHandler(this, channel, [this, channel](const void*, appfw::GameEventArgs& e) {
                // Events on the channel that are of another kind are passed over.
                if (const QVEventArgs* args = QVEventArgs::From(e))
                    Record(channel, args->UserData, args->EventType);
            }));
    }
    events->Subscribe(appfw::OpenUIFormSuccessEventArgs::EventId,
                      appfw::EventHandler(this, 99, [this](const void*, appfw::GameEventArgs& e) {
                          // The subscription is for this event id alone, which is what makes the
                          // static_cast valid.
                          auto& args = static_cast<appfw::OpenUIFormSuccessEventArgs&>(e);
                          if (args.uiForm == nullptr) return;
                          auto* table = GameEntryBase::DataTable()->GetDataTable<QVUIFormInfo>();
                          // The event names the asset, not the form id, so the id is looked up by
                          // path. Rows that share an asset would each be recorded. The user data
                          // is copied, so it can still be read after the form has closed.
                          for (const QVUIFormInfo* row : table->GetAllDataRows()) {
                              if (row->AssetPath() == args.uiForm->UIFormAssetName()) {
                                  opened_.emplace_back(row->Id(), args.userData);
                              }
                          }
                      }));

    // The procedures start after the subscriptions, so the forms and notifications of the first
    // menu entry are recorded as well.
    procedures_->AddProcedure(std::make_unique<ProcedureMenu>());
    procedures_->AddProcedure(std::make_unique<ProcedureMain>());
    procedures_->SetEntryProcedure<ProcedureMenu>();
    procedures_->Initialize();
    headless_.Frames(2);
}

std::optional<QVGameType> GameFrameFixture::AnUnbuiltGame() {
    for (const GameRegistryEntry& entry : GameRegistry::Entries()) {
        if (!GameRegistry::IsBuilt(entry.type)) return entry.type;
    }
    return std::nullopt;
}

// The handlers go first, since they capture this fixture, and the folder goes last. headless_ is
// the first member and so is destroyed after the others, which keeps it alive throughout this
// body.
GameFrameFixture::~GameFrameFixture() {
    for (int channel : {Constant::Notification::EID_PRO_MENU, Constant::Notification::EID_PRO_MAIN,
                        Constant::Notification::EID_PRO_GAME}) {
        QVNotification::RemoveNotification(channel, appfw::EventHandler(this, channel, {}));
    }
    if (GameEntryBase::Event() != nullptr) {
        GameEntryBase::Event()->Unsubscribe(appfw::OpenUIFormSuccessEventArgs::EventId,
                                            appfw::EventHandler(this, 99, {}));
    }
    procedures_->Shutdown();
    // Tweens are process-wide, so any still running would carry over into the next test.
    engine::Tweens::KillAll();
    SeatRoster::SetAutoplay(false);
    GameRegistry::Reset();
    GameRuningTimeData_Russian::ResetInstance();
    // Map and shop rows point into this fixture's tables, which go with it.
    MapMgr_Russian::Instance().ResetState();
    ShopManager_Russian::Instance().ResetState();
    PartyStateQuery::Uninstall();
    QVDictionaryData::ResetInstance();
    UIExtension::Init();
    GameEntryBase::Init();
    // Init keeps the cameras; the ones this fixture made go with it.
    GameEntryBase::SetMainCamera(nullptr);
    GameEntryBase::SetUICamera(nullptr);
    // The overload with an error code does not report a failed removal by throwing; an exception
    // leaving a destructor would end the test program.
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

// Switching the recording off keeps the notices already stored.
void GameFrameFixture::Record(int channel, const std::any& value, const std::string& message) {
    if (recordNotices_) notices_.push_back({channel, message, value});
}

std::vector<std::string> GameFrameFixture::Messages(int channel) const {
    std::vector<std::string> out;
    for (const Notice& n : notices_) {
        if (n.channel == channel) out.push_back(n.message);
    }
    return out;
}

// Null for an id without a table row as well as for a form that is not open. With several
// instances open, the last one listed is returned.
appfw::UIForm* GameFrameFixture::Form(int formId) const {
    const QVUIFormInfo* info = UIExtension::GetUIFormInfo(formId);
    if (info == nullptr) return nullptr;
    auto forms = ui_->GetUIForms(info->AssetPath());
    return forms.empty() ? nullptr : forms.back();
}

// Searched from the newest opening back. The pointer leads into opened_, so it must not be kept
// across frames: another form opening may move the entries.
const std::any* GameFrameFixture::OpenedWith(int formId) const {
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) {
        if (it->first == formId) return &it->second;
    }
    return nullptr;
}

// A typed result is tried first, then a bare PlayerId. A form opened with the int 2, say, matches
// neither and adds a failure.
PlayerId GameFrameFixture::EndWinner(int formId) const {
    const std::any* with = OpenedWith(formId);
    if (with == nullptr) {
        ADD_FAILURE() << "form " << formId << " never opened";
        return PlayerId::Player0;
    }
    if (const auto* result = std::any_cast<MatchResult>(with)) return result->Winner();
    if (const auto* single = std::any_cast<PlayerId>(with)) return *single;
    ADD_FAILURE() << "form " << formId << " opened without a single winner";
    return PlayerId::Player0;
}

// Counts from the fixture's start; ClearNotices does not reset it.
int GameFrameFixture::OpenCount(int formId) const {
    int count = 0;
    for (const auto& [id, data] : opened_) count += id == formId ? 1 : 0;
    return count;
}

// The condition is checked before each frame and once more after the last: with maxFrames 5, up to
// six checks and five frames. If it already holds, no frame is stepped.
bool GameFrameFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        headless_.Frame();
    }
    return condition();
}

bool GameFrameFixture::EnterGame(QVGameType type, QVPlayerType mode, bool start) {
    auto& state = GameRuningTimeData_Russian::Instance();
    auto it = state.GameInfoDic.find(static_cast<int>(type));
    // A type without a catalogue row sets a null game info and the start still goes ahead.
    state.SetCurrentGameInfo(it != state.GameInfoDic.end() ? it->second : nullptr);
    state.CurrentPlayerType = mode;
    // Pushed after the game info and mode are set, so whoever handles it finds them in the state.
    // The value is the enum itself, while the second push below sends the mode as an int.
    QVNotification::Push(this, Constant::Notification::EID_PRO_MENU, Constant::Notification::STARTGAME, type);
    if (!StepUntil([this] { return CurrentProcedure<ProcedureMain>() != nullptr; }, 5)) return false;
    // Without start the game stays in the main procedure and no countdown is opened.
    if (!start) return true;
    headless_.Seconds(0.5f);
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::STARTGAME,
                         static_cast<int>(mode));
    return StepUntil([this] { return IsOpen(static_cast<int>(UIFormId::CountDown)); }, 5);
}

bool GameFrameFixture::PlayCountdown() {
    // Gives up after 600 frames.
    return StepUntil([] { return GameRuningTimeData_Russian::Instance().IsInGame(); }, 60 * 10);
}

bool GameFrameFixture::SkipCountdown() {
    // Null unless the countdown is open, so this belongs after EnterGame with start on.
    auto* countdown = FormLogic<QVCountDown_Russian>(static_cast<int>(UIFormId::CountDown));
    if (countdown == nullptr) return false;
    // Calls the form's own end handler directly, so the match starts by the usual route without
    // the clip being played through.
    countdown->OnCDOver();
    return StepUntil([] { return GameRuningTimeData_Russian::Instance().IsInGame(); }, 3);
}

engine::Vector2 GameFrameFixture::ScreenOf(int formId, const std::string& path) const {
    appfw::UIForm* form = Form(formId);
    // (-1, -1) means that the form or the child was not found. TapChild tests x for it, so a child
    // lying left of the screen's edge counts as not found too.
    if (form == nullptr || form->Logic() == nullptr) return {-1, -1};
    engine::Transform* t = form->Logic()->transform().Find(path);
    if (t == nullptr) return {-1, -1};
    return engine::RectTransformUtility::WorldToScreenPoint(GameEntryBase::UICamera(), t->Position());
}

bool GameFrameFixture::ChooseInPause(int gameForm, const std::string& pauseButton, const std::string& choice) {
    constexpr int kPause = static_cast<int>(UIFormId::PauseForm);
    // The steps run in order and the first that fails ends the chain: tap the button, wait for the
    // pause form, tap the choice, wait for it to close, with up to 30 frames for each wait.
    if (!TapChild(gameForm, pauseButton) || !StepUntil([this] { return IsOpen(kPause); }, 30)) return false;
    return TapChild(kPause, choice) && StepUntil([this] { return !IsOpen(kPause); }, 30);
}

// True says that a tap was sent to the child's pixel, not that the child took it; a form lying on
// top may get it instead. Check the effect separately.
bool GameFrameFixture::TapChild(int formId, const std::string& path, int finger) {
    const engine::Vector2 pixel = ScreenOf(formId, path);
    if (pixel.x < 0) return false;
    headless_.Tap(pixel, finger);
    return true;
}

void GameFrameFixture::TapWorld(engine::Vector3 world, int finger) {
    // World points go through the main camera, while form children go through the UI camera in
    // ScreenOf.
    headless_.Tap(engine::RectTransformUtility::WorldToScreenPoint(mainCamera_, world), finger);
}

long long GameFrameFixture::CoinsPaid() const {
    // A difference in the balance, so coins spent meanwhile lower it: 50 earned and 20 spent give
    // 30.
    return GameRuningTimeData_Russian::Instance().PlayerData->Gold() - coinsAtStart_;
}

bool GameFrameFixture::LoadShop() {
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    if (tables == nullptr) return false;
    for (const char* table : {"ShopInfo", "SkinInfo"}) {
        DataTableExtension::LoadDataTable(*tables, table, AssetUtility::GetDataTableAsset(table, QVLoadType::Text));
    }
    // The tables are updated before the shop starts, so that it finds their rows.
    tables->Update(0.0f, 0.0f);
    ShopManager_Russian::Instance().Init();
    return !GameDataTables::Rows<QVShopInfo>().empty() && !GameDataTables::Rows<QVSkinInfo>().empty();
}

std::string GameFrameFixture::SavePng(const std::string& name) {
    auto backend = std::make_unique<engine::OffscreenBackend>();
    // Ownership moves to the render system on the next line, so this plain pointer is kept for
    // saving. The picture has to be saved before the headless backend is put back.
    engine::OffscreenBackend* offscreen = backend.get();
    engine::RenderSystem::Current().SetBackend(std::move(backend));
    // Drawing takes a real frame, so the game moves on by one with each picture.
    headless_.Frame();
    const fs::path png = OutputFolder() / (name + ".png");
    offscreen->SavePNG(png.string());
    engine::RenderSystem::Current().SetBackend(std::make_unique<engine::HeadlessBackend>());
    std::printf("frame written to %s\n", png.string().c_str());
    return png.string();
}

}  // namespace QV::Main::testing
