// Entity logic registry: creation by name, lookup of an object's logic, replacement and the typed names.
#include "appfw/entity/EntityLogicRegistry.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using appfw::EntityLogic;
using appfw::EntityLogicRegistry;

// Drives the static registry through one name's whole life and through the lookup from type to
// name. The three logic classes are empty and differ only in type, so a dynamic_cast or a
// component lookup is enough to tell which class a name stands for. Registrations are not tied to
// any test object, so each test unregisters the names it added before it ends.
class RegistryLogicA : public EntityLogic {
    ENGINE_COMPONENT(RegistryLogicA)
};
class RegistryLogicB : public EntityLogic {
    ENGINE_COMPONENT(RegistryLogicB)
};
class RegistryLogicC : public EntityLogic {
    ENGINE_COMPONENT(RegistryLogicC)
};

TEST(EntityLogicRegistryTest, CreatesFindsAndReplacesByName) {
    testsupport::LogCapture logs;
    testsupport::Headless h;
    EntityLogicRegistry::Register<RegistryLogicA>("Test.Registry.Logic");
    ASSERT_TRUE(EntityLogicRegistry::Has("Test.Registry.Logic"));
    EXPECT_NE(dynamic_cast<RegistryLogicA*>(EntityLogicRegistry::Create("Test.Registry.Logic").get()),
              nullptr);

    engine::GameObject* object = engine::GameObject::Create("Holder");
    // The object keeps this one component until the end of the test, so later changes in what Find
    // returns come from the registry alone.
    auto* a = object->AddComponent<RegistryLogicA>();
    EXPECT_EQ(EntityLogicRegistry::Find("Test.Registry.Logic", *object), a);

    // A name that is already taken can be registered again without an Unregister; the new type
    // takes its place.
    EntityLogicRegistry::Register<RegistryLogicB>("Test.Registry.Logic");
    EXPECT_NE(dynamic_cast<RegistryLogicB*>(EntityLogicRegistry::Create("Test.Registry.Logic").get()),
              nullptr);
    // Find goes by the type registered now, which is B. The object holds only an A, so the result
    // is null although that component is still attached.
    EXPECT_EQ(EntityLogicRegistry::Find("Test.Registry.Logic", *object), nullptr);

    EntityLogicRegistry::Unregister("Test.Registry.Logic");
    EXPECT_FALSE(EntityLogicRegistry::Has("Test.Registry.Logic"));
    EXPECT_EQ(EntityLogicRegistry::Create("Test.Registry.Logic"), nullptr);
    EXPECT_EQ(EntityLogicRegistry::Find("Test.Registry.Logic", *object), nullptr);
    // The capture starts before the first Register, so this is the total for the whole test; a
    // second error from any step, the replacement included, would fail it.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
}

TEST(EntityLogicRegistryTest, TypedNamesUseTheRegisteredNameOrRegisterOne) {
    testsupport::Headless h;
    EntityLogicRegistry::Register<RegistryLogicA>("Test.Registry.A");
    EXPECT_EQ(EntityLogicRegistry::NameOf<RegistryLogicA>(), "Test.Registry.A");
    // C has no name yet, so asking for one registers it. The generated text is not fixed, so it is
    // kept for the checks and the Unregister below.
    const std::string generated = EntityLogicRegistry::NameOf<RegistryLogicC>();
    EXPECT_FALSE(generated.empty());
    EXPECT_TRUE(EntityLogicRegistry::Has(generated));
    EXPECT_EQ(EntityLogicRegistry::NameOf<RegistryLogicC>(), generated);
    EntityLogicRegistry::Unregister("Test.Registry.A");
    EntityLogicRegistry::Unregister(generated);
}

}  // namespace
