// Carousel of cards laid out around the one in front: drags move through the row and snap to a whole card, a
// tap brings a card forward, and an optional timer advances the front card every 5 s.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace QV {

class QVCardView final : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerClickHandler {
    ENGINE_COMPONENT(QVCardView)
public:
    struct Card {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::GameObject> page;
    };

    QVCardView() = default;
    QVCardView(const QVCardView& other);

    engine::Handle<engine::GameObject> templateObject;
    engine::Handle<engine::GameObject> pageTemplate;
    engine::Vector2 offset{100.0f, 0.0f};
    float mMoveSpeed = 0.01f;
    bool IfLoop = false;
    bool m_IsScale = false;
    float m_ReduceScale = 0.2f;
    bool m_ChangeAlpha = true;
    bool m_ChangeColor = true;
    bool m_AutoChangeTop = false;
    bool m_UseCurve = false;
    engine::AnimationCurve ScaleCurve, PosCurve;
    // Raised with the card's object and index when a card becomes the front card.
    engine::Action<engine::GameObject*, int> onTopChanged;

    engine::GameObject* Spawn(const std::string& name);
    void BringUp(const std::string& name);
    engine::Transform* SetCardName(int index, const std::string& name);
    engine::Transform* GetCardByName(const std::string& name) const;
    engine::GameObject* GetTop() const;
    // Moves the front card out to a world position and scale; drag and layout wait for MoveBack.
    void Move(engine::Vector2 offsetTo, float scale, float duration);
    void MoveBack(float duration);
    void Remove(const std::string& name);
    void Clear();
    void ClearToCache();
    void ResetAutoChangeTime();
    void Refresh(bool isAuto = false, bool isInvoke = true);

    float Current() const { return current_; }
    void SetCurrent(float value) { current_ = value; }
    bool Dragging() const { return draging_; }
    const std::vector<Card>& Cards() const { return cards_; }
    size_t CacheSize() const { return cache_.size(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    friend void RegisterQVCardViewPrefabTypes();

    void TweenCurrentTo(float target, std::function<void()> onUpdate, std::function<void()> onComplete);
    void SetChildrenShown(bool shown);
    void ToCache(engine::GameObject& go);

    // Template links read from a prefab, found from each copy's own object when it wakes.
    std::string templatePath_, pageTemplatePath_;
    bool mDisableDrag_ = false;
    bool draging_ = false;
    float current_ = 0.0f;
    engine::Handle<engine::RectTransform> top_;
    std::vector<Card> cards_;
    bool autoChangeDirRight_ = true;
    float lastAutoChangeTime_ = 0.0f;
    std::vector<engine::Handle<engine::GameObject>> cache_;
    engine::Vector2 mStartVector2_;
    engine::Tween tween_;
};

// Registers "QVCardView": "templateObject" and "pageTemplate" (paths), "offset" ([x, y]), "mMoveSpeed",
// "IfLoop", "m_IsScale", "m_ReduceScale", "m_ChangeAlpha", "m_ChangeColor", "m_AutoChangeTop", "m_UseCurve",
// "ScaleCurve" and "PosCurve" (arrays of {"time", "value", "inTangent", "outTangent"}); safe to call more
// than once.
void RegisterQVCardViewPrefabTypes();

}  // namespace QV
