// Widgets shared by screens and games: a button that swells and clicks audibly, a toggle that swells while
// on, sliders and a button that report raw presses, a press sink, and a drag pass from a nested scroll view.
#pragma once

#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace QV::Main {

class AniButton_Russian : public engine::Button {
    ENGINE_COMPONENT(AniButton_Russian)
public:
    AniButton_Russian() = default;
    AniButton_Russian(const AniButton_Russian& other) = default;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    std::function<void()> OnPointDown;
    std::function<void()> OnPointUp;
    bool UseDefaultAni = true;
    bool UseSound = true;
    engine::Vector3 InitScale() const { return initScale; }

protected:
    void Awake() override;

private:
    engine::Vector3 initScale = engine::Vector3::one();
};

class AniToggle_Russian : public engine::Toggle {
    ENGINE_COMPONENT(AniToggle_Russian)
public:
    AniToggle_Russian() = default;
    AniToggle_Russian(const AniToggle_Russian& other)
        : engine::Toggle(other), UseDefaultAni(other.UseDefaultAni) {}

    bool UseDefaultAni = true;

    void Awake() override;
    // Removes only its own value-changed listener.
    void OnDestroy() override;

private:
    void OnValueChanged(bool on);

    engine::Vector3 initScale = engine::Vector3::one();
    engine::Vector3 bigScale = engine::Vector3::one();
    engine::Action<bool>::Token listener_ = 0;
};

// Presses and releases go to the callbacks; a press does not move the handle (dragging still does).
class AniSlider_Russian : public engine::Slider {
    ENGINE_COMPONENT(AniSlider_Russian)
public:
    AniSlider_Russian() = default;
    AniSlider_Russian(const AniSlider_Russian& other) : engine::Slider(other) {}

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    std::function<void()> onPointDown;
    std::function<void()> onPointUp;
};

class EventSlider_Russian : public engine::Slider {
    ENGINE_COMPONENT(EventSlider_Russian)
public:
    EventSlider_Russian() = default;
    EventSlider_Russian(const EventSlider_Russian& other) : engine::Slider(other) {}

    void OnPointerDown(engine::PointerEventData& data) override;

    std::function<void()> DownCallback;
};

// Takes presses and does nothing with them.
class AdsorbableSlider_Russian : public engine::Slider {
    ENGINE_COMPONENT(AdsorbableSlider_Russian)
public:
    AdsorbableSlider_Russian() = default;
    AdsorbableSlider_Russian(const AdsorbableSlider_Russian& other) : engine::Slider(other) {}

    void OnPointerDown(engine::PointerEventData& /*data*/) override {}
    void OnPointerUp(engine::PointerEventData& /*data*/) override {}
};

class EventButton_Russian : public engine::Button, public engine::IDragHandler {
    ENGINE_COMPONENT(EventButton_Russian)
public:
    EventButton_Russian() = default;
    EventButton_Russian(const EventButton_Russian& other) : engine::Button(other) {}

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    std::function<void(engine::PointerEventData&)> onPointDown;
    std::function<void(engine::PointerEventData&)> onPointUp;
    std::function<void(engine::PointerEventData&)> onDrag;
};

// On the content of a nested scroll view: drags across its own direction go to the parent that handles them.
class UIDragEventPass_Russian : public engine::Behaviour,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
    ENGINE_COMPONENT(UIDragEventPass_Russian)
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    UIDragEventPass_Russian() = default;
    UIDragEventPass_Russian(const UIDragEventPass_Russian& other)
        : engine::Behaviour(other), m_direction(other.m_direction) {}

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Handle<engine::GameObject> Parent;
    engine::Handle<engine::ScrollRect> scrollRect;
    Direction m_direction = Direction::Horizontal;
    Direction BeginDragDirection() const { return m_BeginDragDirection; }

private:
    template <class H>
    bool Pass(engine::PointerEventData& data, void (H::*method)(engine::PointerEventData&));

    Direction m_BeginDragDirection = Direction::Horizontal;
};

}  // namespace QV::Main
