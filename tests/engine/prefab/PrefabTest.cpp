// Prefab templates: independent copies, lifecycle hooks on copies only, templates built in code.
#include "engine/prefab/Prefab.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/prefab/PrefabTestTypes.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::PrefabLoader;
using engine::Vector3;
using prefabtest::g_homeHooks;
using prefabtest::g_popupHooks;
using prefabtest::TestLabel;
using prefabtest::TestSprite;

// The template is declared after the application, so it is destroyed first, while the application
// still exists. Swapping the two members would reverse that.
class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefabtest::RegisterTestTypes();
        const auto text =
            engine::Files::ReadAllText(std::string(QV_TEST_DATA_DIR) + "/prefab/Forms/HomeForm.json");
        ASSERT_TRUE(text);
        home = PrefabLoader::Load(*text, "Forms/HomeForm.json");
        ASSERT_TRUE(home);
    }
    testsupport::Headless h;
    std::unique_ptr<Prefab> home;
};

// Changes a string, a pose, a list and a name in one copy, then checks that neither the other copy
// nor the template follows.
TEST_F(PrefabTest, TwoCopiesAreIndependentOfEachOtherAndOfTheTemplate) {
    GameObject* a = home->Instantiate();
    GameObject* b = home->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), std::string("HomeForm") + std::string(GameObject::kCloneSuffix));
    EXPECT_TRUE(a->ActiveInHierarchy());
    // A template belongs to no playing scene, but a copy made without a parent lands in the active
    // one.
    EXPECT_EQ(a->GetScene(), &h.App().Scenes().ActiveScene());

    engine::Transform* pauseA = a->transform().Find("Center/BtnPause");
    engine::Transform* pauseB = b->transform().Find("Center/BtnPause");
    ASSERT_TRUE(pauseA && pauseB);
    EXPECT_NE(pauseA, pauseB);
    pauseA->gameObject().GetComponent<TestSprite>()->sprite = "changed";
    pauseA->SetLocalPosition({50, 0, 0});
    // The list has two lines in the template, so copy a now has three. A list shared between
    // copies would show 3 in the check on b below.
    a->transform()
        .Find("Center/Btn Start (1)")
        ->gameObject()
        .GetComponent<TestLabel>()
        ->lines.push_back("third");
    // Renaming also changes which paths resolve. "Center" must still be found in the other copy
    // and in the template.
    a->transform().Find("Center")->gameObject().SetName("Moved");

    EXPECT_EQ(pauseB->gameObject().GetComponent<TestSprite>()->sprite, "btn_pause");
    EXPECT_EQ(pauseB->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(
        b->transform().Find("Center/Btn Start (1)")->gameObject().GetComponent<TestLabel>()->lines.size(),
        2u);
    EXPECT_EQ(home->Find("Center/BtnPause")->GetComponent<TestSprite>()->sprite, "btn_pause");
    EXPECT_TRUE(b->transform().Find("Center"));
    EXPECT_TRUE(home->Find("Center"));

    GameObject::Destroy(a);
    // Lets a destruction that waits for the frame finish before the survivors are checked.
    h.Frame();
    EXPECT_TRUE(b->transform().Find("Center/BtnPause"));
    EXPECT_TRUE(home->Find("Center/BtnPause"));
}

// An active copy awakes during Instantiate, while an inactive branch waits until it is switched
// on.
TEST_F(PrefabTest, CopiesRunTheirHooksAndInactiveChildrenWait) {
    GameObject* a = home->Instantiate();
    EXPECT_EQ(g_homeHooks.awake, 1);  // before Instantiate returns
    EXPECT_EQ(g_homeHooks.enable, 1);
    home->Instantiate();
    EXPECT_EQ(g_homeHooks.awake, 2);
    h.Frame();
    // One frame with two copies gives two updates. A third would mean the template was running
    // too.
    EXPECT_EQ(g_homeHooks.update, 2);  // the template's logic never runs

    GameObject& hidden = a->transform().Find("Hidden")->gameObject();
    EXPECT_FALSE(hidden.ActiveSelf());
    // Inner is inactive because its parent is, whatever its own flag says. Activating the parent
    // below is enough to make it active.
    EXPECT_FALSE(a->transform().Find("Hidden/Inner")->gameObject().ActiveInHierarchy());
    EXPECT_EQ(g_popupHooks.awake, 0);
    hidden.SetActive(true);
    // The hook has run by the time SetActive returns. No frame is needed in between.
    EXPECT_EQ(g_popupHooks.awake, 1);
    EXPECT_TRUE(a->transform().Find("Hidden/Inner")->gameObject().ActiveInHierarchy());
}

// The root's own "active" flag is copied like other settings. Instantiate activates nothing that
// the file switched off, so the logic awakes only when the caller turns the copy on.
TEST_F(PrefabTest, AnInactiveRootMakesInactiveCopies) {
    auto prefab = PrefabLoader::Load(R"({"name": "Off", "active": false, "logic": "TestPopup"})", "off.json");
    ASSERT_TRUE(prefab);
    GameObject* copy = prefab->Instantiate();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(g_popupHooks.awake, 0);
    copy->SetActive(true);
    EXPECT_EQ(g_popupHooks.awake, 1);
}

// The given parent moves the copy, but its local pose, layer and tags stay as the template has
// them.
TEST_F(PrefabTest, CopiesGoUnderTheParentWithTheirLocalPose) {
    GameObject* parent = GameObject::Create("Board");
    parent->transform().SetLocalPosition({100, 0, 0});
    GameObject* copy = home->Instantiate(&parent->transform());
    EXPECT_EQ(copy->Parent(), parent);
    // The parent's offset (100, 0, 0) plus Center's (0, 10, 0) gives (100, 10, 0).
    EXPECT_EQ(copy->transform().Find("Center")->Position(), Vector3(100, 10, 0));
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_TRUE(copy->transform().Find("Center/BtnPause")->gameObject().CompareTag("Button"));
}

TEST_F(PrefabTest, TemplatesStayOutOfScenesAndSurviveSceneLoads) {
    // A search by name must not return a template, or game code could change the source of later
    // copies.
    EXPECT_EQ(GameObject::Find("HomeForm"), nullptr);
    h.App().Scenes().LoadScene("Next");
    h.Frame();
    ASSERT_TRUE(home->Root());
    EXPECT_TRUE(home->Instantiate());
}

TEST_F(PrefabTest, DroppingThePrefabDestroysTheTemplateNotTheCopies) {
    GameObject* copy = home->Instantiate();
    // The handle turns false once its object is destroyed. A raw pointer could not be tested after
    // that point.
    engine::Handle<GameObject> templ(home->Root());
    home.reset();
    h.Frame();
    EXPECT_FALSE(templ);
    EXPECT_TRUE(copy->transform().Find("Center/BtnPause"));
}

// A template assembled in code follows the same rules as a loaded one: it is inactive as a whole,
// found by path and copied independently.
TEST_F(PrefabTest, ATemplateBuiltInCodeBehavesLikeALoadedOne) {
    auto dialog = Prefab::Build("ConfirmDialog", [](GameObject& root) {
        root.AddComponent<prefabtest::TestHomeForm>();
        // Giving the parent at creation puts the child inside the template from the start, so it
        // is never active in a scene.
        GameObject* title = GameObject::Create("Title", &root.transform());
        title->AddComponent<TestLabel>()->text = "Sure?";
        title->transform().SetLocalPosition({0, 40, 0});
        GameObject::Create("BtnOk", &root.transform());
    });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(g_homeHooks.awake, 0);  // nothing awakes while building
    EXPECT_FALSE(dialog->Root()->ActiveInHierarchy());
    EXPECT_TRUE(dialog->Find("BtnOk"));

    GameObject* a = dialog->Instantiate();
    GameObject* b = dialog->Instantiate();
    EXPECT_EQ(g_homeHooks.awake, 2);
    a->transform().Find("Title")->gameObject().GetComponent<TestLabel>()->text = "Quit?";
    EXPECT_EQ(b->transform().Find("Title")->gameObject().GetComponent<TestLabel>()->text, "Sure?");
    EXPECT_EQ(b->transform().Find("Title")->LocalPosition(), Vector3(0, 40, 0));
}

// Uses no fixture, because the test itself decides when each application starts and ends.
TEST(PrefabLifetimeTest, ATemplateDiesWithItsApplication) {
    std::unique_ptr<Prefab> prefab;
    {
        testsupport::Headless first;
        prefab = PrefabLoader::Load(R"({"name": "A"})", "a.json");
        ASSERT_TRUE(prefab);
    }
    // The prefab outlives its application here, so it must answer null and not hand out a pointer
    // to a destroyed root.
    EXPECT_EQ(prefab->Root(), nullptr);
    testsupport::Headless second;
    // A second application does not revive the old template, so instantiating it gives null.
    EXPECT_EQ(prefab->Instantiate(), nullptr);
    // A new application gets a fresh holder.
    EXPECT_TRUE(PrefabLoader::Load(R"({"name": "B"})", "b.json"));
}

}  // namespace
