// The award overlay drawn off-screen mid-flight: coins on their way to the counter, saved as PNG.
#include "game/core/award/QVAwardFlyingForm_Russian.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPrefabTypes.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/DataTableExtension.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UILocalization.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/support/Headless.h"

namespace QV::Main {
namespace {

// The engine is booted headless with an off-screen render backend, the award form is opened
// through the UI component, a coin flight is started and the clock is stopped partway, so the
// saved frame shows coins in the air. The UI helpers, the component registry, the fly manager and
// the running-time data are reached through statics, which is why they are set up before use and
// put back at the end.
TEST(AwardOverlayRender, CoinsFlyToTheCounter) {
    testsupport::Headless h;
    engine::RegisterUiPrefabTypes();
    QV::RegisterUILocalizationPrefabType();
    AwardFlyAniManager_Russian::RegisterForm();
    UIExtension::Init();
    GameEntryBase::Init();
    auto backend = std::make_unique<engine::OffscreenBackend>();
    // The raw pointer is taken before the move: the render system owns the backend afterwards, and
    // SavePNG still needs to reach it.
    engine::OffscreenBackend* offscreen = backend.get();
    engine::RenderSystem::Current().SetBackend(std::move(backend));
    engine::GameObject* root = h.BootFramework();
    ASSERT_NE(root, nullptr);
    auto* ui = root->transform().Find("UI")->gameObject().GetComponent<appfw::UIComponent>();
    auto* tables = root->GetComponent<appfw::DataTableComponent>();
    GameEntryBase::SetEvent(root->GetComponent<appfw::EventComponent>());
    GameEntryBase::SetResource(root->GetComponent<appfw::ResourceComponent>());
    GameEntryBase::SetDataTable(tables);
    GameEntryBase::SetLocalization(root->GetComponent<appfw::LocalizationComponent>());
    GameEntryBase::SetUI(ui);
    ASSERT_TRUE(ui->AddUIGroup("Second", 2, UGuiGroupHelper::Factory()));
    ui->GetUIGroup("Second")->Object()->GetComponent<engine::Canvas>()->SetWorldCamera(engine::Camera::CreateUI());
    // Row classes are registered before the load, so the parser knows which type to build. The
    // frames that follow let the table read run before a form is opened by its id.
    GameDataTables::RegisterRowClasses(*tables);
    DataTableExtension::LoadDataTable(*tables, "UIFormInfo", AssetUtility::GetDataTableAsset("UIFormInfo", QVLoadType::Text));
    h.Frames(2);
    GameRuningTimeData_Russian::ResetInstance();
    ASSERT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::AwardFlyingForm).has_value());
    h.Frames(3);
    QVAwardFlyingForm_Russian* form = AwardFlyAniManager_Russian::Form();
    ASSERT_NE(form, nullptr);
    AwardFlyAniManager_Russian::CoinFly({-3.0f, -1.5f}, 50, {}, true);
    // 0.55 s falls inside the flight, so some coins are still in use when the frame is saved.
    h.Seconds(0.55f);
    EXPECT_GT(form->CoinsInUse(), 0);
    std::error_code ec;
    // The error_code overload does not throw; without a readable /proc/self/exe the picture goes
    // to the temp directory instead of next to the test binary.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path png = (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) /
                                      "AwardOverlay_CoinFly.png";
    ASSERT_TRUE(offscreen->SavePNG(png.string()));
    std::printf("award overlay frame written to %s\n", png.string().c_str());
    AwardFlyAniManager_Russian::SetForm(nullptr);
    UIExtension::Init();
    GameEntryBase::Init();
    GameRuningTimeData_Russian::ResetInstance();
}

}  // namespace
}  // namespace QV::Main
