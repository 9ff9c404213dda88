// Small components and logic classes the prefab tests load by name.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/scene/Component.h"

namespace prefabtest {

class TestSprite : public engine::Component {
    ENGINE_COMPONENT(TestSprite)
public:
    // The defaults here matter to the tests: a key missing from the JSON must leave them as they
    // are.
    engine::Color color = engine::Color::white();
    engine::Vector2 size{1, 1};
    std::string sprite;
    int order = 0;
};

class TestLabel : public engine::Component {
    ENGINE_COMPONENT(TestLabel)
public:
    std::string text;
    std::vector<std::string> lines;
    bool bold = false;
};

// Counts lifecycle hooks across every instance, by class.
struct HookCounts {
    // The counts are totals over all instances of a class, so two running copies add 2 to update
    // in one frame.
    int awake = 0;
    int enable = 0;
    int update = 0;
};
// Inline variables give one object shared by every test source that includes this header.
inline HookCounts g_homeHooks;
inline HookCounts g_popupHooks;

class TestHomeForm : public engine::Behaviour {
    ENGINE_COMPONENT(TestHomeForm)
public:
    void Awake() override { ++g_homeHooks.awake; }
    void OnEnable() override { ++g_homeHooks.enable; }
    void Update() override { ++g_homeHooks.update; }
};

class TestPopup : public engine::Behaviour {
    ENGINE_COMPONENT(TestPopup)
public:
    void Awake() override { ++g_popupHooks.awake; }
    void OnEnable() override { ++g_popupHooks.enable; }
    void Update() override { ++g_popupHooks.update; }
};

// Called from SetUp of several fixtures, so the same names are registered again and again within
// one test program.
inline void RegisterTestTypes() {
    using engine::PropertyReader;
    engine::ComponentRegistry::Register<TestSprite>("TestSprite", [](TestSprite& c, const PropertyReader& p) {
        // Each read passes the current field as its fallback, so an absent key changes nothing.
        c.color = p.Color("color", c.color);
        c.size = p.Vector2("size", c.size);
        c.sprite = p.String("sprite", c.sprite);
        c.order = p.Int("order", c.order);
    });
    engine::ComponentRegistry::Register<TestLabel>("TestLabel", [](TestLabel& c, const PropertyReader& p) {
        c.text = p.String("text", c.text);
        c.lines = p.Strings("lines", c.lines);
        // "bold" lives in a nested "style" object. Without that object the flag keeps its value.
        if (auto style = p.Object("style")) c.bold = style->Bool("bold", c.bold);
    });
    engine::LogicRegistry::Register<TestHomeForm>("TestHomeForm");
    engine::LogicRegistry::Register<TestPopup>("TestPopup");
    // Zeroed for every test, so expected counts do not depend on which tests ran before.
    g_homeHooks = {};
    g_popupHooks = {};
}

}  // namespace prefabtest
