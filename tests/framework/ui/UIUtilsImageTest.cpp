// UIUtils' gray material, material and texture loads, web images, captures, particle sorting and measures,
// over the resource component of the toolkit's test assets and a loopback web server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "appfw/base/BaseComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/EngineAssetLoaders.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/platform/NetService.h"
#include "framework/ui/UIUtils.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using QV::UIUtils;

// Put in front of a path such as UI/Material/GrayImage.mat, this gives the full name under which
// the resource component lists, completes or fails a load.
const std::string kPrefix(appfw::ResourceComponent::kAssetPrefix);

// An empty behaviour, there so that a test has a component on which StartRoutine can run a capture
// routine.
class Host final : public engine::Behaviour {
    ENGINE_COMPONENT(Host)
public:
    Host() = default;
};

// UIUtils holds its gray material, atlases and request sender in static state, and GameEntryBase
// hands it the components, so nothing is passed between the fixture and UIUtils directly. SetUp
// and TearDown therefore clear that state on both sides of a test; without this, a material loaded
// by one test would turn the next one's load into a cache hit.
class UIUtilsImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIUtils::CleanCache();
        // The process id keeps test processes that run side by side out of each other's folder,
        // and the removal clears what an earlier process with the same id may have left.
        data = fs::temp_directory_path() / ("qv-uiutils-image-" + std::to_string(::getpid()));
        fs::remove_all(data);
        engine::Paths::SetPersistentDataPath(data.string());
        builtin = engine::GameObject::Create("Builtin");
        builtin->AddComponent<appfw::BaseComponent>();
        resources = builtin->AddComponent<appfw::ResourceComponent>();
        resources->SetAssetRoot(QV_TEST_DATA_DIR "/uitoolkit");
        // The tests here load materials and single textures besides atlases; the atlas tests in
        // UIUtilsTest do without this call.
        appfw::RegisterEngineAssetLoaders(*resources);
        QV::GameEntryBase::SetResource(resources);
    }
    void TearDown() override {
        UIUtils::CleanCache();
        // An empty function takes the sender out again. WithoutASenderTheRequestFailsLogged relies
        // on this, as it expects none to be installed whatever ran before it.
        UIUtils::SetNetRequestSender({});
        QV::NetService::Instance().Reset();
        // The path is reset before the folder goes, so that it does not name a deleted directory
        // afterwards.
        engine::Paths::SetPersistentDataPath("");
        fs::remove_all(data);
    }

    // The pointer returned is not the caller's to delete; a test that wants the image gone calls
    // GameObject::Destroy on its object.
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        engine::RectTransform::Of(*go);
        return go->AddComponent<engine::Image>();
    }
    // The web modules and the platform's plain-request sender.
    void StartWeb() {
        // Web tests call this before their first GetNetImage, since SetUp installs no sender. It
        // returns void because ASSERT_TRUE can only be used in a function that returns nothing.
        auto* events = builtin->AddComponent<appfw::EventComponent>();
        auto* web = builtin->AddComponent<appfw::WebRequestComponent>();
        QV::GameEntryBase::SetEvent(events);
        QV::GameEntryBase::SetWebRequest(web);
        QV::NetService::Instance().Reset();
        // UIUtils knows just this function, not NetService. The request is moved along, and the
        // service's result goes back to UIUtils unchanged.
        UIUtils::SetNetRequestSender([](std::shared_ptr<QV::CustomWebRequest> request) {
            return QV::NetService::Instance().CustomRequest(std::move(request));
        });
        ASSERT_TRUE(server.Start());
    }
    // A web answer comes over a real socket, so a fixed count such as Frames(3) would not fit.
    // Conditions given here should also turn true on failure, so that the wait ends with either
    // outcome.
    bool FramesUntil(const std::function<bool()>& done) { return h.FramesUntil(done); }
    // QVDebug's ordinary lines are written only in debug.
    void DebugLog() {
        platform.debug = true;
        QV::GameEntryBase::SetQVConfig(builtin->AddComponent<QV::QVConfigComponent>());
        QV::GameEntryBase::SetPlatformLink(&platform);
    }
    // Rebuilds the place where a capture is expected from the persistent data path set in SetUp:
    // the name "area" gives CacheImage/area.png below the test's own folder.
    fs::path CaptureFile(const std::string& name) const { return data / "CacheImage" / (name + ".png"); }

    // Members are built in this order and destroyed in reverse, so the headless engine exists
    // before the registry scope, the platform and the server, and outlives them.
    testsupport::Headless h;
    QV::testing::RegistryScope registry;
    QV::testing::FakePlatform platform;
    test::TestHttpServer server;
    fs::path data;
    engine::GameObject* builtin = nullptr;
    appfw::ResourceComponent* resources = nullptr;
};

// --- Gray material ---

TEST_F(UIUtilsImageTest, GrayMaterialLoadsOnceAndIsSharedAfterwards) {
    // Held loads stay pending until they are released, completed or failed by name, which lets the
    // test read what was asked for before anything arrives.
    resources->HoldLoads(true);
    engine::Image* first = MakeImage("first");
    UIUtils::SetGray(first, true, "UI");
    // The last argument of SetGray is the asset root: "UI" leads to UI/Material/GrayImage.mat
    // below the prefix.
    EXPECT_EQ(resources->PendingLoadNames(), std::vector<std::string>{kPrefix + "UI/Material/GrayImage.mat"});
    resources->HoldLoads(false);
    h.Frames(3);
    ASSERT_TRUE(UIUtils::GrayMaterial);
    EXPECT_EQ(UIUtils::GrayMaterial->Name(), "GrayImage");
    EXPECT_EQ(UIUtils::GrayMaterial->Shader(), engine::Material::kGray);
    EXPECT_EQ(first->GetMaterial(), UIUtils::GrayMaterial);

    // Loaded: every later image gets it at once.
    resources->HoldLoads(true);
    // With loads held again, a new request would stay in the pending list. The empty list below
    // thus proves that both calls were served from GrayMaterial, and no frame has to pass before
    // the second image has it.
    engine::Image* second = MakeImage("second");
    UIUtils::SetGray(second, true, "UI");
    UIUtils::SetGray(first, true, "UI");
    EXPECT_TRUE(resources->PendingLoadNames().empty());
    EXPECT_EQ(second->GetMaterial(), UIUtils::GrayMaterial);

    // Clearing gives back the default UI material. The repeated call checks that an image which is
    // no longer gray stays as it is.
    UIUtils::SetGray(first, false, "UI");
    EXPECT_EQ(first->GetMaterial(), engine::Graphic::DefaultUIMaterial());
    UIUtils::SetGray(first, false, "UI");
    EXPECT_EQ(first->GetMaterial(), engine::Graphic::DefaultUIMaterial());

    UIUtils::CleanCache();
    EXPECT_FALSE(UIUtils::GrayMaterial);
}

TEST_F(UIUtilsImageTest, AnImageAlreadyNamedGrayLoadsNothing) {
    resources->HoldLoads(true);
    engine::Image* img = MakeImage("img");
    // A different object that merely bears the name GrayImage, while UIUtils::GrayMaterial is
    // still empty after SetUp. That the image keeps it shows that the check goes by the material's
    // name and not by its identity.
    auto own = std::make_shared<engine::Material>("GrayImage", engine::Material::kGray);
    img->SetMaterial(own);
    UIUtils::SetGray(img, true, "UI");
    EXPECT_TRUE(resources->PendingLoadNames().empty());
    EXPECT_EQ(img->GetMaterial(), own);
}

TEST_F(UIUtilsImageTest, TheFirstFinishedLoadIsTheMaterialOfEveryWaitingImage) {
    resources->HoldLoads(true);
    engine::Image* a = MakeImage("a");
    engine::Image* b = MakeImage("b");
    // GrayMaterial is empty at both calls and the names differ, so neither request can use the
    // other's result and two loads start.
    UIUtils::ReplaceImageMaterial(a, "GrayImage", "UI");
    UIUtils::ReplaceImageMaterial(b, "GrayAlt", "UI");
    ASSERT_EQ(resources->PendingLoadNames().size(), 2u) << "two loads run at once";
    // The load asked for second is finished first. GrayAlt becomes the shared material, and the
    // later arrival of GrayImage must not replace it; image a therefore ends with GrayAlt although
    // it asked for GrayImage.
    ASSERT_TRUE(resources->CompletePendingLoad(kPrefix + "UI/Material/GrayAlt.mat"));
    h.Frames(2);
    ASSERT_TRUE(resources->CompletePendingLoad(kPrefix + "UI/Material/GrayImage.mat"));
    h.Frames(2);
    ASSERT_TRUE(UIUtils::GrayMaterial);
    EXPECT_EQ(UIUtils::GrayMaterial->Name(), "GrayAlt");
    EXPECT_EQ(a->GetMaterial(), UIUtils::GrayMaterial);
    EXPECT_EQ(b->GetMaterial(), UIUtils::GrayMaterial);
}

TEST_F(UIUtilsImageTest, TreeGrayReachesInactiveImagesAndClearsThemAll) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::Image* top = MakeImage("top", &root->transform());
    // The image sits two levels below the root and is inactive, so both a walk over direct
    // children and one that skips inactive objects would miss it.
    engine::Image* hidden = MakeImage("hidden", &top->transform());
    hidden->gameObject().SetActive(false);
    UIUtils::SetGray(root, true, "UI");
    h.Frames(3);
    ASSERT_TRUE(UIUtils::GrayMaterial);
    EXPECT_EQ(top->GetMaterial(), UIUtils::GrayMaterial);
    EXPECT_EQ(hidden->GetMaterial(), UIUtils::GrayMaterial);
    UIUtils::SetGray(root, false, "UI");
    EXPECT_EQ(top->GetMaterial(), engine::Graphic::DefaultUIMaterial());
    EXPECT_EQ(hidden->GetMaterial(), engine::Graphic::DefaultUIMaterial());
}

TEST_F(UIUtilsImageTest, FailedOrMissingGrayMaterialIsLoggedAndLeavesTheImage) {
    testsupport::LogCapture log;
    resources->HoldLoads(true);
    engine::Image* img = MakeImage("img");
    UIUtils::SetGray(img, true, "UI");
    // The text passed in here must come back inside the logged message, together with the material
    // name and the full path.
    ASSERT_TRUE(resources->FailPendingLoad(kPrefix + "UI/Material/GrayImage.mat", "disk on fire"));
    h.Frames(2);
    EXPECT_TRUE(log.ErrorContains("Can not load material 'GrayImage' from '" + kPrefix +
                                  "UI/Material/GrayImage.mat' with error message 'disk on fire'."));
    EXPECT_FALSE(UIUtils::GrayMaterial);
    EXPECT_EQ(img->GetMaterial(), engine::Graphic::DefaultUIMaterial());

    resources->HoldLoads(false);
    // The failed load left GrayMaterial empty, so this call loads again instead of reusing a
    // broken result. The expected message is matched up to the path, leaving the loader's own
    // wording open.
    UIUtils::SetGray(img, true, "Modules");  // no gray material under that root
    h.Frames(3);
    EXPECT_TRUE(log.ErrorContains("Can not load material 'GrayImage' from '" + kPrefix +
                                  "Modules/Material/GrayImage.mat'"));
    EXPECT_FALSE(UIUtils::GrayMaterial);

    // An image destroyed while its load runs: the material is still kept, the loss is logged.
    resources->HoldLoads(true);
    engine::Image* gone = MakeImage("gone");
    UIUtils::SetGray(gone, true, "UI");
    // The frame after Destroy lets the removal take effect before the load is completed, so the
    // finished load finds its image gone.
    engine::GameObject::Destroy(&gone->gameObject());
    h.Frame();
    ASSERT_TRUE(resources->CompletePendingLoad(kPrefix + "UI/Material/GrayImage.mat"));
    h.Frames(2);
    // Keeping the material spares later images a new load; the loss of the target shows up as an
    // error that carries the asset name.
    EXPECT_TRUE(UIUtils::GrayMaterial);
    EXPECT_TRUE(log.ErrorContains("error = " + kPrefix + "UI/Material/GrayImage.mat"));
}

// --- Materials and textures ---

TEST_F(UIUtilsImageTest, TexturesGoIntoTheNamedSlotsOfMaterialsAndRendererEntries) {
    auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::SpriteRenderer>();
    auto slot0 = std::make_shared<engine::Material>("slot0");
    auto slot1 = std::make_shared<engine::Material>("slot1");
    // Two entries, of which index 1 is the target: slot0 has to stay without a _MainTex, which
    // would betray a texture written to the wrong entry.
    renderer->SetSharedMaterials({slot0, slot1});
    auto loose = std::make_shared<engine::Material>("loose");
    // The pictures are told apart by size. The dot is 4 pixels wide and the glow 2, so the widths
    // checked below show which one landed in which property.
    UIUtils::ReplaceMaterialTexture(renderer, 1, "dot");
    UIUtils::ReplaceMaterialTexture(loose, "dot");
    UIUtils::ReplaceMaterialEmissionTexture(loose, "glow");
    h.Frames(3);
    ASSERT_TRUE(slot1->GetTexture("_MainTex"));
    EXPECT_EQ(slot1->GetTexture("_MainTex")->Width(), 4);
    EXPECT_FALSE(slot0->HasProperty("_MainTex"));
    ASSERT_TRUE(loose->GetTexture("_MainTex") && loose->GetTexture("_EmissionMap"));
    EXPECT_EQ(loose->GetTexture("_MainTex")->Width(), 4);
    EXPECT_EQ(loose->GetTexture("_EmissionMap")->Width(), 2);

    std::shared_ptr<engine::Texture2D> handed;
    // The callback runs in one of the following frames and writes to a local by reference, so that
    // local has to live until the frames are done.
    UIUtils::OutputTexture("glow", [&](std::shared_ptr<engine::Texture2D> t) { handed = std::move(t); });
    h.Frames(3);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Height(), 2);
}

TEST_F(UIUtilsImageTest, DirectTexturesSetTheEmissionOnlyWhenGiven) {
    auto main = std::make_shared<engine::Texture2D>(1, 1);
    auto glow = std::make_shared<engine::Texture2D>(2, 2);
    struct Case {
        std::shared_ptr<engine::Texture2D> emission;
        bool hasEmission;
    };
    // Every pass uses a fresh material, so an emission map set in the first case cannot be
    // mistaken for one in the second. A null emission must leave the property absent, not present
    // with an empty value.
    for (const Case& c : {Case{glow, true}, Case{nullptr, false}}) {
        engine::Material material;
        UIUtils::ReplaceMaterialEmissionTexture(&material, main, c.emission);
        EXPECT_EQ(material.GetTexture("_MainTex"), main);
        EXPECT_EQ(material.HasProperty("_EmissionMap"), c.hasEmission);
    }
}

TEST_F(UIUtilsImageTest, MaterialsAreHandedOverOrStoredInTheRendererEntry) {
    auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::SpriteRenderer>();
    auto slot0 = std::make_shared<engine::Material>("slot0");
    // The second entry starts out null. ReplaceMaterial must fill that entry in place, so the list
    // still has two materials afterwards and the first is the same object as before.
    renderer->SetSharedMaterials({slot0, nullptr});
    UIUtils::ReplaceMaterial(renderer, 1, "Shiny");
    std::shared_ptr<engine::Material> handed;
    std::shared_ptr<engine::Material> other;
    UIUtils::ReplaceMaterial("Shiny", [&](std::shared_ptr<engine::Material> m) { handed = std::move(m); });
    UIUtils::OutputMaterial("Effects/Spark", [&](std::shared_ptr<engine::Material> m) { other = std::move(m); }, true);
    UIUtils::OutputMaterial("Shiny", {}, false);  // no callback: nothing to hand over
    h.Frames(3);
    ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->SharedMaterials()[0], slot0);
    EXPECT_EQ(renderer->SharedMaterials()[1]->Name(), "Shiny");
    // The name alone could come from a blank material; the _Shine value shows that the properties
    // of the asset were read as well.
    EXPECT_FLOAT_EQ(renderer->SharedMaterials()[1]->GetFloat("_Shine"), 2.0f);
    ASSERT_TRUE(handed && other);
    EXPECT_EQ(handed->Name(), "Shiny");
    EXPECT_EQ(other->Shader(), engine::Material::kFlowLight);
}

TEST_F(UIUtilsImageTest, FailedLoadsAndBadEntriesAreLoggedWithTheAssetName) {
    testsupport::LogCapture log;
    auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::SpriteRenderer>();
    // A copy of the material list taken before the calls. Comparing it at the end shows that
    // neither out-of-range index changed an entry.
    auto before = renderer->SharedMaterials();
    auto loose = std::make_shared<engine::Material>("loose");
    // Five requests fail at different points: two assets do not exist, two indices lie outside the
    // renderer's list, and one callback throws. Missing assets are logged as "Can not load", while
    // a failure after the load is logged as "error =" with the asset name.
    UIUtils::ReplaceMaterialTexture(loose, "none");
    UIUtils::ReplaceMaterial("Nothing", [](std::shared_ptr<engine::Material>) { FAIL() << "not loaded"; });
    UIUtils::ReplaceMaterial(renderer, 3, "Shiny");
    UIUtils::ReplaceMaterialTexture(renderer, -1, "dot");
    // The exception must be caught where the callback is run. Its text and the texture's name are
    // both expected in the log, and the frames go on.
    UIUtils::OutputTexture("glow", [](std::shared_ptr<engine::Texture2D>) { throw std::runtime_error("boom"); });
    h.Frames(3);
    EXPECT_TRUE(log.ErrorContains("Can not load texture2D 'none' from '" + kPrefix + "Texture/none.png'"));
    EXPECT_TRUE(log.ErrorContains("Can not load material 'Nothing' from '" + kPrefix + "Material/Nothing.mat'"));
    EXPECT_TRUE(log.ErrorContains("error = " + kPrefix + "Material/Shiny.mat"));
    EXPECT_TRUE(log.ErrorContains("error = " + kPrefix + "Texture/dot.png"));
    EXPECT_TRUE(log.ErrorContains("error = " + kPrefix + "Texture/glow.png"));
    EXPECT_TRUE(log.ErrorContains("boom"));
    EXPECT_EQ(renderer->SharedMaterials(), before);
    EXPECT_FALSE(loose->HasProperty("_MainTex"));
}

// --- Web images ---

TEST_F(UIUtilsImageTest, EmptyUrlFailsAtOnceThenShowsTheFallbackWithoutARequest) {
    StartWeb();
    // The atlas is loaded beforehand so that the fallback sprite is at hand within the GetNetImage
    // call; the checks below pass without another frame.
    UIUtils::ReplaceAtlasByRootName("Common", {}, "Modules");
    h.Frames(3);
    ASSERT_TRUE(UIUtils::AtlasDict.count("Common"));

    engine::Image* img = MakeImage("img");
    // The fail callback notes whether the image already had a sprite when it ran. The single entry
    // "fail" proves three things: it ran once, it ran before the fallback was set, and the success
    // callback did not run.
    std::vector<std::string> order;
    UIUtils::GetNetImage(
        "", img, "Common", "ui_tanke_B", [&](std::shared_ptr<engine::Sprite>) { order.push_back("succeed"); },
        [&] { order.push_back(img->GetSprite() ? "fail after fallback" : "fail"); }, "Modules");
    EXPECT_EQ(order, std::vector<std::string>{"fail"});
    ASSERT_TRUE(img->GetSprite());
    EXPECT_EQ(img->GetSprite()->Name(), "ui_tanke_B");
    EXPECT_TRUE(img->Enabled());

    // Here the fallback is a single texture that still has to load. The failure is reported at
    // once, but the image stays hidden until the texture arrives; its width of 3 identifies
    // net_default.
    engine::Image* single = MakeImage("single");
    int failed = 0;
    UIUtils::GetNetImage("", single, "net_default", {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(single->Enabled());
    h.Frames(3);
    ASSERT_TRUE(single->GetSprite());
    EXPECT_EQ(single->GetSprite()->GetRect().width, 3.0f);
    EXPECT_TRUE(single->Enabled());

    // The plain form just fails; a missing image is fine.
    UIUtils::GetNetImage("", nullptr, {}, [&] { ++failed; });
    EXPECT_EQ(failed, 2);
    // Counted after three calls with an empty address: none of them reached the server.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(UIUtilsImageTest, AnsweredPictureBecomesASpriteWithThePivotAsked) {
    StartWeb();
    const auto bytes = engine::Files::ReadAllBytes(QV_TEST_DATA_DIR "/uitoolkit/Texture/dot.png");
    ASSERT_TRUE(bytes);
    const std::string body(bytes->begin(), bytes->end());
    // The handler is called later by the server, so it holds its own copy of the picture bytes.
    server.Get("/pic.png", [body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "image/png");
    });
    struct Case {
        bool centre;
        engine::Vector2 pivot;
    };
    // The last argument of GetNetImage picks the pivot: true gives the middle (0.5, 0.5), false
    // the corner (0, 0). The rectangle is 4 by 2 in both cases, the full size of the dot.
    for (const Case& c : {Case{true, {0.5f, 0.5f}}, Case{false, {0.0f, 0.0f}}}) {
        engine::Image* img = MakeImage("img");
        std::shared_ptr<engine::Sprite> got;
        int failed = 0;
        UIUtils::GetNetImage(
            server.BaseUrl() + "/pic.png", img, [&](std::shared_ptr<engine::Sprite> s) { got = std::move(s); },
            [&] { ++failed; }, c.centre);
        EXPECT_FALSE(img->Enabled()) << "hidden while the request runs";
        // The wait ends on success or failure, and the assertion after it tells which of the two
        // it was.
        ASSERT_TRUE(FramesUntil([&] { return got || failed; }));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Pivot(), c.pivot);
        EXPECT_EQ(got->GetRect(), engine::Rect(0.0f, 0.0f, 4.0f, 2.0f));
        EXPECT_EQ(img->GetSprite(), got);
        EXPECT_TRUE(img->Enabled());
    }
    EXPECT_EQ(server.RequestCount(), 2u) << "web images are not cached";
}

TEST_F(UIUtilsImageTest, FailedOrUnreadableAnswersFailThenFallBack) {
    StartWeb();
    server.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    testsupport::LogCapture log;
    // The first path has no handler, so the server answers with an error status. The second is
    // answered successfully, but with text that cannot be decoded as a picture. Both must count as
    // one failure and end in the fallback.
    for (const std::string path : {"/missing.png", "/text"}) {
        engine::Image* img = MakeImage("img");
        int failed = 0;
        UIUtils::GetNetImage(server.BaseUrl() + path, img, "net_default", {}, [&] { ++failed; });
        // Waits for the callback and the sprite together, because the fallback texture is loaded
        // after the failure has been reported.
        ASSERT_TRUE(FramesUntil([&] { return failed > 0 && img->GetSprite(); })) << path;
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(img->GetSprite()->GetRect().width, 3.0f) << "the fallback";
    }
    EXPECT_TRUE(log.ErrorContains("is not an image"));
}

TEST_F(UIUtilsImageTest, WithoutASenderTheRequestFailsLogged) {
    testsupport::LogCapture log;
    int failed = 0;
    // StartWeb was not called, so no sender is set. The failure is reported within the call,
    // before a frame runs, and a null image is accepted here too.
    UIUtils::GetNetImage("http://127.0.0.1:1/x.png", nullptr, {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.ErrorContains("no web request sender"));
}

// --- Captures ---

class UIUtilsCaptureTest : public UIUtilsImageTest {
protected:
    // The base SetUp comes first, since it sets the data path and the resources. The box is then
    // placed in the middle of a 1280 by 720 screen: its lower left corner is at 640 - 50 = 590 and
    // 360 - 25 = 335, the numbers used by the captures below.
    void SetUp() override {
        UIUtilsImageTest::SetUp();
        engine::Camera::CreateMain();
        canvas = uitest::MakeCanvas("Canvas", true);
        box = uitest::MakeImage("box", &canvas->transform(), {0.0f, 0.0f}, {100.0f, 50.0f});
        box->SetColor(engine::Color::red());
        // A frame has to be drawn before a capture can find the red box in the picture.
        h.Frame();
    }
    engine::Canvas* canvas = nullptr;
    engine::Image* box = nullptr;
};

TEST_F(UIUtilsCaptureTest, ScreenAreaIsTruncatedAndWrittenToTheCacheFolder) {
    DebugLog();
    testsupport::LogCapture log;
    // The area is exactly the box, with a width of 100.7 that must be cut to 100 and not rounded
    // to 101. Pixel (50, 25) is the middle of the capture, so it has to be red.
    auto shot = UIUtils::CaptureScreenShot(engine::Rect(590.0f, 335.0f, 100.7f, 50.0f), "area");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 100);
    EXPECT_EQ(shot->Height(), 50);
    EXPECT_EQ(shot->GetPixel(50, 25), engine::Color32(255, 0, 0, 255));
    const fs::path file = CaptureFile("area");
    ASSERT_TRUE(fs::is_regular_file(file));
    // Reading the file back shows that a complete picture was written, not just a file with the
    // right name.
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadFile(file.string()));
    EXPECT_EQ(back.Width(), 100);
    // Exactly one line is wanted, so the save is reported once and nothing else is logged along
    // with it.
    EXPECT_TRUE(log.lines.size() == 1 && log.lines[0].message.find("截屏了一张图片: " + file.string()) !=
                                             std::string::npos);

    // The false in this overload turns off writing; the texture is returned all the same.
    auto unsaved = UIUtils::CaptureScreenShot(engine::Rect(0.0f, 0.0f, 8.0f, 8.0f), false, "unsaved");
    EXPECT_EQ(unsaved->Width(), 8);
    EXPECT_FALSE(fs::exists(CaptureFile("unsaved")));
}

TEST_F(UIUtilsCaptureTest, CaptureNamesMayNotLeaveTheFolder) {
    testsupport::LogCapture log;
    // One name climbs out of the folder, one is absolute and one is empty. CaptureFilePath answers
    // each with an empty path, and nothing is written for them.
    for (const char* name : {"../escape", "/abs", ""}) {
        auto shot = UIUtils::CaptureScreenShot(engine::Rect(0.0f, 0.0f, 4.0f, 4.0f), name);
        EXPECT_EQ(shot->Width(), 4) << "the texture is still returned";
        EXPECT_EQ(UIUtils::CaptureFilePath(name), "") << name;
    }
    // This is where "../escape" would end up if it were simply joined to the CacheImage folder.
    EXPECT_FALSE(fs::exists(data / "escape.png"));
    EXPECT_TRUE(log.ErrorContains("Refused the capture name '../escape'"));
}

TEST_F(UIUtilsCaptureTest, CameraCaptureReadsWhatThatCameraDrew) {
    engine::Camera* main = engine::Camera::CreateMain();
    main->SetBackgroundColor(engine::Color::green());
    h.Frame();
    DebugLog();
    testsupport::LogCapture log;
    // The area near the corner is far from the red box in the middle, so it shows nothing but the
    // green background. Its width of 20.9 is cut to 20.
    auto shot = UIUtils::CaptureCamera(main, engine::Rect(10.0f, 10.0f, 20.9f, 20.0f), "photo");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 20);
    EXPECT_EQ(shot->GetPixel(5, 5), engine::Color32(0, 255, 0, 255));
    EXPECT_TRUE(fs::is_regular_file(CaptureFile("photo")));
    EXPECT_TRUE(log.lines.size() == 1 && log.lines[0].message.find("截屏了一张照片: " + CaptureFile("photo").string()) !=
                                             std::string::npos);
    // The camera must be left without a target texture, or it would go on drawing there instead of
    // on the screen.
    EXPECT_EQ(main->TargetTexture(), nullptr);

    EXPECT_EQ(UIUtils::CaptureCamera(nullptr, engine::Rect(0.0f, 0.0f, 4.0f, 4.0f), "none"), nullptr);
    EXPECT_FALSE(fs::exists(CaptureFile("none")));
}

TEST_F(UIUtilsCaptureTest, ElementRoutineCapturesAtTheEndOfTheFrameWhileTheElementLives) {
    // With a null camera the element's place is already in screen pixels, so the box yields the
    // same numbers as in SetUp.
    EXPECT_EQ(UIUtils::GetScreenCoordinates(box->GetRectTransform(), nullptr),
              engine::Rect(590.0f, 335.0f, 100.0f, 50.0f));
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    // The routine takes a handle, not a plain pointer, because the element may be destroyed before
    // the frame ends. Starting it writes nothing yet; the file appears after the next frame, under
    // the name screenShot, as none was given.
    host->StartRoutine(UIUtils::CaptureScreenShot(engine::Handle<engine::RectTransform>(box->GetRectTransform())));
    EXPECT_FALSE(fs::exists(CaptureFile("screenShot")));
    h.Frame();
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadFile(CaptureFile("screenShot").string()));
    EXPECT_EQ(back.Width(), 100);
    EXPECT_EQ(back.Height(), 50);
    EXPECT_EQ(back.GetPixel(50, 25), engine::Color32(255, 0, 0, 255));

    // Gone before the frame ends: nothing is captured.
    fs::remove(CaptureFile("screenShot"));
    // The handle is made while the box still exists. After the destroy it can be asked whether its
    // target is alive, which the plain box pointer cannot.
    const engine::Handle<engine::RectTransform> element(box->GetRectTransform());
    engine::GameObject::Destroy(&box->gameObject());
    h.Frame();
    host->StartRoutine(UIUtils::CaptureScreenShot(element));
    h.Frame();
    EXPECT_FALSE(fs::exists(CaptureFile("screenShot")));
}

TEST_F(UIUtilsCaptureTest, ScreenCoordinatesGoThroughTheWatchingCamera) {
    engine::Camera* ui = engine::Camera::CreateUI();
    ui->SetOrthographic(true);
    // The size is half the visible height: 2 * 3.6 = 7.2 units on 720 pixels. The element of 2 by
    // 1 units must therefore measure 200 by 100 pixels.
    ui->SetOrthographicSize(3.6f);  // 100 px per unit on a 720 px screen
    auto* world = uitest::MakeRect("world", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                   {2.0f, 1.0f});
    world->SetPosition({1.0f, 0.0f, 0.0f});
    const engine::Rect rect = UIUtils::GetScreenCoordinates(world, ui);
    const engine::Vector3 lowerLeft = ui->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(rect.x, lowerLeft.x, 1e-3f);
    EXPECT_NEAR(rect.y, lowerLeft.y, 1e-3f);
    EXPECT_NEAR(rect.width, 200.0f, 1e-2f);
    EXPECT_NEAR(rect.height, 100.0f, 1e-2f);
    // A null element gives an empty rectangle even when there is a camera.
    EXPECT_EQ(UIUtils::GetScreenCoordinates(nullptr, ui), engine::Rect());
}

// --- Sorting and measures ---

TEST_F(UIUtilsImageTest, ParticleOrderFollowsTheNearestCanvas) {
    // The canvas has order 7, and Inner has no canvas of its own, so a search from Inner must
    // climb to this one.
    engine::Canvas* outer = uitest::MakeCanvas("Outer", true, 7);
    engine::GameObject* inner = engine::GameObject::Create("Inner", &outer->transform());
    engine::RectTransform::Of(*inner);
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    auto* spark = effect->AddComponent<engine::ParticleSystem>();
    engine::GameObject* child = engine::GameObject::Create("Child", &effect->transform());
    auto* ember = child->AddComponent<engine::ParticleSystem>();
    child->SetActive(false);

    // This form takes the base order directly: 10 + 2 = 12.
    UIUtils::SetParticleOrder(effect, 10, 2);
    EXPECT_EQ(spark->SortingOrder(), 12);
    EXPECT_EQ(ember->SortingOrder(), 12) << "inactive ones included";

    // Given a transform, the base is the order of the nearest canvas above it: 7 + 3 = 10 here,
    // and 7 - 1 = 6 from the canvas's own transform below. The order is set afresh each time and
    // does not add up over the calls.
    UIUtils::SetParticleOrder(&inner->transform(), effect, 3);
    EXPECT_EQ(spark->SortingOrder(), 10);
    UIUtils::SetParticleOrder(&outer->transform(), effect, -1);
    EXPECT_EQ(ember->SortingOrder(), 6);

    testsupport::LogCapture log;
    // The effect stands outside every canvas, so there is no base order. The systems keep the 6
    // from the call before, and an error is logged.
    UIUtils::SetParticleOrder(&effect->transform(), effect, 1);
    EXPECT_EQ(spark->SortingOrder(), 6) << "no canvas: left as it was";
    EXPECT_TRUE(log.ErrorContains("no canvas"));
}

TEST_F(UIUtilsImageTest, TextWidthSumsTheAdvancesOfTheFirstLineWhenSplit) {
    auto* go = engine::GameObject::Create("Label");
    engine::RectTransform::Of(*go);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("Hi there");
    const float firstLine = UIUtils::GetTextWidth(text, false);
    float sum = 0.0f;
    // The text is plain ASCII, so one char is one character and the cast gives the right code
    // point.
    for (char c : std::string("Hi there")) sum += text->CharacterAdvance(static_cast<char32_t>(c));
    EXPECT_FLOAT_EQ(firstLine, sum);
    EXPECT_GT(firstLine, 0.0f);

    // The first line is the text measured before. With the split on, the width must equal that
    // earlier value; with it off, the second line counts too and makes it larger.
    text->SetText("Hi there\nand a much longer second line");
    EXPECT_FLOAT_EQ(UIUtils::GetTextWidth(text, true), firstLine);
    EXPECT_GT(UIUtils::GetTextWidth(text, false), firstLine);
    text->SetText("");
    EXPECT_EQ(UIUtils::GetTextWidth(text, true), 0.0f);
    EXPECT_EQ(UIUtils::GetTextWidth(nullptr, true), 0.0f);
}

TEST_F(UIUtilsImageTest, HeightScaleIsRelativeTo1920AndNeverBelowOne) {
    struct Case {
        int height;
        float scale;
    };
    // The scale is the height divided by 1920, with 1 as the lower limit: 2400 / 1920 = 1.25 and
    // 3840 / 1920 = 2, while 1280 / 1920 would be about 0.67 and is raised to 1.
    for (const Case& c : {Case{2400, 1.25f}, Case{1920, 1.0f}, Case{1280, 1.0f}, Case{3840, 2.0f}}) {
        engine::Screen::SetResolution(1080, c.height);
        EXPECT_FLOAT_EQ(UIUtils::GetHeightScale(), c.scale) << c.height;
    }
}

}  // namespace
