// The game harness: boot, frames, scripted touches, widget input and readers.
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "appfw/referencepool/ReferencePool.h"
#include "appfw/ui/UIComponent.h"
#include "appfw/ui/UIGroup.h"
#include "engine/animation/AnimationClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/DeviceInfo.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/GameBoot.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

namespace testsupport {

// Runs the game without a window under test control: a constructor resets process state, boots the
// framework, and from then on time moves only when a test asks for frames. Input methods queue
// events on the application's input, and a following Frame lets the game see them. Widget methods
// turn a path into a rect, the rect into a screen point, and that into the same touch events.
// Readers query the running systems, except notifications, which an observer collects as they are
// pushed.
GameHarness::GameHarness() : GameHarness(Options{}) {}

// The order matters: the reset sets its own seed, so the option's seed has to come after it. The
// observer is installed before Boot so that notifications pushed while booting are recorded too.
GameHarness::GameHarness(Options options) : options_(std::move(options)) {
    ResetProcessState();
    engine::Random::SetSeed(options_.seed);
    app_ = std::make_unique<engine::Application>();
    QV::QVNotification::SetObserver([this](int channel, std::string_view message, const std::any& value) {
        notifications_.push_back({channel, std::string(message), value});
    });
    root_ = QV::Main::GameBoot::Boot(options_.assetRoot);
    // EXPECT does not stop the constructor, so after a failed boot the harness still exists with a
    // null root.
    EXPECT_NE(root_, nullptr) << "the framework did not boot over " << options_.assetRoot;
    SetRendering(options_.render);
}

GameHarness::~GameHarness() {
    // The observer captures this harness, so it is removed before anything is torn down. Cached
    // forms hold logic pointers and user data, so they go before the application does. The reset
    // comes last to clear what destruction leaves behind in process-wide state.
    QV::QVNotification::SetObserver({});
    formCache_.clear();
    app_.reset();
    ResetProcessState();
}

// Runs both before a boot and after teardown, so a test neither inherits state from an earlier one
// nor passes its own on. New process-wide state that a test can change needs a line here or a
// ProcessReset entry.
void GameHarness::ResetProcessState() {
    engine::ProcessReset::RunAll();
    QV::GameEntryBase::Init();
    QV::GameEntryBase::SetQVConfig(nullptr);
    QV::GameEntryBase::SetUICamera(nullptr);
    QV::GameEntryBase::SetMainCamera(nullptr);
    QV::GameEntryBase::SetCanvasScaler(nullptr);
    QV::GameEntryBase::SetScriptRuntime(nullptr);
    QV::GameEntryBase::SetSpriteCacheHooks({});
    QV::UIExtension::Init();
    QV::UIExtension::SetPartyPhaseQuery({});
    QV::Main::PartyStateQuery::Uninstall();
    QV::Main::SeatRoster::SetAutoplay(false);
    QV::UIUtils::CleanCache();
    QV::QVDictionaryData::ResetInstance();
    QV::EntityExtensionBase::ResetSerialId();
    QV::QVTimeUtils::SetSources({}, {});
    appfw::ReferencePool::ClearAll();
    engine::AnimationClipLibrary::Clear();
    engine::DeviceInfo::ResetOverrides();
    engine::Layers::ResetNames();
    engine::PrefabLoader::ClearStyles();
    engine::PrefabLoader::SetPrefabSource(nullptr);
    engine::Random::ClearScripted();
    // Same value as the default of Options::seed. The constructor replaces it with the option's
    // seed right afterwards.
    engine::Random::SetSeed(12345);
    // The cosmetic stream is separate from the shared source, so SetSeed above is not relied on to
    // restart it; it is replaced whole.
    engine::Random::Cosmetic() = engine::RandomStream(engine::Random::kCosmeticSeed);
}

// Dereferences the registry slot unchecked, so it needs a successful boot. OpenForms tests the
// slot first for that reason.
appfw::UIComponent& GameHarness::UI() const {
    return *QV::GameEntryBase::UI();
}

// --- time ---

void GameHarness::Frame() {
    app_->Tick(kFrame);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GameHarness::Seconds(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f)));
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame, and one met by the final frame still counts.
bool GameHarness::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

bool GameHarness::FramesUntilServer(const std::function<bool()>& done) {
    // Steady clock, so changes to the system time cannot shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// --- touches ---

void GameHarness::Down(int finger, engine::Vector2 screen) {
    app_->GetInput().PushDown(finger, screen);
}
void GameHarness::Move(int finger, engine::Vector2 screen) {
    app_->GetInput().PushMove(finger, screen);
}
void GameHarness::Up(int finger, engine::Vector2 screen) {
    app_->GetInput().PushUp(finger, screen);
}

// The frame between down and up lets the game see the finger held before it is lifted.
void GameHarness::Tap(engine::Vector2 screen, int finger) {
    Down(finger, screen);
    Frame();
    Up(finger, screen);
    Frame();
}

engine::Vector2 GameHarness::WorldToScreen(engine::Vector3 world, const engine::Camera* camera) const {
    if (camera == nullptr) camera = engine::Camera::Main();
    EXPECT_NE(camera, nullptr) << "no main camera for a world touch";
    // The failure is already reported; returning the world x and y lets the test run on without a
    // null dereference.
    if (camera == nullptr) return {world.x, world.y};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void GameHarness::DownWorld(int finger, engine::Vector3 world) {
    Down(finger, WorldToScreen(world));
}
void GameHarness::MoveWorld(int finger, engine::Vector3 world) {
    Move(finger, WorldToScreen(world));
}
void GameHarness::UpWorld(int finger, engine::Vector3 world) {
    Up(finger, WorldToScreen(world));
}

// --- keys and text ---

void GameHarness::Key(int key) {
    app_->GetInput().PushKeyDown(key);
    Frame();
    app_->GetInput().PushKeyUp(key);
    Frame();
}

void GameHarness::Type(std::string_view utf8) {
    app_->GetInput().PushText(utf8);
    Frame();
}

// --- widgets ---

engine::RectTransform* GameHarness::FindRect(std::string_view path) const {
    engine::Transform* found = nullptr;
    const size_t slash = path.find('/');
    // With no slash, substr takes the whole path and the form's own transform is meant.
    // "TestForm/Panel/Ok" looks for "Panel/Ok" under the open form TestForm. An open form wins
    // over a scene object of the same name.
    if (const OpenForm* form = FindForm(path.substr(0, slash)); form && form->logic) {
        engine::Transform& top = form->logic->transform();
        found = slash == std::string_view::npos ? &top : top.Find(path.substr(slash + 1));
    }
    if (found == nullptr) {
        // Also reached when the form is open but has no such child.
        if (engine::GameObject* object = engine::GameObject::Find(path)) found = &object->transform();
    }
    auto* rect = found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
    EXPECT_NE(rect, nullptr) << "no widget with a rect at '" << path << "'";
    return rect;
}

engine::Vector2 GameHarness::ScreenCentre(const engine::RectTransform& rect) const {
    const std::array<engine::Vector3, 4> corners = rect.GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even of a rotated
    // rect: (100, 50) and (300, 150) give (200, 100).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera =
        canvas ? const_cast<engine::Canvas*>(canvas)->RootCanvas().EventCamera() : nullptr;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

void GameHarness::Press(std::string_view path, int finger) {
    if (engine::RectTransform* rect = FindRect(path)) Down(finger, ScreenCentre(*rect));
}

void GameHarness::Hold(std::string_view path, int frames, int finger) {
    Press(path, finger);
    Frames(frames);
}

// Looks the widget up again, so if it moved since Press the finger lifts at its new centre. If it
// is gone, no up event is sent.
void GameHarness::Release(std::string_view path, int finger) {
    if (engine::RectTransform* rect = FindRect(path)) Up(finger, ScreenCentre(*rect));
}

void GameHarness::Click(std::string_view path, int finger) {
    Press(path, finger);
    Frame();
    Release(path, finger);
    Frame();
}

void GameHarness::Drag(std::string_view path, engine::Vector2 offset, int frames, int finger) {
    engine::RectTransform* rect = FindRect(path);
    if (rect == nullptr) return;
    // Taken once, so a widget that follows the finger does not bend the path.
    const engine::Vector2 start = ScreenCentre(*rect);
    Down(finger, start);
    Frame();
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        // An offset of (100, 0) over 10 frames moves to 10, 20 and so on up to exactly 100 pixels
        // from the start. With the press and release frames, that drag takes 12 frames.
        Move(finger, start + offset * (static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    Up(finger, start + offset);
    Frame();
}

// --- readers ---

std::vector<OpenForm> GameHarness::OpenForms() const {
    std::vector<OpenForm> forms;
    if (QV::GameEntryBase::UI() == nullptr) return forms;
    for (appfw::UIForm* form : UI().GetAllLoadedUIForms()) {
        if (!form->IsOpen()) continue;
        forms.push_back({form->SerialId(), form->UIFormAssetName(),
                         form->GetUIGroup() ? form->GetUIGroup()->Name() : std::string(), form->Logic(),
                         form->UserData()});
    }
    return forms;
}

// Matches the file name without folder or extension, and the first match wins. The result points
// into formCache_, which each call refills, so it is valid only until the next FindForm or any
// widget method that takes a path.
const OpenForm* GameHarness::FindForm(std::string_view assetFileName) const {
    formCache_ = OpenForms();
    for (const OpenForm& form : formCache_) {
        if (std::filesystem::path(form.assetName).stem().string() == assetFileName) return &form;
    }
    return nullptr;
}

// Empty when the audio system has no recording backend. A clip started twice is listed twice.
std::vector<std::string> GameHarness::SoundsPlayed() const {
    std::vector<std::string> clips;
    if (engine::RecordingAudioBackend* record = AudioRecord()) {
        for (const engine::AudioRecord& r : record->Records(engine::AudioEvent::Start))
            clips.push_back(r.clip);
    }
    return clips;
}

engine::RecordingAudioBackend* GameHarness::AudioRecord() const {
    return app_->GetSystem<engine::AudioSystem>().Recording();
}

const engine::DrawList& GameHarness::Draws() const {
    return app_->GetSystem<engine::RenderSystem>().CurrentDrawList();
}

void GameHarness::SetRendering(bool on) {
    app_->GetSystem<engine::RenderSystem>().SetDrawing(on);
}

}  // namespace testsupport
