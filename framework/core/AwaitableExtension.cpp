// The outstanding task of each kind and the event handlers that complete them.
#include "framework/core/AwaitableExtension.h"

#include <utility>

#include "appfw/download/DownloadComponent.h"
#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "appfw/event/WebRequestEventArgs.h"
#include "appfw/scene/SceneComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"

namespace QV {
namespace {

struct SceneWait {
    QVTask<bool> task;
    std::string assetName;
};
struct SerialWait {
    int serialId = 0;
};

SceneWait& Scene() {
    static SceneWait wait;
    return wait;
}
std::pair<QVTask<std::vector<std::uint8_t>>, SerialWait>& Web() {
    static std::pair<QVTask<std::vector<std::uint8_t>>, SerialWait> wait;
    return wait;
}
std::pair<QVTask<bool>, SerialWait>& Download() {
    static std::pair<QVTask<bool>, SerialWait> wait;
    return wait;
}

void LoadNext(appfw::ResourceComponent& resources, std::shared_ptr<std::vector<std::string>> names,
              std::shared_ptr<std::vector<appfw::LoadedAsset>> loaded,
              QVTask<std::vector<appfw::LoadedAsset>> task) {
    if (loaded->size() == names->size()) {
        task.SetResult(std::move(*loaded));
        return;
    }
    appfw::LoadAssetCallbacks callbacks;
    callbacks.success = [&resources, names, loaded, task](const std::string&, const appfw::LoadedAsset& asset,
                                                          float, const std::any&) {
        loaded->push_back(asset);
        LoadNext(resources, names, loaded, task);
    };
    callbacks.failure = [task](const std::string&, appfw::LoadResourceStatus, const std::string& error,
                               const std::any&) { task.SetError(error); };
    resources.LoadAsset((*names)[loaded->size()], std::move(callbacks));
}

const std::pair<int, appfw::EventHandler>* Handlers(std::size_t& count) {
    static const std::pair<int, appfw::EventHandler> handlers[] = {
        {appfw::LoadSceneSuccessEventArgs::EventId,
         appfw::EventHandler::Free<&AwaitableExtension::OnLoadSceneSuccess>()},
        {appfw::LoadSceneFailureEventArgs::EventId,
         appfw::EventHandler::Free<&AwaitableExtension::OnLoadSceneFailure>()},
        {appfw::WebRequestSuccessEventArgs::EventId,
         appfw::EventHandler::Free<&AwaitableExtension::OnWebRequestSuccess>()},
        {appfw::WebRequestFailureEventArgs::EventId,
         appfw::EventHandler::Free<&AwaitableExtension::OnWebRequestFailure>()},
        {appfw::DownloadSuccessEventArgs::EventId,
         appfw::EventHandler::Free<&AwaitableExtension::OnDownloadSuccess>()},
        {appfw::DownloadFailureEventArgs::EventId,
         appfw::EventHandler::Free<&AwaitableExtension::OnDownloadFailure>()},
    };
    count = std::size(handlers);
    return handlers;
}

}  // namespace

QVTask<std::vector<appfw::LoadedAsset>> AwaitableExtension::AwaitLoadAssets(
    appfw::ResourceComponent& resources, std::vector<std::string> assetNames) {
    static QVTask<std::vector<appfw::LoadedAsset>> current;
    current = QVTask<std::vector<appfw::LoadedAsset>>();
    LoadNext(resources, std::make_shared<std::vector<std::string>>(std::move(assetNames)),
             std::make_shared<std::vector<appfw::LoadedAsset>>(), current);
    return current;
}

QVTask<bool> AwaitableExtension::AwaitLoadScene(appfw::SceneComponent& scenes,
                                                const std::string& sceneAssetName) {
    Scene() = SceneWait{QVTask<bool>(), sceneAssetName};
    const QVTask<bool> task = Scene().task;
    scenes.LoadScene(sceneAssetName);
    return task;
}

QVTask<std::vector<std::uint8_t>> AwaitableExtension::AwaitAddWebRequest(appfw::WebRequestComponent& requests,
                                                                         const std::string& uri,
                                                                         std::vector<std::uint8_t> postData) {
    Web().first = QVTask<std::vector<std::uint8_t>>();
    const auto task = Web().first;
    Web().second.serialId =
        postData.empty() ? requests.AddWebRequest(uri) : requests.AddWebRequest(uri, std::move(postData));
    return task;
}

QVTask<bool> AwaitableExtension::AwaitAddDownload(appfw::DownloadComponent& downloads,
                                                  const std::string& path, const std::string& uri) {
    Download().first = QVTask<bool>();
    const auto task = Download().first;
    Download().second.serialId = downloads.AddDownload(path, uri);
    return task;
}

void AwaitableExtension::SubscribeHandlers(appfw::EventComponent& events) {
    std::size_t count = 0;
    const auto* handlers = Handlers(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!events.Check(handlers[i].first, handlers[i].second))
            events.Subscribe(handlers[i].first, handlers[i].second);
    }
}

void AwaitableExtension::UnsubscribeHandlers(appfw::EventComponent& events) {
    std::size_t count = 0;
    const auto* handlers = Handlers(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (events.Check(handlers[i].first, handlers[i].second))
            events.Unsubscribe(handlers[i].first, handlers[i].second);
    }
}

void AwaitableExtension::OnLoadSceneSuccess(const void*, appfw::GameEventArgs& e) {
    const auto* args = dynamic_cast<const appfw::LoadSceneSuccessEventArgs*>(&e);
    if (args != nullptr && args->sceneAssetName == Scene().assetName) Scene().task.SetResult(true);
}
void AwaitableExtension::OnLoadSceneFailure(const void*, appfw::GameEventArgs& e) {
    const auto* args = dynamic_cast<const appfw::LoadSceneFailureEventArgs*>(&e);
    if (args != nullptr && args->sceneAssetName == Scene().assetName)
        Scene().task.SetError(args->errorMessage);
}
void AwaitableExtension::OnWebRequestSuccess(const void*, appfw::GameEventArgs& e) {
    const auto* args = dynamic_cast<const appfw::WebRequestSuccessEventArgs*>(&e);
    if (args != nullptr && args->serialId == Web().second.serialId)
        Web().first.SetResult(args->webResponseBytes);
}
void AwaitableExtension::OnWebRequestFailure(const void*, appfw::GameEventArgs& e) {
    const auto* args = dynamic_cast<const appfw::WebRequestFailureEventArgs*>(&e);
    if (args != nullptr && args->serialId == Web().second.serialId) Web().first.SetError(args->errorMessage);
}
void AwaitableExtension::OnDownloadSuccess(const void*, appfw::GameEventArgs& e) {
    const auto* args = dynamic_cast<const appfw::DownloadSuccessEventArgs*>(&e);
    if (args != nullptr && args->serialId == Download().second.serialId) Download().first.SetResult(true);
}
void AwaitableExtension::OnDownloadFailure(const void*, appfw::GameEventArgs& e) {
    const auto* args = dynamic_cast<const appfw::DownloadFailureEventArgs*>(&e);
    if (args != nullptr && args->serialId == Download().second.serialId)
        Download().first.SetError(args->errorMessage);
}

}  // namespace QV
