// Loading layer tips and bar routines.
#include "game/core/forms/LoadingLayer.h"

#include <any>

#include "appfw/setting/SettingComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVNotification.h"
#include "game/core/procedure/StartupTexts.h"
#include "game/core/procedure/UpdateResourceEventArgs.h"

namespace QV::Main {

// Shows start-up progress as a tip text and a bar, driven by UpdateResourceEventArgs
// notifications. Awake subscribes, finds the parts and hides tip and bar; OnEventHandle then turns
// each event type into a tip, a bar routine or the closing of the layer. The bar has two routines
// that share the fill_ slot: FillRoutine creeps forward while loading runs, and FinishRoutine
// fills the rest and calls the action given with the event. The current fill is kept in the image
// itself, so one routine carries on where the other stopped.
void LoadingLayer::Awake() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kSortingOrder);
    }
    Subscribe(true);
    if (engine::Transform* node = transform().Find("LoadSlider")) {
        LoadNode = engine::Handle<engine::GameObject>(&node->gameObject());
        if (engine::Transform* fill = node->Find("Fill Area/Fill")) {
            LoadSlider = engine::Handle<engine::Image>(fill->gameObject().GetComponent<engine::Image>());
        }
        if (engine::Transform* tip = node->Find("ProgressTxt")) {
            TipText = engine::Handle<engine::Text>(tip->gameObject().GetComponent<engine::Text>());
        }
    }
    if (engine::Text* tip = TipText.Get()) tip->gameObject().SetActive(false);
    SetFill(0.0f);
    if (engine::GameObject* node = LoadNode.Get()) node->SetActive(false);
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        if (const QVConfigComponent* config = GameEntryBase::QVConfig())
            setting->SetInt("CodeVersion", config->CodeVersion);
    }
}

// The flag makes repeated calls harmless: OnDisable and OnDestroy both unsubscribe, and the
// handler is removed once. Only Awake subscribes, so enabling the layer again does not bring the
// events back.
void LoadingLayer::Subscribe(bool on) {
    const auto handler = appfw::EventHandler::Member<&LoadingLayer::OnEventHandle>(this);
    if (on && !subscribed_) {
        QVNotification::AddNotification(UpdateResourceEventArgs::EventId, handler);
        subscribed_ = true;
    } else if (!on && subscribed_) {
        QVNotification::RemoveNotification(UpdateResourceEventArgs::EventId, handler);
        subscribed_ = false;
    }
}

void LoadingLayer::OnDisable() {
    Subscribe(false);
}
void LoadingLayer::OnDestroy() {
    Subscribe(false);
}

void LoadingLayer::SetFill(float fill) {
    if (engine::Image* image = LoadSlider.Get()) image->SetFillAmount(fill);
}

float LoadingLayer::Fill() const {
    const engine::Image* image = LoadSlider.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

std::string LoadingLayer::Tip() const {
    const engine::Text* text = TipText.Get();
    // A hidden tip reads as empty even though the label still holds its last text.
    return text != nullptr && text->gameObject().ActiveSelf() ? text->GetText() : std::string();
}

bool LoadingLayer::BarShown() const {
    const engine::GameObject* node = LoadNode.Get();
    return node != nullptr && node->ActiveSelf();
}

void LoadingLayer::ShowTip(std::string_view text) {
    engine::Text* tip = TipText.Get();
    if (tip == nullptr) return;
    // The label is hidden by Awake and again by FinishRoutine, so a new tip has to switch it back
    // on.
    if (!tip->gameObject().ActiveSelf()) tip->gameObject().SetActive(true);
    tip->SetText(std::string(text));
}

void LoadingLayer::OnEventHandle(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<UpdateResourceEventArgs*>(&e);
    if (args == nullptr) return;
    switch (args->EventType) {
        case UpdateResourceEventType::UpdateBuildInfo:
            ShowTip(StartupTexts::Get(StartupText::TipBuildInfo));
            break;
        case UpdateResourceEventType::UpdateResourceFile:
            ShowTip(StartupTexts::Get(StartupText::TipResourceFile));
            break;
        case UpdateResourceEventType::CheckResourceFile:
            ShowTip(StartupTexts::Get(StartupText::TipCheckResource));
            break;
        case UpdateResourceEventType::UpdateResource:
            ShowTip(StartupTexts::Get(StartupText::TipUpdateResource));
            break;
        case UpdateResourceEventType::LoadResource:
            ShowTip(StartupTexts::Get(StartupText::TipLoadResource));
            if (engine::GameObject* node = LoadNode.Get()) node->SetActive(true);
            // Two routines at once would both add to the bar. A repeated LoadResource starts a new
            // routine from the current fill, not from zero.
            if (fill_.IsRunning()) StopRoutine(fill_);
            fill_ = StartRoutine(FillRoutine(), "Fill");
            break;
        case UpdateResourceEventType::LoadResourceFinish: {
            // FillRoutine must stop before the finish takes over, or both would move the bar.
            if (fill_.IsRunning()) StopRoutine(fill_);
            std::function<void()> action;
            // The cast matches only a std::function<void()> stored as exactly that type; a bare
            // lambda in UserData would not match. Without a match the bar still finishes, with no
            // action to call.
            if (const auto* given = std::any_cast<std::function<void()>>(&args->UserData)) action = *given;
            fill_ = StartRoutine(FinishRoutine(std::move(action)), "Finish");
            break;
        }
        case UpdateResourceEventType::CloseLoading:
            gameObject().SetActive(false);
            break;
        default:
            break;
    }
}

engine::Routine LoadingLayer::FillRoutine() {
    for (;;) {
        co_await engine::EndOfFrame();
        const float fill = Fill();
        const float dt = engine::Time::DeltaTime();
        if (fill < 0.5f) {
            SetFill(fill + dt * 0.5f);
        } else if (fill < 0.8f) {
            SetFill(fill + dt / 7.0f);
        } else if (fill < 0.9f) {
            SetFill(fill + dt / 20.0f);
        } else {
            co_return;
        }
    }
}

// Fills at one whole bar per second, so from 0.9 it takes about 0.1 seconds. A bar that is already
// full skips the wait.
engine::Routine LoadingLayer::FinishRoutine(std::function<void()> action) {
    while (Fill() < 1.0f) {
        co_await engine::NextFrame();
        SetFill(Fill() + engine::Time::DeltaTime());
    }
    if (engine::GameObject* node = LoadNode.Get()) node->SetActive(false);
    if (engine::Text* tip = TipText.Get()) tip->gameObject().SetActive(false);
    // Called last, when bar and tip are already hidden, so the action starts from a finished layer
    // and may close it.
    if (action) action();
}

}  // namespace QV::Main
