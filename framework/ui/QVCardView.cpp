// Card carousel: distance-based layout (scale, position, draw order, alpha), drag snapping and the timed
// advance.
#include "framework/ui/QVCardView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Invariant.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/WidgetRef.h"
#include "framework/core/QVDebug.h"

namespace QV {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Measured on the real-time clock, from the last drag, click, removal, enable or advance.
constexpr float kAutoChangeSeconds = 5.0f;
// The same for every move of current_, however many cards it crosses.
constexpr float kSnapSeconds = 0.2f;

// Climbs from the target through its parents, so a press on a label deep inside a card counts as
// that card. A null target gives false.
bool IsOrContains(const GameObject& root, const GameObject* target) {
    for (const Transform* t = target ? &target->transform() : nullptr; t; t = t->Parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}

}  // namespace

// Copies the configuration only. Cards, cache, top card, tween and drag state are left out, so a
// copy starts empty and does not act on the source's cards. A new configurable field must be added
// to this list, or copies will lose it.
QVCardView::QVCardView(const QVCardView& other)
    : Behaviour(other),
      templateObject(other.templateObject),
      pageTemplate(other.pageTemplate),
      offset(other.offset),
      mMoveSpeed(other.mMoveSpeed),
      IfLoop(other.IfLoop),
      m_IsScale(other.m_IsScale),
      m_ReduceScale(other.m_ReduceScale),
      m_ChangeAlpha(other.m_ChangeAlpha),
      m_ChangeColor(other.m_ChangeColor),
      m_AutoChangeTop(other.m_AutoChangeTop),
      m_UseCurve(other.m_UseCurve),
      ScaleCurve(other.ScaleCurve),
      PosCurve(other.PosCurve),
      templatePath_(other.templatePath_),
      pageTemplatePath_(other.pageTemplatePath_) {}

void QVCardView::Awake() {
    // An empty path leaves the handle as it was, for instance one set directly; a path that does
    // not resolve is reported and clears it.
    auto link = [this](const std::string& path, engine::Handle<GameObject>& target) {
        if (path.empty()) return;
        GameObject* found = engine::WidgetPaths::Resolve(gameObject(), path);
        if (!found) engine::WidgetPaths::ReportMissing(gameObject(), path);
        target = found;
    };
    link(templatePath_, templateObject);
    link(pageTemplatePath_, pageTemplate);
    // The template only serves as a source for copies, which Spawn activates one by one.
    if (GameObject* t = templateObject.Get()) t->SetActive(false);
}

void QVCardView::Start() {
    // The owner spawns the cards; the view starts empty.
    lastAutoChangeTime_ = engine::Time::RealtimeSinceStartup();
}

// Time spent disabled still passes on the real-time clock; without this restart an advance could
// fire right after enabling.
void QVCardView::OnEnable() {
    lastAutoChangeTime_ = engine::Time::RealtimeSinceStartup();
}

void QVCardView::ResetAutoChangeTime() {
    lastAutoChangeTime_ = engine::Time::RealtimeSinceStartup();
}

// Prefers the most recently cached card and needs the template only when the cache yields none.
// The new card stays at the local origin in full size until the next Refresh, which the caller has
// to bring about, for example through BringUp.
GameObject* QVCardView::Spawn(const std::string& name) {
    GameObject* go = nullptr;
    // A cached object may have been destroyed meanwhile, so dead handles are discarded until a
    // live one turns up.
    while (!cache_.empty() && !go) {
        go = cache_.back().Get();
        cache_.pop_back();
    }
    if (!go) {
        GameObject* tmpl = templateObject.Get();
        if (!tmpl) return nullptr;
        go = GameObject::Instantiate(*tmpl, &transform(), false);
    }
    // A card from the cache is inactive, sits outside the view and still has the scale and
    // position of its last layout; all of that is undone here.
    auto reset = [](GameObject& obj, Transform* parent) {
        obj.transform().SetParent(parent, false);
        obj.transform().SetLocalPosition({0, 0, 0});
        obj.transform().SetLocalScale({1, 1, 1});
        obj.transform().SetLocalRotation(engine::Quaternion::Identity());
        obj.SetActive(true);
    };
    go->SetName(name);
    reset(*go, &transform());
    Card card{go, nullptr};
    if (GameObject* pt = pageTemplate.Get()) {
        // The page marker is placed beside its template, so SetChildrenShown can hide all markers
        // through their common parent.
        GameObject* page = GameObject::Instantiate(*pt, pt->transform().Parent(), false);
        reset(*page, pt->transform().Parent());
        card.page = page;
    }
    // The place in this list is the card's index, the unit in which current_ and the tween targets
    // are measured.
    cards_.push_back(card);
    return go;
}

// Lays out the cards around current_, a fractional index: 1.5 is halfway between cards 1 and 2.
// isInvoke decides whether listeners hear of the front card. While Move holds the view nothing is
// laid out, so the moved card is not pulled back.
void QVCardView::Refresh(bool /*isAuto*/, bool isInvoke) {
    if (mDisableDrag_) return;
    const int n = static_cast<int>(cards_.size());
    if (n == 0) return;
    if (!IfLoop) {
        current_ = std::clamp(current_, 0.0f, static_cast<float>(n - 1));
    } else if (current_ >= static_cast<float>(n)) {
        // With five cards, 5 becomes 0 and anything below -1 becomes 4. Exactly -1 may stay,
        // because the wrapped distance below already puts card 4 in front: 4 - (-1) = 5, and 5 - 5
        // = 0.
        current_ = 0.0f;
    } else if (current_ < -1.0f) {
        current_ = static_cast<float>(n - 1);
    }
    int frontIndex = -1;
    for (int i = 0; i < n; ++i) {
        GameObject* go = cards_[static_cast<size_t>(i)].root.Get();
        if (!go) continue;
        // Signed distance from the front; the sign chooses the side. Looping brings far cards
        // round the other way: with six cards h is 2, so at current_ 0 card 4 gets 4 - 6 = -2, and
        // at current_ 5 card 0 gets 6 - 5 = 1.
        float c = static_cast<float>(i) - current_;
        if (IfLoop) {
            const float h = static_cast<float>(n / 2 - 1);
            if (c < 0 && std::fabs(c) > h) {
                c = static_cast<float>(n) - std::fabs(c);
            } else if (c >= 0 && c > h) {
                c = c - static_cast<float>(n);
            }
        }
        const float d = std::fabs(c);
        float s = 1.0f;
        if (m_IsScale) {
            // A reduction of 0.2 gives a card at distance 2 the scale 0.6. The clamp stops at 0,
            // so distant cards are not mirrored by a negative scale; curve values are used as they
            // come.
            s = m_UseCurve ? ScaleCurve.Evaluate(d) : std::clamp(1.0f - d * m_ReduceScale, 0.0f, 1.0f);
            go->transform().SetLocalScale({s, s, s});
        }
        Vector2 pos = offset * c;
        if (m_UseCurve) {
            const float k = PosCurve.Evaluate(d);
            // The curve supplies only the size of the shift and c its direction: offset 100, a
            // curve value of 1.5 and c = -2 give -150. A card exactly in front sits at zero
            // whatever the curve says.
            pos = c > 0 ? offset * k : (c < 0 ? offset * -k : Vector2{});
        }
        if (auto* r = go->GetComponent<RectTransform>()) r->SetAnchoredPosition(pos);
        // At most the card within half a step is in front. At exactly 1.5 neither neighbour
        // qualifies, so top_ keeps its former card and no event is raised.
        if (d < 0.5f) {
            go->transform().SetAsLastSibling();
            top_ = go->GetComponent<RectTransform>();
            frontIndex = i;
        } else {
            // Nearer cards get higher indices and so are drawn over farther ones: with five cards,
            // distance 1 gives index 3 and distance 2 gives index 2.
            go->transform().SetSiblingIndex(n - 1 - static_cast<int>(std::ceil(d)));
        }
        for (engine::Button* b : go->GetComponentsInChildren<engine::Button>(true)) {
            // Only the front card reacts to its buttons. Buttons that are not interactable are
            // passed over and keep their enabled state.
            if (b->Interactable()) b->SetEnabled(d < 0.5f);
        }
    }
    // Needs a second pass because frontIndex is known only after every card has been measured. The
    // gap counts places in the list; with no front card all get 0.5.
    if (m_ChangeAlpha) {
        for (int i = 0; i < n; ++i) {
            GameObject* go = cards_[static_cast<size_t>(i)].root.Get();
            if (!go) continue;
            const int gap = frontIndex < 0 ? 2 : std::abs(i - frontIndex);
            auto* group = go->GetOrAddComponent<engine::CanvasGroup>();
            group->SetAlpha(gap == 0 ? 1.0f : (gap == 1 ? 0.7f : 0.5f));
        }
    }
    // Raised after the layout is complete. It repeats on each such call even if the front card is
    // the same, so listeners hear it throughout a drag.
    if (frontIndex >= 0 && isInvoke) {
        onTopChanged.Invoke(cards_[static_cast<size_t>(frontIndex)].root.Get(), frontIndex);
    }
}

// Changes only the number current_; the cards move because onUpdate calls Refresh. The former
// tween is killed first, since two would write current_ in turn. The lambdas hold a handle because
// the tween may outlast the view.
void QVCardView::TweenCurrentTo(float target, std::function<void()> onUpdate,
                                std::function<void()> onComplete) {
    tween_.Kill();
    engine::Handle<QVCardView> self(this);
    tween_ = engine::Tweens::To(
        this, [self] { return self ? self->current_ : 0.0f; },
        [self](float v) {
            if (self) self->current_ = v;
        },
        target, kSnapSeconds);
    if (onUpdate) tween_.OnUpdate(std::move(onUpdate));
    if (onComplete) tween_.OnComplete(std::move(onComplete));
}

void QVCardView::OnBeginDrag(engine::PointerEventData& data) {
    mStartVector2_ = data.position;
    QVDebug::Log("mStartVector2(" + engine::FormatFloat(data.position.x) + ", " +
                     engine::FormatFloat(data.position.y) + ")",
                 QVDebug::Amber);
}

void QVCardView::OnDrag(engine::PointerEventData& data) {
    if (mDisableDrag_) return;
    draging_ = true;
    ResetAutoChangeTime();
    // Subtracted, so dragging left goes to higher indices: with mMoveSpeed 0.01, a delta of -50
    // adds half a card.
    current_ -= mMoveSpeed * data.delta.x;
    Refresh(false, true);
}

void QVCardView::OnEndDrag(engine::PointerEventData&) {
    if (mDisableDrag_) return;
    const float target = std::nearbyint(current_);  // halves go to the even card
    // On a whole index the last drag step has already laid the cards out, so no tween is needed.
    // In a loop of five, 4.6 snaps to 5, which Refresh then turns into 0.
    if (target != current_) {
        engine::Handle<QVCardView> self(this);
        TweenCurrentTo(
            target,
            [self] {
                if (self) self->Refresh(false, true);
            },
            nullptr);
    }
    draging_ = false;
    ResetAutoChangeTime();
}

void QVCardView::OnPointerClick(engine::PointerEventData& data) {
    // A click that arrives while a drag is in progress must not select a card.
    if (draging_) return;
    GameObject* pressed = data.pointerPress();
    if (!pressed) pressed = data.rawPointerPress();
    if (RectTransform* top = top_.Get(); top && pressed == &top->gameObject()) return;
    for (size_t i = 0; i < cards_.size(); ++i) {
        GameObject* go = cards_[i].root.Get();
        if (go && IsOrContains(*go, pressed)) {
            engine::Handle<QVCardView> self(this);
            // Listeners are told nothing while the cards slide and once at the end, so cards
            // merely passed on the way are not reported.
            TweenCurrentTo(
                static_cast<float>(i),
                [self] {
                    if (self) self->Refresh(false, false);
                },
                [self] {
                    if (self) self->Refresh(false, true);
                });
            ResetAutoChangeTime();
            return;
        }
    }
}

void QVCardView::Update() {
    // top_ is first set by Refresh, so nothing advances before the first layout.
    if (draging_ || !m_AutoChangeTop || !top_) return;
    const float now = engine::Time::RealtimeSinceStartup();
    if (now - lastAutoChangeTime_ < kAutoChangeSeconds) return;
    int k = 0;
    const std::string& name = top_->gameObject().Name();
    // The advance reads the card's number from its name, counted from 1. The whole name must be a
    // number: "3" passes, while "3a" stops early and an empty name fails.
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), k);
    if (ec != std::errc() || ptr != name.data() + name.size()) {
        lastAutoChangeTime_ = now;  // not a numbered card: no advance
        return;
    }
    int target = 0;
    const int children = static_cast<int>(transform().ChildCount());
    if (autoChangeDirRight_) {
        // Turns round at the last card. With three children, card 2 leads to 3, and card 3 gives 4
        // >= 4, so the direction flips and the target is 2.
        if (k + 1 >= children + 1) {
            autoChangeDirRight_ = false;
            target = k - 1;
        } else {
            target = k + 1;
        }
    } else if (k == 1 || k - 1 < 0) {
        autoChangeDirRight_ = true;
        target = k + 1;
    } else {
        target = k - 1;
    }
    engine::Handle<QVCardView> self(this);
    TweenCurrentTo(
        static_cast<float>(target - 1),
        [self] {
            if (self) self->Refresh(false, true);
        },
        nullptr);
    // Taken at the start of the slide, so the slide is part of the five seconds.
    lastAutoChangeTime_ = now;
}

// Jumps without a tween; the first card of that name wins and an unknown name changes nothing.
// While Move holds the view only current_ changes, and the Refresh at the end of MoveBack shows
// the result.
void QVCardView::BringUp(const std::string& name) {
    for (size_t i = 0; i < cards_.size(); ++i) {
        GameObject* go = cards_[i].root.Get();
        if (go && go->Name() == name) {
            current_ = static_cast<float>(i);
            Refresh(false, true);
            return;
        }
    }
}

// Renaming affects more than display: BringUp, Remove and GetCardByName search by name, and Update
// reads the number from it. A bad index or a destroyed card gives null.
Transform* QVCardView::SetCardName(int index, const std::string& name) {
    if (index < 0 || static_cast<size_t>(index) >= cards_.size()) return nullptr;
    GameObject* go = cards_[static_cast<size_t>(index)].root.Get();
    if (!go) return nullptr;
    go->SetName(name);
    return &go->transform();
}

// Searches the cards in the carousel only, not those waiting in the cache.
Transform* QVCardView::GetCardByName(const std::string& name) const {
    for (const Card& card : cards_) {
        if (GameObject* go = card.root.Get(); go && go->Name() == name) return &go->transform();
    }
    return nullptr;
}

GameObject* QVCardView::GetTop() const {
    RectTransform* top = top_.Get();
    return top ? &top->gameObject() : nullptr;
}

void QVCardView::SetChildrenShown(bool shown) {
    const size_t count = transform().ChildCount();
    // Leaves out the last child, which is the front card because Refresh moves it there. Writing i
    // + 1 < count also avoids the unsigned wrap of count - 1 when there are no children.
    for (size_t i = 0; i + 1 < count; ++i) transform().GetChild(i)->gameObject().SetActive(shown);
    if (GameObject* pt = pageTemplate.Get()) {
        if (Transform* parent = pt->transform().Parent()) parent->gameObject().SetActive(shown);
    }
}

void QVCardView::Move(Vector2 offsetTo, float scale, float duration) {
    RectTransform* top = top_.Get();
    if (!top) return;
    SetChildrenShown(false);
    // Blocks OnDrag and Refresh until MoveBack completes, so no layout overwrites the position and
    // scale being tweened.
    mDisableDrag_ = true;
    engine::Tweens::DoMove(top, Vector3{offsetTo.x, offsetTo.y, 0}, duration).SetEase(engine::Ease::Linear);
    engine::Tweens::DoScale(top, Vector3{scale, scale, scale}, duration).SetEase(engine::Ease::Linear);
}

void QVCardView::MoveBack(float duration) {
    RectTransform* top = top_.Get();
    if (!top) return;
    engine::Handle<QVCardView> self(this);
    engine::Tweens::DoMove(top, Vector3{0, 0, 0}, duration).SetEase(engine::Ease::Linear);
    // Both tweens last equally long, so the end of this one stands for both.
    engine::Tweens::DoScale(top, Vector3{1, 1, 1}, duration).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->SetChildrenShown(true);
        // Has to be cleared before Refresh, which returns at once while it is set.
        self->mDisableDrag_ = false;
        self->Refresh(false, true);
    });
}

// Moves the card beside the view, or to the scene root, so that it drops out of the child count
// used by Update and SetChildrenShown. Callers take it out of cards_ themselves.
void QVCardView::ToCache(GameObject& go) {
    if (Transform* parent = transform().Parent()) {
        go.transform().SetParent(parent, false);
    } else {
        go.transform().SetParent(nullptr, false);
    }
    cache_.emplace_back(&go);
    go.SetActive(false);
}

void QVCardView::Remove(const std::string& name) {
    for (auto it = cards_.begin(); it != cards_.end(); ++it) {
        GameObject* go = it->root.Get();
        if (!go || go->Name() != name) continue;
        // Compared before the card is moved away, because the result decides below whether a new
        // front card must be found.
        const bool wasTop = top_.Get() == go->GetComponent<RectTransform>();
        ToCache(*go);
        cards_.erase(it);
        ResetAutoChangeTime();
        if (wasTop) {
            // If Refresh finds no front card, for instance in an empty list, GetTop then gives
            // null instead of the cached card.
            top_.Reset();
            Refresh(false, true);
        }
        // Erasing invalidates the iterator, so the loop must end here; of several namesakes only
        // the first is removed.
        return;
    }
}

// Destroys the cards and their page markers but keeps the cache. Resetting the flags also ends a
// hold left by Move, so a refilled view can be dragged and laid out again.
void QVCardView::Clear() {
    for (Card& card : cards_) {
        if (GameObject* go = card.root.Get()) GameObject::Destroy(go);
        if (GameObject* page = card.page.Get()) GameObject::Destroy(page);
    }
    cards_.clear();
    mDisableDrag_ = false;
    draging_ = false;
}

// Keeps the objects for Spawn, which takes them back in reverse order.
void QVCardView::ClearToCache() {
    for (Card& card : cards_) {
        if (GameObject* go = card.root.Get()) ToCache(*go);
    }
    cards_.clear();
}

namespace {

void ReadCurve(const engine::PropertyReader& p, std::string_view key, engine::AnimationCurve& curve) {
    // A missing key keeps the present curve, while a key with an empty list replaces it with a
    // curve without keyframes.
    if (!p.Has(key)) return;
    std::vector<engine::Keyframe> keys;
    for (const engine::PropertyReader& k : p.Objects(key)) {
        keys.emplace_back(k.Float("time", 0.0f), k.Float("value", 0.0f), k.Float("inTangent", 0.0f),
                          k.Float("outTangent", 0.0f));
    }
    curve.SetKeys(std::move(keys));
}

}  // namespace

void RegisterQVCardViewPrefabTypes() {
    engine::ComponentRegistry::Register<QVCardView>(
        "QVCardView", [](QVCardView& c, const engine::PropertyReader& p) {
            // Only the path is stored here; Awake looks the object up.
            if (p.Has("templateObject")) c.templatePath_ = p.String("templateObject");
            if (p.Has("pageTemplate")) c.pageTemplatePath_ = p.String("pageTemplate");
            c.offset = p.Vector2("offset", c.offset);
            c.mMoveSpeed = p.Float("mMoveSpeed", c.mMoveSpeed);
            c.IfLoop = p.Bool("IfLoop", c.IfLoop);
            c.m_IsScale = p.Bool("m_IsScale", c.m_IsScale);
            c.m_ReduceScale = p.Float("m_ReduceScale", c.m_ReduceScale);
            c.m_ChangeAlpha = p.Bool("m_ChangeAlpha", c.m_ChangeAlpha);
            c.m_ChangeColor = p.Bool("m_ChangeColor", c.m_ChangeColor);
            c.m_AutoChangeTop = p.Bool("m_AutoChangeTop", c.m_AutoChangeTop);
            c.m_UseCurve = p.Bool("m_UseCurve", c.m_UseCurve);
            ReadCurve(p, "ScaleCurve", c.ScaleCurve);
            ReadCurve(p, "PosCurve", c.PosCurve);
        });
}

}  // namespace QV
