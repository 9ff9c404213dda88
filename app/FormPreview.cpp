// Boots, opens through UIExtension (form id) or the UI module (prefab path), renders off-screen, saves.
#include "app/FormPreview.h"

#include <cstdio>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "appfw/localization/LocalizationComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/LanguageFallback.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "game/core/GameBoot.h"
#include "game/core/entry/LocalizationJsonHelper.h"

namespace app {
namespace {

// Joins two ways of writing a path. The form table and the opener use the long one,
// "Assets/GameMain/NResources/UI/TestForm.prefab"; the request and the file reads use
// "UI/TestForm.prefab" under the asset folder. RunFormPreview strips the prefix for PrepareLogic
// and adds it for OpenUIForm.
constexpr const char* kAssetPrefix = "Assets/GameMain/NResources/";

// Adds nothing to its base; it exists to give LogicRegistry a concrete component type to create
// for names nothing else has claimed.
class PreviewForm final : public QV::UGuiForm {
    ENGINE_COMPONENT(PreviewForm)
};

// Returns the exit code 1, so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "partygames: %s\n", message.c_str());
    return 1;
}

// Writes whatever the backend holds from the last tick, so the frames must have run before. The
// item count in the message helps to tell an empty picture from a drawn one.
int Save(engine::Application& app, engine::OffscreenBackend& shot, const PreviewRequest& request,
         const std::string& what) {
    if (!shot.SavePNG(request.screenshot)) return Fail("cannot write " + request.screenshot);
    std::printf("partygames: %s written to %s (%dx%d, %zu items drawn)\n", what.c_str(),
                request.screenshot.c_str(), shot.Width(), shot.Height(),
                app.GetSystem<engine::RenderSystem>().CurrentDrawList().items.size());
    return 0;
}

// Every "logic" class name in a prefab tree that nothing registered gets the plain stand-in.
void StandInForMissingLogic(const nlohmann::json& node) {
    if (node.is_object()) {
        if (auto it = node.find("logic"); it != node.end() && it->is_string()) {
            const std::string name = it->get<std::string>();
            if (!engine::LogicRegistry::Has(name)) {
                engine::Log::Info("preview: logic '" + name + "' is not registered; a plain form stands in.");
                engine::LogicRegistry::Register<PreviewForm>(name);
            }
        }
        // Goes down through every value, so names on nested nodes are covered at any depth.
        for (const auto& [key, value] : node.items()) StandInForMissingLogic(value);
    } else if (node.is_array()) {
        for (const auto& value : node) StandInForMissingLogic(value);
    }
}

// Returns whether the prefab's root names a logic class (a form); the opener reports unreadable files.
bool PrepareLogic(const std::string& assets, const std::string& relativePath) {
    const std::optional<std::string> text = engine::Files::ReadAllText(assets + "/" + relativePath);
    // True sends the caller on to the ordinary opener, which then fails with its own message;
    // false would take the file for a widget.
    if (!text) return true;
    // Exceptions are turned off: malformed text comes back as a discarded value, tested next.
    const nlohmann::json tree = nlohmann::json::parse(*text, nullptr, false);
    if (tree.is_discarded()) return true;
    StandInForMissingLogic(tree);
    // Only an object root without a "logic" key counts as a widget.
    return !tree.is_object() || tree.contains("logic");
}

// A prefab that is no form (a button, a cell, a panel) is placed under a screen canvas of its own.
int PlaceWidget(engine::Application& app, engine::OffscreenBackend& shot, const PreviewRequest& request) {
    engine::PrefabLibrary library(request.assets);
    engine::PrefabErrors errors;
    const std::shared_ptr<const engine::Prefab> prefab = library.Load(request.prefabPath, &errors);
    if (!prefab) return Fail("prefab " + request.prefabPath + " did not load:\n" + errors.Text());
    engine::GameObject* holder = engine::GameObject::Create("Preview");
    // Put on the UI layer and given the UI camera below, so that the widget is drawn the way the
    // forms are.
    holder->SetLayer(engine::Camera::kUILayer);
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(QV::GameEntryBase::UICamera());
    prefab->Instantiate(&engine::RectTransform::Of(*holder));
    // Fixed steps of 1/60 s: the default 30 frames give layout and animations half a second before
    // the picture is taken.
    for (int i = 0; i < request.frames; ++i) app.Tick(1.0f / 60.0f);
    return Save(app, shot, request, "prefab " + request.prefabPath);
}

// The forms' keyed texts in the system's language, or in English where its dictionary cannot be read.
void LoadDictionary(engine::Application& app) {
    appfw::LocalizationComponent* localization = QV::GameEntryBase::Localization();
    if (localization == nullptr) return;
    // The first pass tries the current language. The second is reached only when FallBackToEnglish
    // returns true, and it asks GetLanguage again so as to pick up the change.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string asset = QV::AssetUtility::GetDictionaryAsset(localization->GetLanguage(), "Default",
                                                                       QV::QVLoadType::Json);
        if (!QV::Main::LocalizationExtension::LoadDictionary(localization, "Default", QV::QVLoadType::Json))
            return;
        // The read finishes during ticks, so up to ten frames are run while one is pending; after
        // that the count decides.
        for (int i = 0; i < 10 && localization->PendingReadCount() > 0; ++i) app.Tick(1.0f / 60.0f);
        if (localization->Count() > 0 || !QV::FallBackToEnglish(*localization, asset, "no strings read"))
            return;
    }
}

}  // namespace

int RunFormPreview(const PreviewRequest& request) {
    engine::Application app;
    auto offscreen = std::make_unique<engine::OffscreenBackend>();
    // Ownership moves to the render system on the next line; this plain pointer stays good for as
    // long as that backend is installed, which here is until the function returns.
    engine::OffscreenBackend* shot = offscreen.get();
    app.GetSystem<engine::RenderSystem>().SetBackend(std::move(offscreen));
    if (QV::Main::GameBoot::Boot(request.assets) == nullptr) return Fail("the framework did not boot");
    appfw::UIComponent& ui = *QV::GameEntryBase::UI();
    engine::Camera::CreateMain();
    LoadDictionary(app);

    std::optional<int> serial;
    std::string what;
    if (request.formId != 0) {
        what = "form " + std::to_string(request.formId);
        const QV::Main::QVUIFormInfo* info = QV::UIExtension::GetUIFormInfo(request.formId);
        if (info == nullptr) return Fail(what + " is not in the form table");
        const std::string asset = info->AssetPath();
        PrepareLogic(request.assets, asset.starts_with(kAssetPrefix)
                                         ? asset.substr(std::string(kAssetPrefix).size())
                                         : asset);
        serial = QV::UIExtension::OpenUIForm(ui, request.formId);
    } else {
        what = "prefab " + request.prefabPath;
        // A prefab with no logic class at its root cannot be opened as a form, so it takes the
        // canvas route and returns from there.
        if (!PrepareLogic(request.assets, request.prefabPath)) return PlaceWidget(app, *shot, request);
        const std::string group = ui.HasUIGroup(QV::UIExtension::SecondGroup)
                                      ? std::string(QV::UIExtension::SecondGroup)
                                      : std::string();
        if (group.empty()) return Fail("no UI group to open the prefab in");
        serial = ui.OpenUIForm(kAssetPrefix + request.prefabPath, group);
    }
    if (!serial) return Fail(what + " was not opened");
    // Loading goes on across ticks; 120 of them allow two seconds of game time.
    for (int i = 0; i < 120 && ui.IsLoadingUIForm(*serial); ++i) app.Tick(1.0f / 60.0f);
    // Leaving the loop means either opened, failed or out of time, so the form itself is asked
    // for.
    if (!ui.HasUIForm(*serial)) return Fail(what + " did not open (see the log above)");
    // Counted from the open form, so loading time does not eat into the requested frames.
    for (int i = 0; i < request.frames; ++i) app.Tick(1.0f / 60.0f);
    return Save(app, *shot, request, what);
}

}  // namespace app
