// The overlay (form 10045) that flies coins into the coin counter and stars to the party board; it stays
// open for the whole run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/core/UObjPool.h"
#include "framework/ui/UGuiForm.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace QV::Main {

class QVAwardFlyingForm_Russian : public UGuiForm {
    ENGINE_COMPONENT(QVAwardFlyingForm_Russian)
public:
    static constexpr std::string_view LogicName = "QV.Main.QVAwardFlyingForm_Russian";
    // How far right of its place the coin counter hides, in world units.
    static constexpr float CounterHideOffset = 5.0f;

    QVAwardFlyingForm_Russian() = default;
    QVAwardFlyingForm_Russian(const QVAwardFlyingForm_Russian& other) : UGuiForm(other) {}

    void Show();
    void Hide();
    // The count text shows the profile's coins, or the given text.
    void ShowPlayerCoinCount(const std::string& other = {});
    // Credits num coins now, then flies count coins from startPos (world) to the counter's coin icon.
    // finishCallback runs exactly once: when this flight ends, or early when a later flight replaces it.
    void FlyAwardToTargetPos(engine::Vector2 startPos, int num, float duration, float interval, int count,
                             std::function<void()> perCoin, std::function<void()> finishCallback);
    void CoinShowOut(bool show);
    void CoinShowAddOut(bool show);
    void ShowAdd(bool show);
    void HoldCounter(const void* screen, bool hold, bool withAdd);
    bool CounterShown() const;
    void ChessPartyFlyStarsPos(engine::Vector2 startPos, engine::Vector3 endPos, float dur, int itemNum,
                               bool isWtoS, std::function<void()> finishCallback);
    void ReleaseAllStars();

    bool CoinFlightRunning() const { return coinRoutine_.IsRunning(); }
    engine::Vector3 CounterShownPosition() const { return shownPosition_; }
    engine::Vector3 CounterHiddenPosition() const { return hiddenPosition_; }
    engine::Transform* CoinHolder() const { return coinHolder_.Get(); }
    engine::Text* CoinText() const { return coinNum_.Get(); }
    int CoinsInUse() const { return coinPool_ ? coinPool_->PoolSize() - coinPool_->PoolHideItemSize() : 0; }
    int StarsInUse() const { return starPool_ ? starPool_->PoolSize() - starPool_->PoolHideItemSize() : 0; }

protected:
    void OnInit(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine CoinRoutine(engine::Vector3 start, engine::Vector3 target, float duration, float interval,
                                int count, std::function<void()> perCoin);
    engine::Routine StarRoutine(engine::Vector3 start, engine::Vector3 end, float dur, int itemNum,
                                bool local, std::function<void()> finishCallback);
    void FlyOne(engine::Transform& item, engine::Vector3 from, engine::Vector3 to, float duration, bool local,
                bool fromScatter, std::function<void()> done);
    void SlideCounter(bool show, bool withAdd);
    void TakeCounterLayout();
    // Runs the current flight's finish callback, if it still has one.
    void FinishCoinFlight();

    engine::Handle<engine::RectTransform> content_;
    engine::Handle<engine::CanvasGroup> contentGroup_;
    engine::Handle<engine::Transform> coinTemplate_;
    engine::Handle<engine::Transform> starTemplate_;
    engine::Handle<engine::Transform> coinHolder_;
    engine::Handle<engine::Transform> coinIcon_;
    engine::Handle<engine::Text> coinNum_;
    engine::Handle<engine::Transform> addButton_;
    std::unique_ptr<UObjPool<engine::Transform>> coinPool_;
    std::unique_ptr<UObjPool<engine::Transform>> starPool_;
    engine::Vector2 counterLayout_{};  // the counter's anchored position in the layout
    engine::Vector3 shownPosition_{};
    engine::Vector3 hiddenPosition_{};
    engine::Vector3 coinIconPosition_{};
    engine::Tween holderTween_;
    engine::RoutineHandle coinRoutine_;
    std::function<void()> coinFinish_;
    std::map<const void*, bool> counterHolders_;  // screen, wants the add button
    float scatterRadius_ = 0.8f;
};

}  // namespace QV::Main
