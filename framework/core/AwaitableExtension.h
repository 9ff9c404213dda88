// Awaitable forms of the framework's asynchronous operations: asset, scene, web-request and download loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appfw/event/EventComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "framework/core/QVTask.h"

namespace appfw {
class SceneComponent;
class WebRequestComponent;
class DownloadComponent;
}  // namespace appfw

namespace QV {

// Every call has its own task, and every task completes or fails: concurrent calls of a kind each get their
// own answer. Scene, web-request and download tasks complete through the handlers below on the framework's
// event component; each await subscribes them there (at most once) and fails at once when there is no event
// component to report the answer. A scene load that the scene component would refuse (empty name, already
// loaded) fails at once; one already loading is joined and completes with it.
class AwaitableExtension {
public:
    template <class T>
    static QVTask<std::shared_ptr<T>> AwaitLoadAsset(appfw::ResourceComponent& resources,
                                                     const std::string& assetName) {
        const QVTask<std::shared_ptr<T>> task;
        appfw::LoadAssetCallbacks callbacks;
        callbacks.success = [task](const std::string&, const appfw::LoadedAsset& asset, float,
                                   const std::any&) { task.SetResult(asset.As<T>()); };
        callbacks.failure = [task](const std::string&, appfw::LoadResourceStatus, const std::string& error,
                                   const std::any&) { task.SetError(error); };
        resources.LoadAsset(assetName, std::move(callbacks));
        return task;
    }
    // One after another, each awaited before the next starts; the assets in the order of the names.
    static QVTask<std::vector<appfw::LoadedAsset>> AwaitLoadAssets(appfw::ResourceComponent& resources,
                                                                   std::vector<std::string> assetNames);
    static QVTask<bool> AwaitLoadScene(appfw::SceneComponent& scenes, const std::string& sceneAssetName);
    static QVTask<std::vector<std::uint8_t>> AwaitAddWebRequest(appfw::WebRequestComponent& requests,
                                                                const std::string& uri,
                                                                std::vector<std::uint8_t> postData = {});
    static QVTask<bool> AwaitAddDownload(appfw::DownloadComponent& downloads, const std::string& path,
                                         const std::string& uri);

    // Subscribes the scene, web-request and download handlers (each at most once).
    static void SubscribeHandlers(appfw::EventComponent& events);
    static void UnsubscribeHandlers(appfw::EventComponent& events);

    static void OnLoadSceneSuccess(const void* sender, appfw::GameEventArgs& e);
    static void OnLoadSceneFailure(const void* sender, appfw::GameEventArgs& e);
    static void OnWebRequestSuccess(const void* sender, appfw::GameEventArgs& e);
    static void OnWebRequestFailure(const void* sender, appfw::GameEventArgs& e);
    static void OnDownloadSuccess(const void* sender, appfw::GameEventArgs& e);
    static void OnDownloadFailure(const void* sender, appfw::GameEventArgs& e);
};

}  // namespace QV
