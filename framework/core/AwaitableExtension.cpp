// The waiters of each kind and the event handlers that complete them.
#include "framework/core/AwaitableExtension.h"

#include <functional>
#include <map>
#include <utility>

#include "appfw/base/GameFramework.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "appfw/event/WebRequestEventArgs.h"
#include "appfw/scene/SceneComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"

namespace QV {
namespace {

// The waiters of each kind, by scene asset name or serial id.
struct Waiters {
    // One scene name maps to a list because a scene event carries only the asset name, so callers
    // that await the same load cannot be told apart and must all be answered by the one event.
    std::map<std::string, std::vector<QVTask<bool>>, std::less<>> scenes;
    // A serial id belongs to one request, so a single task per id is enough here, unlike for
    // scenes.
    std::map<int, QVTask<std::vector<std::uint8_t>>> webRequests;
    std::map<int, QVTask<bool>> downloads;
};
// The awaits add to this shared state and the event handlers take from it. It is built at the
// first call and nothing here locks it, so awaits and events must run on the same thread.
Waiters& Pending() {
    static Waiters waiters;
    return waiters;
}

// The event component that reports the answers, with the completion handlers on it; null when there is none.
appfw::EventComponent* CompletionEvents() {
    appfw::EventComponent* events = appfw::GameFramework::Get<appfw::EventComponent>();
    // Subscribing on each await needs no separate start-up call, and it puts the handlers back if
    // UnsubscribeHandlers removed them since the last await.
    if (events != nullptr) AwaitableExtension::SubscribeHandlers(*events);
    return events;
}

constexpr const char* kNoEvents = "No event component reports the answer.";

// Answers the one waiter of a serial id. An id without a waiter is ignored, since the event
// component also reports requests that were not started through the awaits.
template <class Task>
void Complete(std::map<int, Task>& waiters, int serialId, const std::function<void(const Task&)>& finish) {
    const auto it = waiters.find(serialId);
    if (it == waiters.end()) return;
    // The copy must come before the erase, which destroys the map's own element. It works because
    // a copied task completes the same operation that the caller is waiting on. Erasing before
    // finish leaves the map settled, so code that finish sets off may start another request.
    const Task task = it->second;
    waiters.erase(it);
    finish(task);
}

// Gives every waiter of the scene the same answer; a name nobody awaits is ignored.
void CompleteScene(const std::string& assetName, const std::function<void(const QVTask<bool>&)>& finish) {
    auto& scenes = Pending().scenes;
    const auto it = scenes.find(assetName);
    if (it == scenes.end()) return;
    // The list is taken out of the map before any task is finished. If finishing one task leads to
    // a new await of the same scene, that await starts a fresh list instead of growing the one
    // being looped over.
    const std::vector<QVTask<bool>> tasks = std::move(it->second);
    scenes.erase(it);
    for (const QVTask<bool>& task : tasks) finish(task);
}

// Loads one asset, then calls itself from the success callback until each name has its asset. The
// size of loaded is also the index of the next name: with three names it requests index 0, 1 and
// 2, and at size 3 sets the result. An empty name list completes at once with an empty result.
void LoadNext(appfw::ResourceComponent& resources, std::shared_ptr<std::vector<std::string>> names,
              std::shared_ptr<std::vector<appfw::LoadedAsset>> loaded,
              QVTask<std::vector<appfw::LoadedAsset>> task) {
    if (loaded->size() == names->size()) {
        task.SetResult(std::move(*loaded));
        return;
    }
    appfw::LoadAssetCallbacks callbacks;
    // The callback can run after LoadNext has returned, so names and loaded are shared pointers
    // that it keeps alive. The resource component is held by reference and must outlive the whole
    // chain.
    callbacks.success = [&resources, names, loaded, task](const std::string&, const appfw::LoadedAsset& asset,
                                                          float, const std::any&) {
        loaded->push_back(asset);
        LoadNext(resources, names, loaded, task);
    };
    // A failure ends the chain: the later names are not requested, and the assets gathered so far
    // do not reach the task.
    callbacks.failure = [task](const std::string&, appfw::LoadResourceStatus, const std::string& error,
                               const std::any&) { task.SetError(error); };
    resources.LoadAsset((*names)[loaded->size()], std::move(callbacks));
}

// The one table that both SubscribeHandlers and UnsubscribeHandlers walk, so the two cannot cover
// different events. A new kind of event needs its handler and a row here; count follows from the
// array.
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
    const QVTask<std::vector<appfw::LoadedAsset>> task;
    LoadNext(resources, std::make_shared<std::vector<std::string>>(std::move(assetNames)),
             std::make_shared<std::vector<appfw::LoadedAsset>>(), task);
    return task;
}

// A scene task ends with true or with an error, never with false, so a caller learns of a failure
// through the error.
QVTask<bool> AwaitableExtension::AwaitLoadScene(appfw::SceneComponent& scenes,
                                                const std::string& sceneAssetName) {
    const QVTask<bool> task;
    // Checked before anything is started, because without an event component no handler could ever
    // complete the task.
    if (CompletionEvents() == nullptr) {
        task.SetError(kNoEvents);
        return task;
    }
    if (sceneAssetName.empty() || scenes.SceneIsLoaded(sceneAssetName)) {
        // The scene component refuses these without an event.
        task.SetError("Scene asset '" + sceneAssetName + "' is invalid or already loaded.");
        return task;
    }
    // Two calls for one scene start one load: the first finds it not loading and starts it, the
    // second only joins the list, and a single event completes both.
    const bool joining = scenes.SceneIsLoading(sceneAssetName);
    // The waiter is stored before LoadScene runs, so an event raised during that call would still
    // find it.
    Pending().scenes[sceneAssetName].push_back(task);
    if (!joining) scenes.LoadScene(sceneAssetName);
    return task;
}

QVTask<std::vector<std::uint8_t>> AwaitableExtension::AwaitAddWebRequest(appfw::WebRequestComponent& requests,
                                                                         const std::string& uri,
                                                                         std::vector<std::uint8_t> postData) {
    const QVTask<std::vector<std::uint8_t>> task;
    if (CompletionEvents() == nullptr) {
        task.SetError(kNoEvents);
        return task;
    }
    // Empty postData selects the overload without a body, so an empty body cannot be sent as such
    // through this method.
    const int serialId =
        postData.empty() ? requests.AddWebRequest(uri) : requests.AddWebRequest(uri, std::move(postData));
    // The id exists only once AddWebRequest has returned, so the waiter is stored after the start
    // and the answer event has to come later than this line.
    Pending().webRequests[serialId] = task;
    return task;
}

QVTask<bool> AwaitableExtension::AwaitAddDownload(appfw::DownloadComponent& downloads,
                                                  const std::string& path, const std::string& uri) {
    const QVTask<bool> task;
    if (CompletionEvents() == nullptr) {
        task.SetError(kNoEvents);
        return task;
    }
    // AddDownload runs inside the subscript because the serial id it returns is the key of the
    // waiter.
    Pending().downloads[downloads.AddDownload(path, uri)] = task;
    return task;
}

void AwaitableExtension::SubscribeHandlers(appfw::EventComponent& events) {
    std::size_t count = 0;
    const auto* handlers = Handlers(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Check makes repeated calls harmless: the first call adds six handlers, and a second adds
        // none.
        if (!events.Check(handlers[i].first, handlers[i].second))
            events.Subscribe(handlers[i].first, handlers[i].second);
    }
}

// Waiters stay in Pending() when the handlers go. They get their answer only if the handlers are
// subscribed again before the event is raised.
void AwaitableExtension::UnsubscribeHandlers(appfw::EventComponent& events) {
    std::size_t count = 0;
    const auto* handlers = Handlers(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (events.Check(handlers[i].first, handlers[i].second))
            events.Unsubscribe(handlers[i].first, handlers[i].second);
    }
}

// Like the other handlers, it does nothing for event arguments of another type, because the cast
// then gives null.
void AwaitableExtension::OnLoadSceneSuccess(const void*, appfw::GameEventArgs& e) {
    if (const auto* args = dynamic_cast<const appfw::LoadSceneSuccessEventArgs*>(&e)) {
        CompleteScene(args->sceneAssetName, [](const QVTask<bool>& task) { task.SetResult(true); });
    }
}
void AwaitableExtension::OnLoadSceneFailure(const void*, appfw::GameEventArgs& e) {
    if (const auto* args = dynamic_cast<const appfw::LoadSceneFailureEventArgs*>(&e)) {
        const std::string error = args->errorMessage;
        CompleteScene(args->sceneAssetName, [&error](const QVTask<bool>& task) { task.SetError(error); });
    }
}
void AwaitableExtension::OnWebRequestSuccess(const void*, appfw::GameEventArgs& e) {
    if (const auto* args = dynamic_cast<const appfw::WebRequestSuccessEventArgs*>(&e)) {
        // A reference into the event arguments is enough, as Complete calls the lambda before this
        // handler returns.
        const std::vector<std::uint8_t>& bytes = args->webResponseBytes;
        Complete<QVTask<std::vector<std::uint8_t>>>(
            Pending().webRequests, args->serialId,
            [&bytes](const QVTask<std::vector<std::uint8_t>>& task) { task.SetResult(bytes); });
    }
}
void AwaitableExtension::OnWebRequestFailure(const void*, appfw::GameEventArgs& e) {
    if (const auto* args = dynamic_cast<const appfw::WebRequestFailureEventArgs*>(&e)) {
        const std::string error = args->errorMessage;
        Complete<QVTask<std::vector<std::uint8_t>>>(
            Pending().webRequests, args->serialId,
            [&error](const QVTask<std::vector<std::uint8_t>>& task) { task.SetError(error); });
    }
}
void AwaitableExtension::OnDownloadSuccess(const void*, appfw::GameEventArgs& e) {
    if (const auto* args = dynamic_cast<const appfw::DownloadSuccessEventArgs*>(&e)) {
        Complete<QVTask<bool>>(Pending().downloads, args->serialId,
                               [](const QVTask<bool>& task) { task.SetResult(true); });
    }
}
void AwaitableExtension::OnDownloadFailure(const void*, appfw::GameEventArgs& e) {
    if (const auto* args = dynamic_cast<const appfw::DownloadFailureEventArgs*>(&e)) {
        const std::string error = args->errorMessage;
        Complete<QVTask<bool>>(Pending().downloads, args->serialId,
                               [&error](const QVTask<bool>& task) { task.SetError(error); });
    }
}

}  // namespace QV
