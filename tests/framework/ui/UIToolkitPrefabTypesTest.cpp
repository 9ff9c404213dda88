// Toolkit components placed through prefab files: every name registered by the one call, a showcase form
// opened through the framework with its links found in the copy, the list and pager readers' fields, and
// bad values reported with file and object path.
#include "framework/ui/UIToolkitPrefabTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/Flip.h"
#include "framework/ui/GraphicRect.h"
#include "framework/ui/PageView.h"
#include "framework/ui/QVCardView.h"
#include "framework/ui/QVPageView.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/RecyclingGridList.h"
#include "framework/ui/ScrollList.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "framework/ui/UIDepth.h"
#include "framework/ui/UIExtension.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;

// Drives the toolkit's prefab readers from registration to live components. One group of tests
// boots the framework, opens a form by its table id and inspects the resulting object tree; the
// other builds small prefabs from JSON strings, loads them and instantiates them. Registration has
// to come before any load, because prefab text refers to components by name. Bad values surface at
// load, whereas links to other objects are resolved in the instantiated copy and fail only there.
// This empty form class gives the opened form a logic type that the test can recognise.
class ShowcaseForm final : public QV::UGuiForm {
    ENGINE_COMPONENT(ShowcaseForm)
};

// Returns null when the path finds nothing, so a result may be used directly only where the object
// is known to exist. The path is relative to root and separates levels with slashes, as in
// "List/Viewport/Content/Item".
GameObject* Child(GameObject& root, std::string_view path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

TEST(UIToolkitPrefabTypesTest, EveryToolkitNameIsKnownAndCallingAgainIsHarmless) {
    testsupport::Headless h;
    QV::RegisterUIToolkitPrefabTypes();
    // The second call must leave the registry usable, since the fixtures below also register in
    // every SetUp within the same process.
    QV::RegisterUIToolkitPrefabTypes();
    for (const char* name : {"UILocalization",
                             "UIOrientation",
                             "GraphicRect",
                             "RectHollowGraphicRect",
                             "CircleHollowGraphicRect",
                             "UIPolygonButton",
                             "UIAlphaButton",
                             "GraphicRaycastGuide",
                             "InputFieldReactive",
                             "UVChainLightning",
                             "UIDepth",
                             "CustomEventHandler",
                             "Flip",
                             "LinkImageText",
                             "ScreenShot",
                             "SetFlowTexMaterial",
                             "ShaderHelper",
                             "TextOutline",
                             "ScrollList",
                             "UIVertical",
                             "UIHorizontal",
                             "PageView",
                             "QVPageView",
                             "QVCardView",
                             "Text",
                             "ScrollRect"}) {
        // EXPECT lets the loop go on after a miss, so one run reports every unknown name.
        EXPECT_TRUE(engine::ComponentRegistry::Has(name)) << name;
    }
}

// Boots the framework from the test data and prepares what opening form 10001 needs: the services,
// a group and a table row. A failed ASSERT in SetUp makes the test body be skipped, but TearDown
// still runs.
class ShowcaseFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        QV::RegisterUIToolkitPrefabTypes();
        // The logic class is registered under its name before the form is opened, so that the name
        // can be turned into a ShowcaseForm.
        engine::LogicRegistry::Register<ShowcaseForm>("qv.test.ToolkitShowcase");
        QV::UIExtension::Init();
        GameObject* root = h.BootFramework(QV_TEST_DATA_DIR "/uitoolkit");
        ASSERT_NE(root, nullptr);
        // The UIComponent sits on the child named "UI", while the other components fetched here
        // are on the root itself.
        ui = root->transform().Find("UI")->gameObject().GetComponent<appfw::UIComponent>();
        auto* tables = root->GetComponent<appfw::DataTableComponent>();
        ASSERT_TRUE(ui && tables);
        // GameEntryBase is given the components of this boot, so toolkit code that asks it for a
        // service gets the ones this test inspects.
        QV::GameEntryBase::SetEvent(root->GetComponent<appfw::EventComponent>());
        QV::GameEntryBase::SetResource(root->GetComponent<appfw::ResourceComponent>());
        QV::GameEntryBase::SetDataTable(tables);
        QV::GameEntryBase::SetLocalization(root->GetComponent<appfw::LocalizationComponent>());
        QV::GameEntryBase::SetUI(ui);
        // The name has to match the "Second" cell of the row below.
        ASSERT_TRUE(ui->AddUIGroup("Second", 2, QV::UGuiGroupHelper::Factory()));
        auto* table = tables->CreateDataTable<QV::Main::QVUIFormInfo>();
        // The cells are split by tabs and the leading tab makes the first one empty, so 10001 is
        // the second cell, "ToolkitShowcase" the sixth and "Second" the seventh. Dropping a tab
        // would shift every later cell.
        ASSERT_TRUE(table->AddDataRow("\t10001\t\tUI\t\tToolkitShowcase\tSecond\tfalse\tfalse", {}));
    }
    // UIExtension is used through static calls rather than an object the fixture owns, so Init is
    // called on both sides of each test. TearDown runs before the members are destroyed, so h and
    // registry still exist here.
    void TearDown() override { QV::UIExtension::Init(); }

    testsupport::Headless h;
    QV::testing::RegistryScope registry;
    appfw::UIComponent* ui = nullptr;
};

TEST_F(ShowcaseFormTest, OpensWithEveryFieldReadAndLinksFoundInTheCopy) {
    qvtest::LogCapture log;
    const auto serial = QV::UIExtension::OpenUIForm(*ui, 10001);
    ASSERT_TRUE(serial);
    // The form is looked up only after these frames; the serial returned above identifies the
    // request, not a finished form.
    h.Frames(3);
    appfw::UIForm* opened = ui->GetUIForm(*serial);
    ASSERT_NE(opened, nullptr);
    // The cast succeeds only if the form's logic was created as the class registered in SetUp.
    auto* form = dynamic_cast<ShowcaseForm*>(opened->Logic());
    ASSERT_NE(form, nullptr);
    GameObject& go = form->gameObject();
    // Links are resolved by now, so a link that found nothing would show up here as an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    auto* list = Child(go, "List")->GetComponent<QV::ScrollList>();
    ASSERT_NE(list, nullptr);
    // Many expected values differ on purpose from the defaults checked in ReaderTest, for example
    // Horizontal against Vertical, or smooting 6.5 against 4. A reader that ignored its key would
    // therefore fail here.
    EXPECT_EQ(list->arrangement, QV::ScrollList::Arrangement::Horizontal);
    EXPECT_EQ(list->horizontalAlign, QV::ScrollList::HorizontalAlign::Middle);
    EXPECT_EQ(list->verticalAlign, QV::ScrollList::VerticalAlign::Bottom);
    EXPECT_EQ(list->AddContentY, 10);
    EXPECT_FLOAT_EQ(list->rowSpace, 4.0f);
    EXPECT_FLOAT_EQ(list->columuSpace, 6.0f);
    EXPECT_FLOAT_EQ(list->marginRight, 4.0f);
    EXPECT_FALSE(list->IsAutoLayout());
    EXPECT_TRUE(list->ForceRender() && list->HorizontalCenter() && list->IsSort());
    EXPECT_EQ(list->MaxPerLine(), 2);
    // The item is the copy's own child, measured when the list started.
    EXPECT_EQ(list->Item(), Child(go, "List/Viewport/Content/Item"));
    EXPECT_FLOAT_EQ(list->ItemSize().y, 50.0f);

    auto* pager = Child(go, "Pager")->GetComponent<QV::PageView>();
    ASSERT_NE(pager, nullptr);
    EXPECT_FLOAT_EQ(pager->smooting, 6.5f);
    EXPECT_FLOAT_EQ(pager->sensitivity, 0.25f);

    GameObject* ringObject = Child(go, "Ring");
    auto* ring = ringObject->GetComponent<QV::QVPageView>();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->m_PivotX, 0.4f);
    EXPECT_FALSE(ring->m_DisableDrag);
    EXPECT_EQ(ringObject->GetComponent<engine::EventTrigger>(), nullptr);
    ASSERT_EQ(ring->m_Items.size(), 3u);
    // Comparing addresses rather than names shows that the link leads into this copy, as another
    // instance would have a child "B" too.
    EXPECT_EQ(&ring->m_Items[1].Get()->gameObject(), Child(go, "Ring/B"));

    GameObject* cardsObject = Child(go, "Cards");
    auto* cards = cardsObject->GetComponent<QV::QVCardView>();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->offset, engine::Vector2(120.0f, 5.0f));
    EXPECT_FLOAT_EQ(cards->mMoveSpeed, 0.02f);
    EXPECT_TRUE(cards->IfLoop && cards->m_IsScale && cards->m_AutoChangeTop && cards->m_UseCurve);
    EXPECT_FALSE(cards->m_ChangeAlpha || cards->m_ChangeColor);
    EXPECT_FLOAT_EQ(cards->m_ReduceScale, 0.1f);
    ASSERT_EQ(cards->ScaleCurve.length(), 2);
    // Index 1 is the second and last key, as the length check above guarantees.
    EXPECT_FLOAT_EQ(cards->ScaleCurve.keys()[1].inTangent, -0.25f);
    EXPECT_FLOAT_EQ(cards->PosCurve.Evaluate(1.0f), 100.0f);
    GameObject* cardTemplate = Child(go, "Cards/Card");
    EXPECT_EQ(cards->templateObject.Get(), cardTemplate);
    // The template only serves as a source for spawned cards, so it stays inactive itself.
    EXPECT_FALSE(cardTemplate->ActiveSelf());
    // The view starts empty; a spawned card comes from the copy's template with a page beside the copy's page
    // template.
    EXPECT_TRUE(cards->Cards().empty());
    cards->Spawn("First");
    ASSERT_EQ(cards->Cards().size(), 1u);
    // The new card goes under the view itself, while its page goes under the separate "Pages"
    // object.
    EXPECT_EQ(cards->Cards()[0].root.Get()->transform().Parent(), &cardsObject->transform());
    ASSERT_NE(cards->Cards()[0].page.Get(), nullptr);
    EXPECT_EQ(cards->Cards()[0].page.Get()->transform().Parent(), &Child(go, "Pages")->transform());

    auto* grid = Child(go, "Grid")->GetComponent<QV::UIVertical>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->itemWidth, 90);
    EXPECT_EQ(grid->itemHeight, 40);
    EXPECT_EQ(grid->columnCount, 3);
    EXPECT_EQ(grid->rowCount, 5);
    EXPECT_EQ(grid->offsetX, 2);
    EXPECT_EQ(grid->offsetY, 3);
    auto* strip = Child(go, "Strip")->GetComponent<QV::UIHorizontal>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->itemWidth, 60);
    EXPECT_EQ(strip->rowCount, 2);
    EXPECT_EQ(strip->itemHeight, 0);

    GameObject* mask = Child(go, "Mask");
    EXPECT_EQ(mask->GetComponent<QV::UIDepth>()->order, 7);
    // The hollow area is a link to the child's RectTransform, so it is compared by pointer.
    EXPECT_EQ(mask->GetComponent<QV::RectHollowGraphicRect>()->Hollow(),
              Child(go, "Mask/Hole")->GetComponent<engine::RectTransform>());
    EXPECT_EQ(Child(go, "Mirror")->GetComponent<QV::Flip>()->FlipType(), QV::Flip::EFlipType::Vertical);
}

// One object carrying a component with the given properties, under a root named "Root".
std::string OneComponent(const std::string& component, const std::string& children = "[]") {
    // Both arguments are pasted in as raw JSON. The component text lands between the array
    // brackets, so it may hold several objects separated by commas, as the link test does with
    // four. The children text must be a complete array and becomes the children of Host, which
    // makes Host's path "Root/Host" in error messages.
    return R"({"name": "Root", "rect": {}, "children": [{"name": "Host", "rect": {}, "components": [)" +
           component + R"(], "children": )" + children + "}]}";
}

// Needs no booted framework: registered types and a headless engine are enough to load and
// instantiate prefab text.
class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override { QV::RegisterUIToolkitPrefabTypes(); }
    testsupport::Headless h;
};

// The name labels failures through SCOPED_TRACE, the component is the JSON given to OneComponent,
// and check receives the Host object of the instantiated copy.
struct ReaderCase {
    const char* name;
    std::string component;
    std::function<void(GameObject& host)> check;
};

TEST_F(ReaderTest, ReadersSetTheirFieldsAndKeepDefaultsForMissingKeys) {
    const ReaderCase cases[] = {
        {"enum by number", R"({"type": "ScrollList", "arrangement": 0, "horizontalAlign": 2})",
         [](GameObject& g) {
             auto* s = g.GetComponent<QV::ScrollList>();
             // Enums are accepted as numbers as well as names: 0 gives Horizontal and 2 gives
             // Right. The absent verticalAlign stays at Top.
             EXPECT_EQ(s->arrangement, QV::ScrollList::Arrangement::Horizontal);
             EXPECT_EQ(s->horizontalAlign, QV::ScrollList::HorizontalAlign::Right);
             EXPECT_EQ(s->verticalAlign, QV::ScrollList::VerticalAlign::Top);
         }},
        {"list defaults", R"({"type": "ScrollList"})",
         [](GameObject& g) {
             auto* s = g.GetComponent<QV::ScrollList>();
             EXPECT_EQ(s->arrangement, QV::ScrollList::Arrangement::Vertical);
             EXPECT_TRUE(s->IsAutoLayout());
             EXPECT_FALSE(s->ForceRender());
             EXPECT_EQ(s->MaxPerLine(), 0);
             EXPECT_EQ(s->Item(), nullptr);
         }},
        {"pager defaults", R"({"type": "PageView"})",
         [](GameObject& g) {
             auto* v = g.GetComponent<QV::PageView>();
             EXPECT_FLOAT_EQ(v->smooting, 4.0f);
             EXPECT_FLOAT_EQ(v->sensitivity, 0.0f);
         }},
        {"ring defaults", R"({"type": "QVPageView"})",
         [](GameObject& g) {
             auto* v = g.GetComponent<QV::QVPageView>();
             EXPECT_FLOAT_EQ(v->m_PivotX, 0.5f);
             EXPECT_TRUE(v->m_DisableDrag);
             EXPECT_TRUE(v->m_Items.empty());
         }},
        {"card defaults keep their curves", R"({"type": "QVCardView", "m_IsScale": true})",
         [](GameObject& g) {
             auto* c = g.GetComponent<QV::QVCardView>();
             EXPECT_TRUE(c->m_IsScale);
             EXPECT_EQ(c->offset, engine::Vector2(100.0f, 0.0f));
             EXPECT_FLOAT_EQ(c->mMoveSpeed, 0.01f);
             EXPECT_TRUE(c->m_ChangeAlpha);
             // Setting m_IsScale does not fill in a curve: with no ScaleCurve key it has no
             // points.
             EXPECT_EQ(c->ScaleCurve.length(), 0);
             EXPECT_EQ(c->templateObject.Get(), nullptr);
         }},
        {"horizontal list", R"({"type": "UIHorizontal", "columnCount": 4, "offsetY": 9})",
         [](GameObject& g) {
             auto* l = g.GetComponent<QV::UIHorizontal>();
             EXPECT_EQ(l->columnCount, 4);
             EXPECT_EQ(l->offsetY, 9);
             // Only the two given keys change their fields; itemWidth was not given and keeps 0.
             EXPECT_EQ(l->itemWidth, 0);
         }},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PrefabErrors errors;
        auto prefab = engine::PrefabLoader::Load(OneComponent(c.component), "Case.prefab", &errors);
        // A failed load ends the whole test here, so later cases do not run; the collected errors
        // are printed to explain why.
        ASSERT_NE(prefab, nullptr) << errors.Text();
        GameObject* copy = prefab->Instantiate();
        ASSERT_NE(copy, nullptr);
        // No frame has run yet, so the checks see the fields as the readers left them.
        c.check(*Child(*copy, "Host"));
        // Removes the copy so that the next case does not share the scene with it.
        GameObject::Destroy(copy);
    }
}

TEST_F(ReaderTest, BadValuesFailTheLoadNamingFileAndPath) {
    // Each fragment is only the part of the message that matters. Some cases pin the reason, such
    // as "below 0" for -2, and others just the key, leaving the wording free. A misspelled key
    // inside a curve is reported with its index, as in "PosCurve[0].valu".
    const struct {
        const char* component;
        const char* fragment;
    } cases[] = {
        {R"({"type": "ScrollList", "arrangement": "Diagonal"})", "arrangement: unknown value"},
        {R"({"type": "ScrollList", "verticalAlign": 3})", "verticalAlign: out of range"},
        {R"({"type": "ScrollList", "horizontalAlign": -1})", "horizontalAlign: out of range"},
        {R"({"type": "ScrollList", "arrangement": true})", "arrangement"},
        {R"({"type": "ScrollList", "maxPerLine": -2})", "maxPerLine: below 0"},
        {R"({"type": "QVCardView", "ScaleCurve": 3})", "ScaleCurve"},
        {R"({"type": "QVCardView", "PosCurve": [{"time": 0, "valu": 1}]})", "PosCurve[0].valu"},
        {R"({"type": "QVPageView", "m_Items": "A"})", "m_Items"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // A new capture and a new error list per case keep one case's message from satisfying the
        // next.
        qvtest::LogCapture log;
        engine::PrefabErrors errors;
        // One bad value makes the whole load return null, and the problem must reach both the
        // error list and the log.
        EXPECT_EQ(engine::PrefabLoader::Load(OneComponent(c.component), "Bad.prefab", &errors), nullptr);
        EXPECT_TRUE(errors.Contains(c.fragment)) << errors.Text();
        EXPECT_TRUE(log.HasError(c.fragment));
    }
    // Loads one bad value again to pin the full message layout: file, object path, component and
    // field, reason, then the offending value in quotes.
    engine::PrefabErrors errors;
    engine::PrefabLoader::Load(OneComponent(R"({"type": "ScrollList", "arrangement": "Diagonal"})"),
                               "Bad.prefab", &errors);
    EXPECT_TRUE(errors.Contains("Bad.prefab: Root/Host: ScrollList.arrangement: unknown value \"Diagonal\""))
        << errors.Text();
}

// Unlike a bad value, a link to a missing object does not fail the load. The prefab loads, and
// each broken link is reported when a copy is made or first run.
TEST_F(ReaderTest, ALinkThatFindsNothingInTheCopyIsLoggedAndLeftEmpty) {
    const std::string text = OneComponent(
        R"({"type": "ScrollRect", "content": "Content"}, {"type": "ScrollList", "item": "Content/Nope"},
           {"type": "QVPageView", "m_Items": ["Content", "Gone"]},
           {"type": "QVCardView", "templateObject": "Missing"})",
        R"([{"name": "Content", "rect": {}}])");
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(text, "Links.prefab", &errors);
    ASSERT_NE(prefab, nullptr) << errors.Text();
    // Capture starts after the load, so the errors found below come from instantiating the copy or
    // from its first frame.
    qvtest::LogCapture log;
    GameObject* copy = prefab->Instantiate();
    ASSERT_NE(copy, nullptr);
    // Runs the components for one frame with their broken links before their state is checked.
    h.Frame();
    GameObject& host = *Child(*copy, "Host");
    EXPECT_EQ(host.GetComponent<QV::ScrollList>()->Item(), nullptr);
    EXPECT_TRUE(log.HasError("\"Content/Nope\""));
    // The ring keeps the items it found, in order, and never an empty slot.
    auto* ring = host.GetComponent<QV::QVPageView>();
    // Of the two names listed, "Content" resolves and "Gone" is dropped, so the size is 1 rather
    // than 2 with a null entry.
    ASSERT_EQ(ring->m_Items.size(), 1u);
    EXPECT_EQ(&ring->m_Items[0].Get()->gameObject(), Child(host, "Content"));
    EXPECT_TRUE(log.HasError("\"Gone\""));
    EXPECT_EQ(host.GetComponent<QV::QVCardView>()->templateObject.Get(), nullptr);
    EXPECT_TRUE(log.HasError("\"Missing\""));
    // With no template resolved, the view still gets through its first frame and holds no cards.
    EXPECT_TRUE(host.GetComponent<QV::QVCardView>()->Cards().empty());
    GameObject::Destroy(copy);
}

}  // namespace
