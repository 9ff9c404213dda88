// Coin and star flights of the award overlay, and the coin counter's slide.
#include "game/core/award/QVAwardFlyingForm_Russian.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/SoundExtension.h"

namespace QV::Main {
namespace {

// Draws flying coins and stars and slides the coin counter in and out. A flight is a routine that
// takes items from a pool at intervals and gives each to FlyOne, whose tween sequence moves the
// item along a curve and returns it to its pool. The balance is credited before the coins fly, and
// the pending finish callback is kept in a member so that it can still run when a flight is cut
// short. The counter's slides share one tween and obey a map of screens that hold it in view. The
// form offers itself to AwardFlyAniManager_Russian at the end of its set-up and withdraws on
// close.
constexpr int PathSamples = 10;

// A quadratic Bézier from `from` to `to` sampled at PathSamples points; the control point is the midpoint
// moved on x and y by independent amounts within 0.6 of the larger half-distance.
std::vector<engine::Vector3> CurvedPath(engine::Vector3 from, engine::Vector3 to) {
    // From (0, 0) to (4, 2) half is 2 and reach 1.2, so the control point lies within 0.8 to 3.2
    // on x and -0.2 to 2.2 on y. Each call draws anew, so items of one flight take different
    // curves.
    const float half = std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y)) * 0.5f;
    const float reach = 0.6f * half;
    const engine::Vector3 control{(from.x + to.x) * 0.5f + engine::Random::Cosmetic().Range(-reach, reach),
                                  (from.y + to.y) * 0.5f + engine::Random::Cosmetic().Range(-reach, reach),
                                  (from.z + to.z) * 0.5f};
    std::vector<engine::Vector3> points;
    // Starting at 1 leaves the start point out of the list, which is why AlongPath takes it
    // separately; the last sample, at t = 1, is the target itself.
    for (int i = 1; i <= PathSamples; ++i) {
        const float t = static_cast<float>(i) / PathSamples;
        const float u = 1.0f - t;
        points.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                          u * u * from.y + 2 * u * t * control.y + t * t * to.y,
                          u * u * from.z + 2 * u * t * control.z + t * t * to.z});
    }
    return points;
}

// Treats the samples as equal shares of t and interpolates linearly inside one. With 10 points, t
// = 0.25 scales to 2.5: segment 2, halfway from points[1] to points[2]. The list must not be
// empty, since size() - 1 would wrap.
engine::Vector3 AlongPath(const engine::Vector3& start, const std::vector<engine::Vector3>& points, float t) {
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size());
    // At t = 1 the scaled value is 10, one past the last index; the cap gives segment 9 with f =
    // 1, which is the end point.
    const std::size_t segment = std::min(static_cast<std::size_t>(scaled), points.size() - 1);
    const engine::Vector3 a = segment == 0 ? start : points[segment - 1];
    const engine::Vector3 b = points[segment];
    const float f = std::clamp(scaled - static_cast<float>(segment), 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

void Place(engine::Transform& item, engine::Vector3 at, bool local) {
    if (local) {
        item.SetLocalPosition(at);
    } else {
        item.SetPosition(at);
    }
}

}  // namespace

void QVAwardFlyingForm_Russian::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    engine::Transform& root = transform();
    engine::Transform* bg = root.Find("BgImage");
    engine::Transform* coin = root.Find("HideContent/CoinItem");
    engine::Transform* star = root.Find("HideContent/StarItem");
    engine::Transform* holder = root.Find("CoinContent");
    // Leaving here skips SetForm, so this form is not offered to the manager with half its parts
    // missing.
    if (bg == nullptr || coin == nullptr || star == nullptr || holder == nullptr) {
        engine::Log::Error(
            "QVAwardFlyingForm: the prefab lacks BgImage, HideContent/CoinItem, HideContent/StarItem "
            "or CoinContent");
        return;
    }
    content_ = dynamic_cast<engine::RectTransform*>(bg);
    contentGroup_ = bg->gameObject().GetComponent<engine::CanvasGroup>();
    coinTemplate_ = coin;
    starTemplate_ = star;
    coinHolder_ = holder;
    coinIcon_ = holder->Find("Bg/Coin");
    if (engine::Transform* text = holder->Find("Bg/CoinNum"))
        coinNum_ = text->gameObject().GetComponent<engine::Text>();
    addButton_ = holder->Find("Image");
    UObjPool<engine::Transform>::GetUObjPool(coinPool_, coin);
    UObjPool<engine::Transform>::GetUObjPool(starPool_, star);
    // The layout spot has to be recorded before the holder is moved to its hidden place below,
    // because TakeCounterLayout puts the holder back on it to measure.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(holder)) counterLayout_ = rect->AnchoredPosition();
    TakeCounterLayout();
    holder->SetPosition(hiddenPosition_);
    holder->gameObject().SetActive(false);
    if (addButton_.Get() != nullptr) addButton_.Get()->gameObject().SetActive(false);
    ShowPlayerCoinCount();
    // Last, so calls reach the form once its pools and counter are ready.
    AwardFlyAniManager_Russian::SetForm(this);
}

// The counter's shown spot, its hidden spot and the coin icon the coins fly to, in world space from its place
// in the layout: taken again before each slide and flight, since the canvas is sized after the form's set-up
// and again when the window changes.
void QVAwardFlyingForm_Russian::TakeCounterLayout() {
    engine::Transform* holder = coinHolder_.Get();
    auto* rect = dynamic_cast<engine::RectTransform*>(holder);
    if (rect == nullptr) return;
    // The holder is moved to its layout spot just long enough to read world positions and then put
    // back, so a counter in mid-slide does not jump. The icon is its child and has to be read
    // while the holder stands there.
    const engine::Vector3 now = holder->Position();
    rect->SetAnchoredPosition(counterLayout_);
    shownPosition_ = holder->Position();
    hiddenPosition_ = {shownPosition_.x + CounterHideOffset, shownPosition_.y, shownPosition_.z};
    coinIconPosition_ = coinIcon_.Get() != nullptr ? coinIcon_.Get()->Position() : shownPosition_;
    holder->SetPosition(now);
}

// Lets go of every hold, ends a running coin flight and tells its caller, then withdraws from the
// manager.
void QVAwardFlyingForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    counterHolders_.clear();
    coinRoutine_.Stop();
    // Stopping the routine means it will not reach its own finish call, so the waiting caller is
    // told here. The form is still registered while that callback runs.
    FinishCoinFlight();
    // The slot is cleared only if it still points to this form, so another overlay that has taken
    // it stays registered.
    if (AwardFlyAniManager_Russian::Form() == this) AwardFlyAniManager_Russian::SetForm(nullptr);
    UGuiForm::OnClose(isShutdown, userData);
}

// Changes the alpha of BgImage's group, the parent of the flying items. The objects stay active,
// so flights carry on unseen after Hide, and the counter is outside this group.
void QVAwardFlyingForm_Russian::Show() {
    if (engine::CanvasGroup* group = contentGroup_.Get()) group->SetAlpha(1.0f);
}

void QVAwardFlyingForm_Russian::Hide() {
    if (engine::CanvasGroup* group = contentGroup_.Get()) group->SetAlpha(0.0f);
}

void QVAwardFlyingForm_Russian::ShowPlayerCoinCount(const std::string& other) {
    engine::Text* text = coinNum_.Get();
    if (text == nullptr) return;
    // A given text replaces the balance until the next call without one; with no profile the
    // counter shows 0.
    if (!other.empty()) {
        text->SetText(other);
        return;
    }
    const auto& profile = GameRuningTimeData_Russian::Instance().PlayerData;
    text->SetText(std::to_string(profile != nullptr ? profile->Gold() : 0));
}

void QVAwardFlyingForm_Russian::FinishCoinFlight() {
    // The callback is taken out of the member before it runs, so it runs once, and a new flight it
    // starts can store its own callback without that being cleared afterwards.
    std::function<void()> finish = std::move(coinFinish_);
    coinFinish_ = nullptr;
    if (finish) finish();
}

void QVAwardFlyingForm_Russian::FlyAwardToTargetPos(engine::Vector2 startPos, int num, float duration,
                                                    float interval, int count, std::function<void()> perCoin,
                                                    std::function<void()> finishCallback) {
    // Credited before anything is drawn, so a flight that is stopped or cannot start does not cost
    // the player coins.
    if (auto& profile = GameRuningTimeData_Russian::Instance().PlayerData) profile->PlusGold(num);
    // A flight still creating coins ends here; its caller is told now rather than never.
    if (coinRoutine_.IsRunning()) coinRoutine_.Stop();
    // Must come before the new callback is stored, or the earlier flight's caller would lose its
    // own. Coins already in the air keep their tweens and land normally.
    FinishCoinFlight();
    coinFinish_ = std::move(finishCallback);
    // Measured again so that the coins head for where the icon is in the present window size.
    TakeCounterLayout();
    if (coinPool_ == nullptr) {
        FinishCoinFlight();
        return;
    }
    coinRoutine_ = StartRoutine(CoinRoutine({startPos.x, startPos.y, 0.0f}, coinIconPosition_, duration,
                                            interval, count, std::move(perCoin)),
                                "CoinFly");
}

// Launches the coins one by one, refreshes the counter after the last launch, then waits for the
// last coin before reporting the end. The perCoin callback is copied into each coin's sequence and
// runs when that coin is done.
engine::Routine QVAwardFlyingForm_Russian::CoinRoutine(engine::Vector3 start, engine::Vector3 target,
                                                       float duration, float interval, int count,
                                                       std::function<void()> perCoin) {
    if (appfw::SoundComponent* sound = GameEntryBase::Sound()) {
        SoundExtension::PlaySound(*sound, SoundType::Common_Coin_Fly);
    }
    scatterRadius_ = 0.8f;
    for (int i = 0; i < count; ++i) {
        engine::Transform* coin = coinPool_->GetObject(content_.Get(), engine::Vector3{});
        // If the pool gives nothing, this coin is left out but the wait below still happens, so
        // the flight's length does not change.
        if (coin != nullptr) {
            // Pooled items come back shrunk or at an old place; scale and position are set before
            // the tweens start from them.
            coin->SetLocalScale(engine::Vector3{});
            coin->SetPosition(start);
            const engine::Vector3 scatter{
                engine::Random::Cosmetic().Range(start.x - scatterRadius_, start.x + scatterRadius_),
                engine::Random::Cosmetic().Range(start.y - scatterRadius_, start.y + scatterRadius_), 0.0f};
            FlyOne(*coin, scatter, target, duration, false, true, perCoin);
        }
        co_await engine::WaitSeconds(interval);
    }
    ShowPlayerCoinCount();
    // The last coin needs 0.2 s to grow, duration to fly and 0.3 s to shrink. The added 0.6 s
    // covers the 0.5 s around the flight with a little to spare; longer steps in FlyOne need a
    // longer wait here.
    co_await engine::WaitSeconds(duration + 0.6f);
    FinishCoinFlight();
}

// Builds one item's life as a sequence: grow, follow the curve, shrink, return to the pool.
// scatter, to and the path are local or world coordinates according to the local flag, and the
// caller must give them in that same space.
void QVAwardFlyingForm_Russian::FlyOne(engine::Transform& item, engine::Vector3 scatter, engine::Vector3 to,
                                       float duration, bool local, bool moveToScatter,
                                       std::function<void()> done) {
    // The callbacks run in later frames, when the item may be gone, so they hold a handle and test
    // it instead of keeping the pointer.
    engine::Handle<engine::Transform> handle(&item);
    auto path = std::make_shared<std::vector<engine::Vector3>>(CurvedPath(scatter, to));
    const engine::Vector3 pathStart = scatter;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::Tweens::DoScale(&item, 1.2f, 0.2f).SetEase(engine::Ease::OutCirc));
    // Join plays this move together with the growth, so a coin bursts from the start to its
    // scatter point in the same 0.2 s and is there when the curve begins.
    if (moveToScatter) {
        sequence.Join(local ? engine::Tweens::DoLocalMove(&item, scatter, 0.2f)
                            : engine::Tweens::DoMove(&item, scatter, 0.2f));
    }
    // The getter and setter lambdas hold copies of this pointer, so both see the one progress
    // value, and it lives as long as they do.
    auto progress = std::make_shared<float>(0.0f);
    sequence.Append(engine::Tweens::To(
                        &item, [progress] { return *progress; },
                        [progress, handle, path, pathStart, local](float t) {
                            *progress = t;
                            if (engine::Transform* moving = handle.Get()) {
                                Place(*moving, AlongPath(pathStart, *path, t), local);
                            }
                        },
                        1.0f, duration)
                        .SetEase(engine::Ease::InOutSine));
    sequence.Append(engine::Tweens::DoScale(&item, 0.0f, 0.3f).SetEase(engine::Ease::InCirc));
    // moveToScatter also tells the kinds apart: coins pass true and stars false. A new caller must
    // keep to that, or its item is released into the other kind's pool.
    const bool isStar = starTemplate_.Get() != nullptr && !moveToScatter;
    sequence.AppendCallback([this, handle, isStar, done] {
        if (engine::Transform* finished = handle.Get()) {
            auto& pool = isStar ? starPool_ : coinPool_;
            if (pool) pool->ReleaseObject(finished);
        }
        // Runs even when the item no longer exists, so a caller counting items still gets its
        // call.
        if (done) done();
    });
    // Ties the sequence to the item's object, since every step of it acts on that item.
    sequence.SetLink(&item.gameObject());
}

// Starts one slide toward the shown or hidden spot, replacing the one before it. withAdd matters
// for a hide alone: it says whether the add button is switched off as well.
void QVAwardFlyingForm_Russian::SlideCounter(bool show, bool withAdd) {
    engine::Transform* holder = coinHolder_.Get();
    if (holder == nullptr) return;
    // A screen that shows the balance keeps it in view.
    if (!show && !counterHolders_.empty()) return;
    // An earlier hide left running would pull against a new show and switch the counter off when
    // it completed.
    holderTween_.Kill();
    // A counter that is off starts from the hidden spot, measured afresh. One still visible keeps
    // its place, so a show during a hide turns back from where it is without a jump.
    if (!holder->gameObject().ActiveSelf()) {
        TakeCounterLayout();
        holder->SetPosition(hiddenPosition_);
    }
    holder->gameObject().SetActive(true);
    if (show) {
        // The count a flight is bringing in shows when its coins arrive.
        if (!coinRoutine_.IsRunning()) ShowPlayerCoinCount();
        holderTween_ = engine::Tweens::DoMove(holder, shownPosition_, 0.2f);
        return;
    }
    engine::Handle<engine::Transform> holderHandle(holder);
    engine::Handle<engine::Transform> add = addButton_;
    holderTween_ =
        engine::Tweens::DoMove(holder, hiddenPosition_, 0.2f).OnComplete([holderHandle, add, withAdd] {
            // Switched off after the slide has ended, so the counter and its button are seen
            // moving out.
            if (engine::Transform* h = holderHandle.Get()) h->gameObject().SetActive(false);
            if (withAdd) {
                if (engine::Transform* a = add.Get()) a->gameObject().SetActive(false);
            }
        });
}

void QVAwardFlyingForm_Russian::CoinShowOut(bool show) {
    SlideCounter(show, false);
}

void QVAwardFlyingForm_Russian::CoinShowAddOut(bool show) {
    // The button is turned on before the slide so that it comes in with the counter; on a hide it
    // is left to the slide's completion.
    if (show) ShowAdd(true);
    SlideCounter(show, true);
}

void QVAwardFlyingForm_Russian::HoldCounter(const void* screen, bool hold, bool withAdd) {
    if (hold) {
        // Keyed by the screen's address, so holding twice is one entry and one release ends it.
        // The pointer serves as a key and is not dereferenced.
        counterHolders_[screen] = withAdd;
        if (withAdd) ShowAdd(true);
        SlideCounter(true, false);
        return;
    }
    // The entry is erased before the map is tested. With home and the shop holding, the shop's
    // release leaves one entry and nothing moves; home's release empties the map and the counter
    // slides out. A release by a screen without a hold changes nothing.
    if (counterHolders_.erase(screen) == 0 || !counterHolders_.empty()) return;
    // The map is empty by now, which SlideCounter requires before it accepts a hide. Passing true
    // also puts away the add button, whichever holder asked for it.
    SlideCounter(false, true);
}

bool QVAwardFlyingForm_Russian::CounterShown() const {
    const engine::Transform* holder = coinHolder_.Get();
    // Also true during a slide out, because the object is switched off when that slide ends.
    return holder != nullptr && holder->gameObject().ActiveSelf();
}

void QVAwardFlyingForm_Russian::ShowAdd(bool show) {
    if (engine::Transform* add = addButton_.Get()) add->gameObject().SetActive(show);
}

void QVAwardFlyingForm_Russian::ChessPartyFlyStarsPos(engine::Vector2 startPos, engine::Vector3 endPos,
                                                      float dur, int itemNum, bool isWtoS,
                                                      std::function<void()> finishCallback) {
    engine::Vector3 start{startPos.x, startPos.y, 0.0f};
    engine::Vector3 end{endPos.x, endPos.y, 0.0f};
    // With isWtoS both ends are taken as screen points and converted into the content rectangle's
    // local space. Otherwise they are used as world positions with z set to 0.
    if (isWtoS && content_.Get() != nullptr) {
        engine::Vector2 localStart{};
        engine::Vector2 localEnd{};
        const engine::Camera* camera = GameEntryBase::UICamera();
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content_.Get(), startPos, camera,
                                                                         localStart);
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *content_.Get(), {endPos.x, endPos.y}, camera, localEnd);
        start = {localStart.x, localStart.y, 0.0f};
        end = {localEnd.x, localEnd.y, 0.0f};
    }
    // The routine is not stored, so a second star flight runs beside the first instead of
    // replacing it as a coin flight does.
    StartRoutine(StarRoutine(start, end, dur, itemNum, isWtoS, std::move(finishCallback)), "StarsFly");
}

engine::Routine QVAwardFlyingForm_Russian::StarRoutine(engine::Vector3 start, engine::Vector3 end, float dur,
                                                       int itemNum, bool local,
                                                       std::function<void()> finishCallback) {
    // Local coordinates are canvas units and the others world units, hence the very different
    // radii for a similar spread.
    scatterRadius_ = local ? 20.0f : 0.2f;
    constexpr float interval = 0.05f;
    // With no stars to launch or no pool the loop is skipped, yet the wait and the callback below
    // still happen.
    for (int i = 0; i < itemNum && starPool_ != nullptr; ++i) {
        engine::Transform* star = starPool_->GetObject(content_.Get(), engine::Vector3{});
        if (star != nullptr) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(star)) {
                // Both anchors go to the parent's lower left corner, so a star has a fixed size
                // and does not stretch with the parent.
                rect->SetAnchorMin({0.0f, 0.0f});
                rect->SetAnchorMax({0.0f, 0.0f});
            }
            star->SetLocalScale(engine::Vector3{});
            const engine::Vector3 scatter{
                engine::Random::Cosmetic().Range(start.x - scatterRadius_, start.x + scatterRadius_),
                engine::Random::Cosmetic().Range(start.y - scatterRadius_, start.y + scatterRadius_), 0.0f};
            // A star appears at its scatter point straight away, so FlyOne is told not to move it
            // there first.
            Place(*star, scatter, local);
            FlyOne(*star, scatter, end, dur, local, false, {});
        }
        co_await engine::WaitSeconds(interval);
    }
    // The same allowance as for coins: growth and shrinking take 0.5 s on top of dur, so the
    // callback comes after the last star has gone.
    co_await engine::WaitSeconds(dur + 0.6f);
    if (finishCallback) finishCallback();
}

void QVAwardFlyingForm_Russian::ReleaseAllStars() {
    if (starPool_) starPool_->ReleaseAllObject();
}

}  // namespace QV::Main
