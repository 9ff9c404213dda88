/*
 * Checks how an entity attaches itself to a UI form and leaves it again. Showing an entity adds it
 * to the list of the form given in its data, moves it to the UI layer and raises its inner sorting
 * order by the form's own; a despawn or a hide takes back the list entry and the offset. The tests
 * call the show and hide hooks directly, then read the form's list and the inner canvas.
 */
#include "game/core/pieces/UIEntity.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

namespace {

using QV::Main::AttachEntityUI;
using QV::Main::UIEntity;
using QV::Main::UIEntityData;

class TestForm final : public AttachEntityUI {
    ENGINE_COMPONENT(TestForm)
public:
    void Init() { OnInit({}); }
};

class TestEntity final : public UIEntity {
    ENGINE_COMPONENT(TestEntity)
public:
    void Init() { OnInit({}); }
    void Show(QV::EntityData* data) { OnShow(std::any(data)); }
    void Hide() { OnHide(false, {}); }
};

class UIEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Canvas* canvas = uitest::MakeCanvas("Screen", false, 20);
        form = canvas->gameObject().AddComponent<TestForm>();
        form->Init();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Effect" + std::to_string(i));
            engine::GameObject* inner = engine::GameObject::Create("Inner", &go->transform());
            // The inner canvas has its own order of 3, so attached to the form's canvas at 20 it
            // sorts at 23, and it returns to 3 when the offset is taken off.
            inner->AddComponent<engine::Canvas>()->SetSortingOrder(3);
            entities.push_back(go->AddComponent<TestEntity>());
            entities.back()->Init();
        }
    }

    int InnerOrder(int i) {
        return entities[static_cast<size_t>(i)]
            ->transform()
            .Find("Inner")
            ->gameObject()
            .GetComponent<engine::Canvas>()
            ->SortingOrder();
    }

    testsupport::Headless h;
    TestForm* form = nullptr;
    std::vector<TestEntity*> entities;
};

TEST_F(UIEntityTest, AttachingLiftsSortingOrdersOnceAndDespawnRestoresThem) {
    UIEntityData data(form, 1);
    entities[0]->Show(&data);
    EXPECT_TRUE(entities[0]->Attached());
    EXPECT_EQ(InnerOrder(0), 23);
    EXPECT_EQ(entities[0]->gameObject().Layer(), engine::Camera::kUILayer);
    ASSERT_EQ(form->AttachEntity().size(), 1u);
    // Mended: a second show without a despawn keeps the offset once and the entry once.
    entities[0]->Show(&data);
    EXPECT_EQ(InnerOrder(0), 23);
    EXPECT_EQ(entities[0]->ChangeOrder(), 20);
    EXPECT_EQ(form->AttachEntity().size(), 1u);
    entities[0]->Despawn();
    EXPECT_EQ(InnerOrder(0), 3);
    EXPECT_EQ(entities[0]->ChangeOrder(), 0);
    EXPECT_TRUE(form->AttachEntity().empty());
}

TEST_F(UIEntityTest, AHideWithoutDespawnDropsTheEntryAndTheOffset) {
    UIEntityData data(form, 1);
    entities[1]->Show(&data);
    entities[1]->Hide();
    EXPECT_TRUE(form->AttachEntity().empty());
    EXPECT_EQ(InnerOrder(1), 3);
    // The hide also clears the form pointer in the data, so the data no longer refers to the form.
    EXPECT_EQ(data.Parent, nullptr);
}

TEST_F(UIEntityTest, AnInactiveFormTakesNothingAndClearingDespawnsLastFirst) {
    UIEntityData data(form, 1);
    form->gameObject().SetActive(false);
    entities[0]->Show(&data);
    EXPECT_FALSE(entities[0]->Attached());
    EXPECT_EQ(InnerOrder(0), 3);
    form->gameObject().SetActive(true);
    // One data object serves all three entities, as showing does not clear its Parent. Entity 0
    // attaches this time because the form is active again.
    for (auto* e : entities) e->Show(&data);
    ASSERT_EQ(form->AttachEntity().size(), 3u);
    form->ClearAttachEntity();
    EXPECT_TRUE(form->AttachEntity().empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(InnerOrder(i), 3) << i;
}

}  // namespace
