// UI module through the headless frame: asynchronous opens, hook order, covering and pausing, depths, pools,
// cancels, failures and shutdown.
#include "appfw/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/UIFormEventArgs.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIFormLogic.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using appfw::UIComponent;
using appfw::UIForm;

const std::string kPrefix(appfw::ResourceComponent::kAssetPrefix);
const std::string kForm = kPrefix + "UI/UIForms/RecordingForm.prefab";
const std::string kOther = kPrefix + "UI/UIForms/OtherForm.prefab";

// The journal is one static list shared by forms, group helpers and event handlers, so a single
// comparison checks their order against each other. It outlives a test, which is why SetUp clears
// it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// The pointer form of any_cast gives null unless the any holds exactly a std::string. Empty user
// data becomes "-", and so would a plain string literal, so the tests wrap their labels in
// std::string.
std::string Label(const std::any& userData) {
    const auto* text = std::any_cast<std::string>(&userData);
    return text ? *text : "-";
}

// Writes "<label> <hook>" for every hook; the label is the user data of the latest init or open.
class RecordingForm : public appfw::UIFormLogic {
    ENGINE_COMPONENT(RecordingForm)
public:
    int initCount = 0;
    int openCount = 0;
    int updateCount = 0;
    // Starts at -1 so that the 0 expected from a paused game can only come from a real update.
    float lastElapse = -1.0f;
    float lastRealElapse = -1.0f;
    std::string mark;  // set by tests: survives reuse

protected:
    // The label is taken here as well as in OnOpen because init runs first; otherwise the "init"
    // line would carry no label. A reused instance skips this hook and gets its new label from
    // OnOpen.
    void OnInit(const std::any& userData) override {
        label_ = Label(userData);
        ++initCount;
        Write("init");
    }
    void OnRecycle() override { Write("recycle"); }
    // Notes whether the form was already visible and available when the hook ran, so "open shown"
    // proves that both were set before the call.
    void OnOpen(const std::any& userData) override {
        label_ = Label(userData);
        ++openCount;
        Write(std::string("open") + (Visible() && Available() ? " shown" : " hidden"));
        // The label "quit" makes the form close itself from inside its own open hook, which puts
        // the close in the middle of the module's open sequence.
        if (label_ == "quit") appfw::GameFramework::Get<UIComponent>()->CloseUIForm(GetUIForm());
    }
    // The line starts with the label of the last open and ends with the user data of the close.
    // Form "A" closed with "bye" writes "A close bye"; closed by a shutdown without data it writes
    // "A close shutdown -".
    void OnClose(bool isShutdown, const std::any& userData) override {
        Write(std::string("close ") + (isShutdown ? "shutdown " : "") + Label(userData));
    }
    void OnPause() override { Write("pause"); }
    void OnResume() override { Write("resume"); }
    void OnCover() override { Write("cover"); }
    void OnReveal() override { Write("reveal"); }
    void OnRefocus(const std::any& userData) override { Write("refocus " + Label(userData)); }
    // Counts instead of writing to the journal, because a line per frame would break the exact
    // journal comparisons.
    void OnUpdate(float elapse, float realElapse) override {
        ++updateCount;
        lastElapse = elapse;
        lastRealElapse = realElapse;
    }
    // The group's depth comes first, then the place within the group: "depth 2 1" is the second
    // form from the bottom in a group of depth 2.
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override {
        Write("depth " + std::to_string(uiGroupDepth) + " " + std::to_string(depthInUIGroup));
    }

private:
    void Write(const std::string& hook) { Journal().push_back(label_ + " " + hook); }
    // Not cleared on recycle, so the closing lines still show who was open.
    std::string label_;
};

// Records its hooks into the journal too.
class RecordingGroupHelper : public appfw::IUIGroupHelper {
public:
    // The three helper hooks carry no form label. Their lines start with "helper", which sets them
    // apart from form and event lines.
    void OnCreated(engine::GameObject& groupObject) override {
        Journal().push_back("helper created " + groupObject.Name());
    }
    void OnFirstFrame() override { Journal().push_back("helper first frame"); }
    void SetDepth(int depth) override { Journal().push_back("helper depth " + std::to_string(depth)); }
};

// Builds the scene path "Builtin/UI" with the base, event, resource and UI modules on it. Tests
// then drive everything by running frames and compare the journal after each step.
class UIComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        // Registered before any form is opened, since the opened instances are expected to carry
        // this logic type.
        engine::LogicRegistry::Register<RecordingForm>("uiform.test.RecordingForm");
        builtin = engine::GameObject::Create("Builtin");
        builtin->AddComponent<appfw::BaseComponent>();
        events = builtin->AddComponent<appfw::EventComponent>();
        resource = builtin->AddComponent<appfw::ResourceComponent>();
        resource->SetAssetRoot(QV_TEST_DATA_DIR "/uiform");
        engine::GameObject* uiObject = engine::GameObject::Create("UI", &builtin->transform());
        ui = uiObject->AddComponent<UIComponent>();
        // The depth 2 given here is the first number in the depth lines of forms in "Main".
        ui->AddUIGroup("Main", 2);
        Subscribe();
    }

    void Subscribe() {
        using namespace appfw;
        events->Subscribe(OpenUIFormSuccessEventArgs::EventId,
                          EventHandler(this, 1, [](const void*, GameEventArgs& e) {
                              // The downcast holds because each handler is subscribed under the id
                              // of the very type it casts to.
                              auto& args = static_cast<OpenUIFormSuccessEventArgs&>(e);
                              Journal().push_back("event open " + std::to_string(args.uiForm->SerialId()) +
                                                  " " + Label(args.userData));
                          }));
        // Error text and asset name go into separate lists, so the journal line stays short enough
        // to compare exactly while the message is only searched for a fragment.
        events->Subscribe(OpenUIFormFailureEventArgs::EventId,
                          EventHandler(this, 2, [this](const void*, GameEventArgs& e) {
                              auto& args = static_cast<OpenUIFormFailureEventArgs&>(e);
                              Journal().push_back("event failure " + std::to_string(args.serialId) + " " +
                                                  args.uiGroupName + " " + Label(args.userData));
                              failureErrors.push_back(args.errorMessage);
                              failureAssets.push_back(args.uiFormAssetName);
                          }));
        events->Subscribe(CloseUIFormCompleteEventArgs::EventId,
                          EventHandler(this, 3, [](const void*, GameEventArgs& e) {
                              // Reports by serial and group name, because the form has already
                              // been recycled when this event arrives.
                              auto& args = static_cast<CloseUIFormCompleteEventArgs&>(e);
                              Journal().push_back("event close " + std::to_string(args.serialId) + " " +
                                                  args.uiGroupName + " " + Label(args.userData));
                          }));
    }

    // Opens and runs the frame that completes it.
    UIForm* OpenNow(const std::string& label, bool pauseCovered = false, const std::string& asset = kForm,
                    const std::string& group = "Main") {
        // A failed open, or a form that closed itself during the open, leaves no form under the
        // serial, so the result is then null.
        const int serial = ui->OpenUIForm(asset, group, 0, pauseCovered, label);
        h.Frame();
        return ui->GetUIForm(serial);
    }
    // An unchecked cast: use it only for forms whose prefab carries RecordingForm, and not with a
    // null form.
    static RecordingForm* Logic(UIForm* form) { return static_cast<RecordingForm*>(form->Logic()); }
    // Swapping empties the journal, so each comparison sees only what happened since the last
    // take.
    static std::vector<std::string> TakeJournal() {
        std::vector<std::string> out;
        out.swap(Journal());
        return out;
    }

    // The capture is declared before the headless engine and so outlives it. The pointers below
    // are plain references into the scene; the fixture deletes none of them.
    testsupport::LogCapture logs;
    testsupport::Headless h;
    engine::GameObject* builtin = nullptr;
    appfw::EventComponent* events = nullptr;
    appfw::ResourceComponent* resource = nullptr;
    UIComponent* ui = nullptr;
    std::vector<std::string> failureErrors;
    std::vector<std::string> failureAssets;
};

using Lines = std::vector<std::string>;

TEST_F(UIComponentTest, OpenCompletesInTheNextFrameWithHooksInOrder) {
    const int serial = ui->OpenUIForm(kForm, "Main", 0, false, std::string("A"));
    EXPECT_EQ(serial, 1);
    // The call hands out the serial but runs no hook. A caller can store the serial before
    // anything about the form is reported.
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(ui->IsLoadingUIForm(serial));
    EXPECT_TRUE(ui->IsLoadingUIForm(kForm));
    EXPECT_FALSE(ui->HasUIForm(serial));

    h.Frame();
    // Init, then open with the form already shown, then the place the group's sort gives it, and
    // the success event last. A listener of the event therefore meets a form that is fully placed.
    EXPECT_EQ(TakeJournal(), (Lines{"A init", "A open shown", "A depth 2 0", "event open 1 A"}));
    EXPECT_FALSE(ui->IsLoadingUIForm(serial));
    UIForm* form = ui->GetUIForm(serial);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ui->IsValidUIForm(form));
    EXPECT_EQ(form->SerialId(), serial);
    EXPECT_EQ(form->UIFormAssetName(), kForm);
    EXPECT_EQ(form->GetUIGroup(), ui->GetUIGroup("Main"));
    EXPECT_EQ(form->DepthInUIGroup(), 0);
    EXPECT_EQ(ui->GetUIForm(kForm), form);
    EXPECT_TRUE(ui->HasUIForm(kForm));
    EXPECT_EQ(ui->GetUIGroup("Main")->CurrentUIForm(), form);
    EXPECT_EQ(ui->GetUIGroup("Main")->UIFormCount(), 1);

    // The instance is a copy of the template, under its group's holder below the instance root.
    engine::GameObject* object = form->Object();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "RecordingForm [copy]");
    EXPECT_EQ(form->Logic()->Name(), "RecordingForm [copy]");
    // The full path proves the parent chain as well as the name.
    EXPECT_EQ(engine::GameObject::Find("Builtin/UI/UI Form Instances/UI Group - Main/RecordingForm [copy]"),
              object);
    EXPECT_NE(object->transform().Find("Center"), nullptr);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(form->Logic()->CachedTransform(), &object->transform());
    EXPECT_EQ(form->Logic()->GetUIForm(), form);
}

TEST_F(UIComponentTest, ReopenReusesTheInstanceWithoutInitAndKeepsFields) {
    UIForm* form = OpenNow("A");
    ASSERT_NE(form, nullptr);
    RecordingForm* logic = Logic(form);
    // No hook touches this field, so it can only survive if the same logic object is used again.
    logic->mark = "kept";
    const engine::GameObject* object = form->Object();
    const int firstSerial = form->SerialId();
    TakeJournal();

    ui->CloseUIForm(form, std::string("bye"));
    // Close and recycle run inside the call, while the close event waits for the next frame.
    EXPECT_EQ(TakeJournal(), (Lines{"A close bye", "A recycle"}));
    EXPECT_FALSE(form->IsOpen());
    EXPECT_FALSE(ui->HasUIForm(firstSerial));
    EXPECT_FALSE(ui->IsValidUIForm(form));
    // The pooled form is neither destroyed nor forgotten: its logic and object can still be read,
    // but both are switched off.
    EXPECT_FALSE(logic->Available());
    EXPECT_FALSE(logic->Visible());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(form->GetUIGroup()->Name(), "Main");  // still known after the close
    EXPECT_EQ(ui->PooledInstanceCount(kForm), 1);
    h.Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"event close 1 Main bye"}));

    UIForm* again = OpenNow("B");
    // The UIForm is reused together with its object, so a kept pointer may later stand for another
    // opening. The serial is what tells the two apart.
    EXPECT_EQ(again, form);
    EXPECT_EQ(again->Object(), object);
    EXPECT_NE(again->SerialId(), firstSerial);
    // One init for two opens: set-up in OnInit happens once per instance, so anything that belongs
    // to a single opening has to be reset in OnOpen.
    EXPECT_EQ(logic->initCount, 1);
    EXPECT_EQ(logic->openCount, 2);
    EXPECT_EQ(logic->mark, "kept");
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(ui->PooledInstanceCount(kForm), 0);
    // A reused instance hears its place again even though it is the same.
    EXPECT_EQ(TakeJournal(), (Lines{"B open shown", "B depth 2 0", "event open 2 B"}));
}

// Released closed instances are destroyed; the next open makes a new one.
TEST_F(UIComponentTest, ReleasedPoolInstancesGoAndTheNextOpenMakesANewOne) {
    UIForm* form = OpenNow("A");
    ASSERT_NE(form, nullptr);
    engine::GameObject* object = form->Object();
    ui->CloseUIForm(form);
    // Releasing goes by asset name, so a name without pooled instances releases none and leaves
    // this pool alone.
    EXPECT_EQ(ui->ReleasePooledInstances("UI/Other.prefab"), 0);
    EXPECT_EQ(ui->ReleasePooledInstances(kForm), 1);
    EXPECT_EQ(ui->PooledInstanceCount(kForm), 0);
    // Destruction is only pending at this point, so the object can still be asked. It must not be
    // touched after the next frame.
    EXPECT_TRUE(object->IsDestroyPending());
    h.Frame();
    UIForm* again = OpenNow("B");
    ASSERT_NE(again, nullptr);
    // The old address is not compared, since a new object may be given the freed memory and look
    // the same.
    EXPECT_NE(again->Object(), nullptr);
    EXPECT_EQ(ui->PooledInstanceCount(kForm), 0);
}

TEST_F(UIComponentTest, OneAssetMayHaveSeveralOpenInstances) {
    // Both requests are made while nothing is pooled, so each must get its own instance, with one
    // init apiece.
    const int first = ui->OpenUIForm(kForm, "Main", 0, false, std::string("A"));
    const int second = ui->OpenUIForm(kForm, "Main", 0, false, std::string("B"));
    h.Frame();
    UIForm* a = ui->GetUIForm(first);
    UIForm* b = ui->GetUIForm(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->Object(), b->Object());
    EXPECT_EQ(ui->GetUIForms(kForm), (std::vector<UIForm*>{b, a}));  // top first
    // With several forms of one asset open, the lookup by name answers with the topmost.
    EXPECT_EQ(ui->GetUIForm(kForm), b);
    EXPECT_EQ(Logic(a)->initCount, 1);
    EXPECT_EQ(Logic(b)->initCount, 1);
}

TEST_F(UIComponentTest, ClosingALoadingFormCancelsIt) {
    // Cancelled in the frame it was asked for.
    const int serial = ui->OpenUIForm(kForm, "Main", 0, false, std::string("A"));
    ui->CloseUIForm(serial);
    EXPECT_FALSE(ui->IsLoadingUIForm(serial));
    // More than the one frame an open needs, so a completion that came late would show up as well.
    h.Frames(3);
    // Cancelling is silent: no hooks, no failure event and no close event, because the form never
    // existed.
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(ui->HasUIForm(serial));
    EXPECT_EQ(ui->GetUIGroup("Main")->UIFormCount(), 0);

    // Cancelled while the load hangs: its late result is dropped, another request of the asset still opens.
    resource->HoldLoads(true);
    const int held = ui->OpenUIForm(kOther, "Main", 0, false, std::string("B"));
    h.Frames(2);
    EXPECT_TRUE(ui->IsLoadingUIForm(held));
    EXPECT_EQ(ui->GetAllLoadingUIFormSerialIds(), (std::vector<int>{held}));
    // B and C wait for the same asset. Cancelling B must drop only B's request and leave the load
    // to serve C.
    ui->CloseUIForm(held);
    const int later = ui->OpenUIForm(kOther, "Main", 0, false, std::string("C"));
    ASSERT_TRUE(resource->CompletePendingLoad(kOther));
    resource->HoldLoads(false);
    h.Frames(2);
    // Only C appears, and the event carries C's serial. A line for B would mean that the cancelled
    // request had been answered.
    EXPECT_EQ(TakeJournal(),
              (Lines{"C init", "C open shown", "C depth 2 0", "event open " + std::to_string(later) + " C"}));
    EXPECT_FALSE(ui->HasUIForm(held));
    EXPECT_EQ(ui->GetUIGroup("Main")->UIFormCount(), 1);
}

TEST_F(UIComponentTest, CoverRevealPauseResumeWithThreeForms) {
    UIForm* a = OpenNow("A");
    TakeJournal();
    UIForm* b = OpenNow("B", true);  // pauses what it covers
    // A is covered first and paused second. It would be covered by any form above it, but it is
    // paused only because B was opened with the pause flag.
    EXPECT_EQ(TakeJournal(),
              (Lines{"B init", "B open shown", "B depth 2 1", "A cover", "A pause", "event open 2 B"}));
    EXPECT_TRUE(a->Covered());
    EXPECT_TRUE(a->Paused());

    UIForm* c = OpenNow("C");
    EXPECT_EQ(TakeJournal(), (Lines{"C init", "C open shown", "C depth 2 2", "B cover", "event open 3 C"}));
    EXPECT_TRUE(b->Covered());
    EXPECT_FALSE(b->Paused());  // C does not pause
    EXPECT_TRUE(a->Paused());   // B still does

    ui->CloseUIForm(c);
    // B is now the top form and is revealed. A hears nothing, as B still covers and pauses it.
    EXPECT_EQ(TakeJournal(), (Lines{"C close -", "C recycle", "B reveal"}));
    ui->CloseUIForm(b);
    // The way back mirrors the way in: resume comes before reveal, just as cover came before
    // pause.
    EXPECT_EQ(TakeJournal(), (Lines{"B close -", "B recycle", "A resume", "A reveal"}));
    EXPECT_FALSE(a->Covered());
    EXPECT_FALSE(a->Paused());
    h.Frame();
    // Both close events arrive in one frame, in the order of the closes, so serial 3 comes before
    // 2.
    EXPECT_EQ(TakeJournal(), (Lines{"event close 3 Main -", "event close 2 Main -"}));
}

TEST_F(UIComponentTest, DepthsFollowOpenCloseRefocusAndGroupDepth) {
    UIForm* a = OpenNow("A");
    UIForm* b = OpenNow("B");
    UIForm* c = OpenNow("C");
    EXPECT_EQ(a->DepthInUIGroup(), 0);
    EXPECT_EQ(b->DepthInUIGroup(), 1);
    EXPECT_EQ(c->DepthInUIGroup(), 2);
    TakeJournal();

    // Closing the bottom form moves both above it down.
    ui->CloseUIForm(a);
    // The sort walks from the top down, so C is told before B. C moves from place 2 to 1 and B
    // from 1 to 0. Neither changes its cover state, so no cover or reveal is written.
    EXPECT_EQ(TakeJournal(), (Lines{"A close -", "A recycle", "C depth 2 1", "B depth 2 0"}));

    // Refocus: the form goes on top, the sort runs, then the refocus hook.
    ui->RefocusUIForm(b, std::string("again"));
    // B goes from place 0 to 1 and is revealed, C drops from 1 to 0 and is covered. The refocus
    // hook runs last, so a form can rely on its new depth there.
    EXPECT_EQ(TakeJournal(), (Lines{"B depth 2 1", "B reveal", "C depth 2 0", "C cover", "B refocus again"}));
    EXPECT_EQ(ui->GetUIGroup("Main")->CurrentUIForm(), b);

    // A new group depth is news to every form.
    ui->GetUIGroup("Main")->SetDepth(1);
    // Only the group number changes, from 2 to 1. The places 1 and 0 stay, and so do the cover
    // states.
    EXPECT_EQ(TakeJournal(), (Lines{"B depth 1 1", "C depth 1 0"}));
    EXPECT_EQ(ui->GetUIGroup("Main")->Depth(), 1);
}

TEST_F(UIComponentTest, OnUpdateRunsForEveryOpenFormPausedHiddenOrNot) {
    UIForm* a = OpenNow("A");
    UIForm* b = OpenNow("B", true);
    ASSERT_TRUE(a->Paused());
    // Gives one form that is paused and one that is hidden; both must go on being updated.
    b->Logic()->SetVisible(false);
    // The counts are compared as differences, because the frames that opened the forms may already
    // have updated them.
    const int aBefore = Logic(a)->updateCount;
    const int bBefore = Logic(b)->updateCount;
    h.Frames(3);
    EXPECT_EQ(Logic(a)->updateCount, aBefore + 3);
    EXPECT_EQ(Logic(b)->updateCount, bBefore + 3);

    // A paused game freezes the scaled time the forms see, not their updates.
    builtin->GetComponent<appfw::BaseComponent>()->PauseGame();
    h.Frame();
    EXPECT_EQ(Logic(a)->updateCount, aBefore + 4);
    EXPECT_FLOAT_EQ(Logic(a)->lastElapse, 0.0f);
    EXPECT_FLOAT_EQ(Logic(a)->lastRealElapse, testsupport::Headless::kFrame);

    // A closed form is no longer updated.
    ui->CloseUIForm(b);
    h.Frame();
    // Three plain frames and the paused one make 4. The frame after the close adds nothing, even
    // though the instance lives on in the pool.
    EXPECT_EQ(Logic(b)->updateCount, bBefore + 4);
}

TEST_F(UIComponentTest, FailuresAreAnsweredByTheFailureEvent) {
    struct Case {
        std::string asset;
        std::string group;
        std::string errorFragment;
    };
    const std::vector<Case> cases{
        {kPrefix + "UI/UIForms/Missing.prefab", "Main", "does not exist"},
        {kPrefix + "UI/UIForms/NoLogicForm.prefab", "Main", "no form logic"},
        {kPrefix + "UI/UIForms/BrokenForm.prefab", "Main", "could not be loaded"},
        {kForm, "NoSuchGroup", "UI group 'NoSuchGroup' is not exist."},
        {"", "Main", "asset name is invalid"},
    };
    // The cases fail at different points: in the load, in the prefab's content, or in the
    // arguments. Callers still see one behaviour: a serial from the call, then one failure event
    // with that serial in the next frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset + " in " + c.group);
        Journal().clear();
        failureErrors.clear();
        failureAssets.clear();
        // Taken per case, so that each failure has to log an error of its own.
        const int errorsBefore = logs.Count(engine::LogType::Error);
        const int serial = ui->OpenUIForm(c.asset, c.group, 0, true, std::string("X"));
        EXPECT_TRUE(Journal().empty());  // never inside the call
        h.Frame();
        EXPECT_EQ(TakeJournal(), (Lines{"event failure " + std::to_string(serial) + " " + c.group + " X"}));
        ASSERT_EQ(failureErrors.size(), 1u);
        EXPECT_NE(failureErrors[0].find(c.errorFragment), std::string::npos) << failureErrors[0];
        EXPECT_EQ(failureAssets[0], c.asset);
        EXPECT_GT(logs.Count(engine::LogType::Error), errorsBefore);
        EXPECT_FALSE(ui->HasUIForm(serial));
        // A failed request must leave the loading list too, or it would seem to load for good.
        EXPECT_FALSE(ui->IsLoadingUIForm(serial));
    }
    // The instance of a prefab without logic does not linger.
    h.Frame();
    EXPECT_EQ(engine::GameObject::Find("Builtin/UI/UI Form Instances/UI Group - Main/NoLogicForm [copy]"),
              nullptr);
    EXPECT_EQ(ui->GetAllLoadedUIForms().size(), 0u);
}

TEST_F(UIComponentTest, ClosedInstancesAreReusedLastClosedFirst) {
    const int s1 = ui->OpenUIForm(kForm, "Main", 0, false, std::string("A"));
    const int s2 = ui->OpenUIForm(kForm, "Main", 0, false, std::string("B"));
    h.Frame();
    UIForm* first = ui->GetUIForm(s1);
    UIForm* second = ui->GetUIForm(s2);
    // The pool works as a stack: "A" is closed first and "B" second, so the next open takes B's
    // instance and the one after that takes A's.
    ui->CloseUIForm(first);
    ui->CloseUIForm(second);
    EXPECT_EQ(ui->PooledInstanceCount(kForm), 2);

    EXPECT_EQ(OpenNow("C"), second);
    EXPECT_EQ(OpenNow("D"), first);
    EXPECT_EQ(ui->PooledInstanceCount(kForm), 0);
    // With the pool empty a third instance is made.
    UIForm* third = OpenNow("E");
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(Logic(third)->initCount, 1);
}

// A pooled form needs no load and could be ready before one that does. The results must still come
// in the order of the requests.
TEST_F(UIComponentTest, CompletionsKeepRequestOrderAcrossNewAndPooledInstances) {
    UIForm* pooled = OpenNow("P");
    ui->CloseUIForm(pooled);
    h.Frame();
    TakeJournal();
    const int fresh = ui->OpenUIForm(kOther, "Main", 0, false, std::string("N"));
    const int reused = ui->OpenUIForm(kForm, "Main", 0, false, std::string("R"));
    h.Frame();
    // N opens at place 0, then R goes on top at place 1 and covers N. Both success events follow
    // the hooks of both forms. R shows no init because it comes from the pool.
    EXPECT_EQ(TakeJournal(), (Lines{"N init", "N open shown", "N depth 2 0", "R open shown", "R depth 2 1",
                                    "N cover", "event open " + std::to_string(fresh) + " N",
                                    "event open " + std::to_string(reused) + " R"}));
    EXPECT_EQ(ui->GetUIForm(reused), pooled);
}

TEST_F(UIComponentTest, ShutdownClosesEverythingWithIsShutdown) {
    OpenNow("A");
    OpenNow("B");
    // Keeps the third form loading, so the shutdown meets both open forms and an unfinished
    // request.
    resource->HoldLoads(true);
    const int loading = ui->OpenUIForm(kOther, "Main", 0, false, std::string("C"));
    h.Frame();
    TakeJournal();

    appfw::GameFramework::Shutdown(appfw::ShutdownType::None);
    // Forms close from the top down with the shutdown flag set. A gets no reveal when B goes,
    // unlike in an ordinary close, and no close events are written.
    EXPECT_EQ(TakeJournal(), (Lines{"B close shutdown -", "B recycle", "A close shutdown -", "A recycle"}));
    EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
    EXPECT_FALSE(ui->IsLoadingUIForm(loading));
    // Letting the held load go after the shutdown must not bring the form back.
    resource->HoldLoads(false);
    h.Frames(2);
    EXPECT_FALSE(ui->HasUIForm(loading));
}

TEST_F(UIComponentTest, GroupsHaveHoldersHelpersAndTheirOwnStacks) {
    TakeJournal();
    EXPECT_TRUE(ui->AddUIGroup("Top", 5, [] { return std::make_unique<RecordingGroupHelper>(); }));
    // Adding the group creates the helper and gives it its depth at once; only the first-frame
    // hook waits for a frame.
    EXPECT_EQ(TakeJournal(), (Lines{"helper created UI Group - Top", "helper depth 5"}));
    // A name already in use and an empty name are both refused, so the count below stays at "Main"
    // plus "Top".
    EXPECT_FALSE(ui->AddUIGroup("Top", 1));
    EXPECT_FALSE(ui->AddUIGroup("", 1));
    EXPECT_EQ(ui->UIGroupCount(), 2);
    EXPECT_EQ(ui->GetAllUIGroups()[1]->Name(), "Top");
    EXPECT_NE(engine::GameObject::Find("Builtin/UI/UI Form Instances/UI Group - Top"), nullptr);
    EXPECT_FALSE(ui->HasUIGroup("Nope"));

    UIForm* main = OpenNow("M");
    // The helper's first frame is the one that opens M, and its hook runs after the form hooks and
    // the event.
    EXPECT_EQ(TakeJournal(),
              (Lines{"M init", "M open shown", "M depth 2 0", "event open 1 M", "helper first frame"}));
    UIForm* top = OpenNow("T", true, kForm, "Top");
    // Another group's forms neither cover nor pause this one's.
    EXPECT_EQ(TakeJournal(), (Lines{"T init", "T open shown", "T depth 5 0", "event open 2 T"}));
    EXPECT_FALSE(main->Covered());
    EXPECT_EQ(top->Object()->Parent(), ui->GetUIGroup("Top")->Object());
    EXPECT_EQ(ui->GetAllLoadedUIForms(), (std::vector<UIForm*>{main, top}));

    // A pooled instance follows the group of its next open.
    ui->CloseUIForm(top);
    UIForm* moved = OpenNow("U", false, kForm, "Main");
    // The pool is kept per asset and not per group, so the instance closed in "Top" serves "Main"
    // and has to be moved under that group's holder.
    EXPECT_EQ(moved, top);
    EXPECT_EQ(moved->Object()->Parent(), ui->GetUIGroup("Main")->Object());
    ui->GetUIGroup("Top")->SetDepth(6);
    EXPECT_EQ(Journal().back(), "helper depth 6");
}

TEST_F(UIComponentTest, MisuseIsLoggedAndChangesNothing) {
    UIForm* form = OpenNow("A");
    ui->CloseUIForm(form);
    TakeJournal();
    const int errors = logs.Count(engine::LogType::Error);
    ui->CloseUIForm(form);
    ui->CloseUIForm(999);
    ui->RefocusUIForm(form);
    ui->CloseUIForm(nullptr);
    // One error for each of the four calls: closing a form that is already closed, an unknown
    // serial, refocusing a closed form, and a null form.
    EXPECT_EQ(logs.Count(engine::LogType::Error), errors + 4);
    EXPECT_TRUE(Journal().empty());

    // The visibility setter refuses a closed form.
    const int warnings = logs.Count(engine::LogType::Warning);
    // Showing a pooled instance would put a closed form back on screen, so the call is refused
    // with a warning and the object stays inactive.
    form->Logic()->SetVisible(true);
    EXPECT_EQ(logs.Count(engine::LogType::Warning), warnings + 1);
    EXPECT_FALSE(form->Object()->ActiveSelf());
}

TEST_F(UIComponentTest, AFormClosedByItsOwnOpenReportsOnlyTheClose) {
    UIForm* below = OpenNow("A");
    TakeJournal();
    // Opened with the pause flag, so that A would be covered and paused if the module went on
    // placing the form after it had closed itself.
    const int serial = ui->OpenUIForm(kForm, "Main", 0, true, std::string("quit"));
    h.Frame();
    // There is no depth line, no cover for A and no open event. The close event ends in "-"
    // because the form closed itself without user data.
    EXPECT_EQ(TakeJournal(), (Lines{"quit init", "quit open shown", "quit close -", "quit recycle",
                                    "event close " + std::to_string(serial) + " Main -"}));
    EXPECT_FALSE(ui->HasUIForm(serial));
    EXPECT_FALSE(below->Covered());
    EXPECT_FALSE(below->Paused());
    EXPECT_EQ(ui->PooledInstanceCount(kForm), 1);
}

TEST_F(UIComponentTest, CloseRestoresTheOriginalLayer) {
    UIForm* form = OpenNow("A");
    // The form remembers the layer its instance had at first. The close has to put it back, or the
    // next user of the pooled instance would inherit the 0 set below.
    EXPECT_EQ(form->Logic()->OriginalLayer(), 5);
    form->Object()->SetLayer(0);
    ui->CloseUIForm(form);
    EXPECT_EQ(form->Object()->Layer(), 5);
}

TEST_F(UIComponentTest, CloseAllLoadedAndLoading) {
    OpenNow("A");
    OpenNow("B");
    // Requested but not yet run, so the cancel below hits it before any hook, and the later frame
    // must not open it.
    const int loading = ui->OpenUIForm(kForm, "Main", 0, false, std::string("C"));
    ui->CloseAllLoadingUIForms();
    TakeJournal();
    ui->CloseAllLoadedUIForms(std::string("all"));
    // Forms close one at a time from the top. A is therefore revealed when B goes and only then
    // closed itself, so a form may hear a reveal just before its close.
    EXPECT_EQ(TakeJournal(), (Lines{"B close all", "B recycle", "A reveal", "A close all", "A recycle"}));
    h.Frame();
    EXPECT_FALSE(ui->HasUIForm(loading));
    EXPECT_EQ(TakeJournal(), (Lines{"event close 2 Main all", "event close 1 Main all"}));
}

// The instance root is the scene's "Builtin/UI/UI Form Instances" when it exists, else a child of the module.
TEST(UIComponentInstanceRootTest, UsesTheSceneRootOrMakesItsOwn) {
    testsupport::LogCapture logs;
    testsupport::Headless h;
    engine::GameObject* builtin = engine::GameObject::Create("Builtin");
    engine::GameObject* uiFolder = engine::GameObject::Create("UI", &builtin->transform());
    engine::GameObject* sceneRoot = engine::GameObject::Create("UI Form Instances", &uiFolder->transform());
    engine::GameObject* framework = engine::GameObject::Create("Framework");
    // The module sits on an unrelated object, so the root it finds can only come from the scene
    // path.
    auto* ui = framework->AddComponent<UIComponent>();
    EXPECT_EQ(ui->InstanceRoot(), sceneRoot);
    ASSERT_TRUE(ui->AddUIGroup("G"));
    EXPECT_EQ(ui->GetUIGroup("G")->Object()->Parent(), sceneRoot);

    engine::GameObject* other = engine::GameObject::Create("Other");
    // The frame lets the destruction take effect. Without it the second module could still find
    // the old scene root by its path.
    engine::GameObject::Destroy(builtin);
    h.Frame();
    auto* own = other->AddComponent<UIComponent>();
    engine::GameObject* made = own->InstanceRoot();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "UI Form Instances");
    EXPECT_EQ(made->Parent(), other);
}

}  // namespace
