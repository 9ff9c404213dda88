// Forms opened by id through the UI-form table on the real UI component: depth arithmetic, the party swap,
// the "Third" slot on every path, awaited opens, localization passes and closes.
#include "framework/ui/UIExtension.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPrefabTypes.h"
#include "framework/core/ChessPartyGameMgr_Russian.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using QV::UIExtension;
using Id = QV::Main::UIFormId;

// Opens forms by table id on a hand-built tree of framework components and follows them through
// loading, open and closed. An open returns its serial at once while the load needs frames, so the
// tests open, run frames and then fetch the form's logic by serial. UIExtension holds static
// state, such as the slot flag IsShowForm and the party phase query, which would carry over
// between tests; SetUp and TearDown therefore both call Init. The using declaration lets a test
// call OnDepthChanged directly.
class TestForm : public QV::KRXUGuiForm_Russian {
    ENGINE_COMPONENT(TestForm)
public:
    using QV::KRXUGuiForm_Russian::OnDepthChanged;
};

class UIExtensionTest : public ::testing::Test {
protected:
    // Types and logic are registered before any form can load, and the GameEntryBase slots are
    // filled before a test calls UIExtension. The party phase is reset because it lives in a
    // singleton and one test leaves it changed.
    void SetUp() override {
        engine::RegisterUiPrefabTypes();
        QV::RegisterUILocalizationPrefabType();
        engine::LogicRegistry::Register<TestForm>("qv.test.TestForm");
        UIExtension::Init();
        QV::Main::ChessPartyGameMgr_Russian::Instance().NowGameProcess = QV::Main::PartyProcess::None;
        builtin = engine::GameObject::Create("Builtin");
        builtin->AddComponent<appfw::BaseComponent>();
        events = builtin->AddComponent<appfw::EventComponent>();
        auto* resources = builtin->AddComponent<appfw::ResourceComponent>();
        resources->SetAssetRoot(QV_TEST_DATA_DIR "/uitoolkit");
        tables = builtin->AddComponent<appfw::DataTableComponent>();
        localization = builtin->AddComponent<appfw::LocalizationComponent>();
        // Has to be there before a form opens, because the form localizes its texts while it is
        // set up.
        localization->AddRawString("Test.Title", "Title");
        ui = engine::GameObject::Create("UI", &builtin->transform())->AddComponent<appfw::UIComponent>();
        // The depths 2 and 3 given here are the group factors in the depth arithmetic: forms in
        // "Second" start at 20000.
        ui->AddUIGroup("Second", 2, QV::UGuiGroupHelper::Factory());
        ui->AddUIGroup("Third", 3, QV::UGuiGroupHelper::Factory());
        QV::GameEntryBase::SetEvent(events);
        QV::GameEntryBase::SetResource(resources);
        QV::GameEntryBase::SetDataTable(tables);
        QV::GameEntryBase::SetLocalization(localization);
        QV::GameEntryBase::SetUI(ui);
        auto* table = tables->CreateDataTable<QV::Main::QVUIFormInfo>();
        // The first flag of a row tells whether a second instance may open; only 10001 allows it.
        // 10003 and 10004 compete for the "Third" slot, and 10006 names a template that fails to
        // load.
        for (const char* row : {"\t10001\t\tUI\t\tTestForm\tSecond\ttrue\tfalse",
                                "\t10011\t\tUI\t\tEndForm\tSecond\tfalse\tfalse",
                                "\t90002\t\tUI\t\tPartyEndForm\tSecond\tfalse\tfalse",
                                "\t10003\t\tUI\t\tDialogA\tThird\tfalse\tfalse",
                                "\t10004\t\tUI\t\tDialogB\tThird\tfalse\tfalse",
                                "\t10006\t\tUI\t\tMissing\tThird\tfalse\tfalse"}) {
            ASSERT_TRUE(table->AddDataRow(row, {}));
        }
    }
    void TearDown() override { UIExtension::Init(); }

    // Gives null when the UI component has no form for the serial or when its logic is of another
    // type, so callers assert on the result before using it.
    TestForm* Logic(int serial) {
        appfw::UIForm* form = ui->GetUIForm(serial);
        return form ? dynamic_cast<TestForm*>(form->Logic()) : nullptr;
    }

    testsupport::Headless h;
    QV::testing::RegistryScope registry;
    engine::GameObject* builtin = nullptr;
    appfw::EventComponent* events = nullptr;
    appfw::DataTableComponent* tables = nullptr;
    appfw::LocalizationComponent* localization = nullptr;
    appfw::UIComponent* ui = nullptr;
};

TEST_F(UIExtensionTest, DepthIsGroupTimesTenThousandPlusPlaceTimesHundredPlusTemplateOrder) {
    std::optional<int> serial;
    // Four instances of one form, and the serial of the last is kept. It sits at place 3, counted
    // from 0: 2 * 10000 + 3 * 100 + 5 = 20305.
    for (int i = 0; i < 4; ++i) serial = UIExtension::OpenUIForm(*ui, 10001);
    ASSERT_TRUE(serial);
    h.Frames(4);
    TestForm* form = Logic(*serial);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->OriginalDepth, 5);
    EXPECT_EQ(form->Depth(), 20305);
    auto* nested = form->transform().Find("Nested")->gameObject().GetComponent<engine::Canvas>();
    // A canvas inside the form keeps its distance of 3 from the form's own order: 20305 + 3 =
    // 20308.
    EXPECT_EQ(nested->SortingOrder(), 20308);
    // Group 1, place 2: 10000 + 200 + 5 = 10205. The sum starts again from the template's order,
    // so repeated depth changes do not add up.
    form->OnDepthChanged(1, 2);
    EXPECT_EQ(form->Depth(), 10205);
    EXPECT_EQ(nested->SortingOrder(), 10208);
    // The group's own canvas sorts below its forms.
    auto* groupCanvas = ui->GetUIGroup("Second")->Object()->GetComponent<engine::Canvas>();
    // The group factor alone, 2 * 10000, with no place or template part; a form at place 0 with
    // order 5 is already above it at 20005.
    EXPECT_EQ(groupCanvas->SortingOrder(), 20000);
}

TEST_F(UIExtensionTest, InitLocalizesAndSetsUpTheForm) {
    const auto serial = UIExtension::OpenUIForm(*ui, 10001);
    h.Frames(3);
    TestForm* form = Logic(*serial);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->GetText(), "Title");
    // Only the label's text is collected for localization.
    EXPECT_EQ(form->textsLocalization.size(), 1u);
    EXPECT_TRUE(form->m_CanvasGroup);
    EXPECT_FLOAT_EQ(form->m_CanvasGroup.Get()->Alpha(), 1.0f);
}

TEST_F(UIExtensionTest, PartySwapOnlyDuringMiniMatchAndOnlyThroughTheEnumOverload) {
    const std::string party = "Assets/GameMain/NResources/UI/PartyEndForm.prefab";
    const std::string end = "Assets/GameMain/NResources/UI/EndForm.prefab";
    // The game installs the phase query; without one there is no party.
    UIExtension::SetPartyPhaseQuery({});
    // The manager says a mini match is on, yet with no query installed that must have no effect.
    QV::Main::ChessPartyGameMgr_Russian::Instance().NowGameProcess = QV::Main::PartyProcess::MiniMatch;
    UIExtension::OpenUIForm(*ui, Id::GameEndForm);
    // Asked right after the open, before any frame, while the asset is still loading; the path
    // shows which row was used.
    EXPECT_TRUE(ui->IsLoadingUIForm(end));
    h.Frames(3);
    // The end form's row refuses a second instance, so it has to be closed before the same id can
    // be opened again.
    ui->CloseAllLoadedUIForms();
    UIExtension::SetPartyPhaseQuery([] { return QV::Main::ChessPartyGameMgr_Russian::Instance().NowGameProcess; });
    UIExtension::OpenUIForm(*ui, Id::GameEndForm);
    EXPECT_TRUE(ui->IsLoadingUIForm(party));
    // Same form by number and still in the mini match: the integer overload takes the id as given
    // and does not swap.
    UIExtension::OpenUIForm(*ui, 10011);
    EXPECT_TRUE(ui->IsLoadingUIForm(end));
    h.Frames(3);
    ui->CloseAllLoadedUIForms();
    // A party phase too, but not the mini match, so the ordinary end form is expected.
    QV::Main::ChessPartyGameMgr_Russian::Instance().NowGameProcess = QV::Main::PartyProcess::Chessing;
    UIExtension::OpenUIForm(*ui, Id::GameEndForm);
    EXPECT_TRUE(ui->IsLoadingUIForm(end));
    EXPECT_FALSE(ui->IsLoadingUIForm(party));
    // The query is static, so it is removed rather than left for a later test.
    UIExtension::SetPartyPhaseQuery({});
}

TEST_F(UIExtensionTest, SecondInstanceIsRefusedUnlessTheRowAllowsIt) {
    EXPECT_TRUE(UIExtension::OpenUIForm(*ui, 10011));
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, 10011));  // still loading
    h.Frames(3);
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, 10011));  // open
    EXPECT_TRUE(UIExtension::OpenUIForm(*ui, 10001));
    EXPECT_TRUE(UIExtension::OpenUIForm(*ui, 10001));
}

TEST_F(UIExtensionTest, ThirdSlotIsTakenByOneFormAndFreedOnEveryPath) {
    // The slot is taken by the open call itself; the next open is refused although nothing has
    // loaded yet.
    const auto first = UIExtension::OpenUIForm(*ui, 10003);
    ASSERT_TRUE(first);
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, 10004));  // another form, still refused
    EXPECT_TRUE(UIExtension::OpenUIForm(*ui, 10001));   // other groups are never refused
    h.Frames(3);
    EXPECT_EQ(UIExtension::GetIUIGroup(*ui), 2);  // one in Second, one in Third

    // Through CloseUIForm.
    UIExtension::CloseUIForm(*ui, 10003);
    // Free as soon as the close returns, with no frame in between.
    EXPECT_FALSE(UIExtension::IsShowForm);
    const auto second = UIExtension::OpenUIForm(*ui, 10004);
    ASSERT_TRUE(second);
    h.Frames(3);

    // A close straight through the UI component.
    ui->CloseUIForm(*second);
    EXPECT_FALSE(UIExtension::IsShowForm);

    // A refused multi-instance open never keeps it.
    const auto third = UIExtension::OpenUIForm(*ui, 10003);
    h.Frames(3);
    UIExtension::IsShowForm = false;  // as if freed elsewhere, with the form still open
    // With the flag cleared the slot check lets this through, and the refusal comes from the form
    // being open already. The slot must not stay marked as taken after it.
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, 10003));
    EXPECT_FALSE(UIExtension::IsShowForm);
    UIExtension::CloseUIForm(*ui, 10003);

    // A failed template load.
    qvtest::LogCapture log;
    UIExtension::InitEvent(*ui);
    // The open itself succeeds and takes the slot; the load fails only in the frames that follow,
    // and the slot must come free without any close call.
    ASSERT_TRUE(UIExtension::OpenUIForm(*ui, 10006));
    h.Frames(4);
    EXPECT_FALSE(UIExtension::IsShowForm);

    // A loading holder cancelled through the UI component.
    const auto cancelled = UIExtension::OpenUIForm(*ui, 10004);
    // No frame has run since the open, so this cancels a load instead of closing an open form.
    ui->CloseUIForm(*cancelled);
    // Succeeds only if the cancelled load gave the slot back.
    EXPECT_TRUE(UIExtension::OpenUIForm(*ui, 10003));
    (void)third;
}

TEST_F(UIExtensionTest, EveryAwaitedOpenCompletesOrFails) {
    auto a = UIExtension::AwaitOpenUIForm(*ui, 10001);
    auto b = UIExtension::AwaitOpenUIForm(*ui, 10001);
    // The first open of this form is accepted and completes. The next one is turned down by the
    // row's flag and has failed before any frame runs.
    auto refused = UIExtension::AwaitOpenUIForm(*ui, 10011);
    auto again = UIExtension::AwaitOpenUIForm(*ui, 10011);
    qvtest::LogCapture log;
    auto missing = UIExtension::AwaitOpenUIForm(*ui, 10006);
    EXPECT_TRUE(again.IsFaulted());
    h.Frames(4);
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
    EXPECT_FALSE(a.IsFaulted());
    // Two waits on the same form id must each end with their own instance, so they cannot be
    // matched by asset name.
    EXPECT_NE(a.Result(), b.Result());
    EXPECT_TRUE(refused.IsCompleted() && !refused.IsFaulted());
    EXPECT_TRUE(missing.IsFaulted());
}

TEST_F(UIExtensionTest, AnAwaitedOpenCancelledWhileLoadingFails) {
    auto closed = UIExtension::AwaitOpenUIForm(*ui, 10001);
    auto cleared = UIExtension::AwaitOpenUIForm(*ui, 10001);
    auto kept = UIExtension::AwaitOpenUIForm(*ui, 10011);
    const std::vector<int> loading = ui->GetAllLoadingUIFormSerialIds();
    ASSERT_EQ(loading.size(), 3u);
    // The serials come in the order of opening, so this is the form behind the first wait. The
    // second wait is for the same asset and must stay pending.
    ui->CloseUIForm(loading[0]);
    EXPECT_TRUE(closed.IsFaulted());
    EXPECT_FALSE(cleared.IsCompleted());
    h.Frames(4);
    EXPECT_TRUE(cleared.IsCompleted() && kept.IsCompleted());

    auto pending = UIExtension::AwaitOpenUIForm(*ui, 10001);
    // Cancelling everything at once has to fail the waits as well, or whoever awaits them would
    // never continue.
    ui->CloseAllLoadingUIForms();
    EXPECT_TRUE(pending.IsFaulted());
    EXPECT_EQ(pending.Error(), "The UI form was closed before it opened.");
}

TEST_F(UIExtensionTest, AFormDestroyedWhileOpenLeavesTheUiChannel) {
    const auto serial = UIExtension::OpenUIForm(*ui, 10001);
    ASSERT_TRUE(serial);
    h.Frames(3);
    TestForm* form = Logic(*serial);
    ASSERT_NE(form, nullptr);
    // The open form holds one subscription on the UI channel.
    EXPECT_EQ(events->Count(QV::UGuiFormBase::EID_UI_BASE), 1);
    engine::GameObject::Destroy(&form->gameObject());  // gone without its close hook
    h.Frame();
    // Destroying the object has to drop the subscription too, since the close hook that would
    // otherwise end it never runs.
    EXPECT_EQ(events->Count(QV::UGuiFormBase::EID_UI_BASE), 0);
    // Used to reach the destroyed form (a use-after-free under the address sanitizer).
    QV::QVNotification::Push(this, QV::UGuiFormBase::EID_UI_BASE, QV::UGuiFormBase::LANGUAGE);
    h.Frames(2);
}

TEST_F(UIExtensionTest, MissingRowsAndClosesAreLogged) {
    qvtest::LogCapture log;
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, 12345));
    EXPECT_TRUE(ui->GetAllLoadingUIFormSerialIds().empty());  // the warning itself is behind the debug gate
    UIExtension::CloseUIForm(*ui, 10011);
    // The number 10011 was passed, but the message names the form by its enum name.
    EXPECT_TRUE(log.HasWarning("Can not close UI form 'GameEndForm'"));
    EXPECT_FALSE(UIExtension::GetUIForms(*ui, 30001));
    EXPECT_TRUE(log.HasWarning("Can not load UI form 'RateForm' from data table."));
}

TEST_F(UIExtensionTest, CloseWithFadeClosesAfterOneSecondAndReopensOpaque) {
    const auto serial = UIExtension::OpenUIForm(*ui, 10011);
    h.Frames(3);
    TestForm* form = Logic(*serial);
    ASSERT_NE(form, nullptr);
    // False asks for the fade; the form is marked as leaving at once but stays open while the fade
    // runs.
    form->Close(false);
    EXPECT_TRUE(form->IsLeave);
    // Halfway to the close the form is already invisible, yet the UI component still holds it.
    h.Seconds(0.5f);
    EXPECT_LT(form->m_CanvasGroup.Get()->Alpha(), 0.01f);
    EXPECT_TRUE(ui->HasUIForm(*serial));
    // 0.5 + 0.6 = 1.1 seconds, just past the one second after which the form closes.
    h.Seconds(0.6f);
    EXPECT_FALSE(ui->HasUIForm(*serial));
    const auto reopened = UIExtension::OpenUIForm(*ui, 10011);
    h.Frames(3);
    // The same logic object comes back, so the instance was kept and reused. Opening therefore has
    // to undo what the fade left behind: an alpha near 0 and the leaving mark.
    EXPECT_EQ(Logic(*reopened), form);
    EXPECT_FLOAT_EQ(form->m_CanvasGroup.Get()->Alpha(), 1.0f);
    EXPECT_FALSE(form->IsLeave);
}

}  // namespace
