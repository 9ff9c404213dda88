// Version check steps and their retries.
#include "game/core/procedure/ProcedureCheckVersion.h"

#include <nlohmann/json.hpp>

#include "appfw/event/EventComponent.h"
#include "appfw/event/WebRequestEventArgs.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/NetData.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/platform/CommandHandler.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/procedure/ProcedurePreload.h"
#include "game/core/procedure/ProcedureUpdateResource.h"
#include "game/core/procedure/StartupDialog.h"
#include "game/core/procedure/UpdateResourceEventArgs.h"

namespace QV::Main {
namespace {

// The request tag of the version document; the event's user data points at the procedure.
struct VersionDocumentTag {
    // Both web request handlers compare this pointer with their own object, so answers to requests
    // made elsewhere are ignored. It is only compared, not followed.
    const ProcedureCheckVersion* procedure = nullptr;
};

// Answers Desktop while no Application exists, so the address lookups have a platform to ask with.
engine::PlatformKind CurrentPlatform() {
    const engine::Application* app = engine::Application::Current();
    return app != nullptr ? const_cast<engine::Application*>(app)->Info().platform
                          : engine::PlatformKind::Desktop;
}

std::string PlatformFolder() {
    engine::Application* app = engine::Application::Current();
    return app != nullptr ? app->Info().PlatformFolder() : std::string("Windows64");
}

// Adds a '/' only when a is non-empty and does not already end in a slash of either kind: "res"
// and "1_0_0_5" give "res/1_0_0_5". An empty b returns a unchanged, so a missing part leaves no
// doubled or trailing slash behind.
std::string JoinPath(std::string a, const std::string& b) {
    if (b.empty()) return a;
    if (!a.empty() && a.back() != '/' && a.back() != '\\') a += '/';
    return a + b;
}

}  // namespace

// Splits at each dot and counts the pieces: "1.0.0" with resource version 5 gives "1_0_0_5", while
// "1.0" has two pieces and gives "". The pieces are not checked for digits, and an empty piece
// between two dots still counts as one.
std::string ProcedureCheckVersion::ResourceVersionName(std::string_view versionName,
                                                       int internalResourceVersion) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = versionName.find('.', start);
        // For the last piece dot is npos, which substr takes as "up to the end". The piece is
        // stored before the loop ends, so a name without dots still yields one part.
        parts.emplace_back(versionName.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3) return {};
    return parts[0] + "_" + parts[1] + "_" + parts[2] + "_" + std::to_string(internalResourceVersion);
}

// Clears what an earlier visit may have left, so an old version document or a pending change
// cannot act on this one. The build information and the retry counts are not cleared here.
void ProcedureCheckVersion::OnEnter(ProcedureOwner& fsm) {
    m_procedureOwner = &fsm;
    m_VersionInfo.reset();
    toPreload_ = false;
    toUpdate_ = false;
    // Comes before the first step so that the handlers are in place before a version document can
    // be requested.
    Subscribe(true);
    CheckNetwork();
}

void ProcedureCheckVersion::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    Subscribe(false);
    ProcedureBase::OnLeave(fsm, isShutdown);
}

// Carries out the change that a callback flagged. Preload is tested first and wins if both flags
// are set, and each flag is cleared before its change so that it acts once.
void ProcedureCheckVersion::OnUpdate(ProcedureOwner& fsm, float /*elapse*/, float /*realElapse*/) {
    if (toPreload_) {
        toPreload_ = false;
        ChangeState<ProcedurePreload>(fsm);
    } else if (toUpdate_) {
        toUpdate_ = false;
        ChangeState<ProcedureUpdateResource>(fsm);
    }
}

void ProcedureCheckVersion::Subscribe(bool on) {
    appfw::EventComponent* events = GameEntryBase::Event();
    // The subscribed_ flag keeps the handlers from being added or removed twice. Without an event
    // component the flag keeps its value, so a later call can still do the work.
    if (events == nullptr || on == subscribed_) return;
    // Both handlers are built again on each call from the same method and object, so the pair
    // taken off matches the pair put on.
    const auto success = appfw::EventHandler::Member<&ProcedureCheckVersion::OnWebRequestSuccess>(this);
    const auto failure = appfw::EventHandler::Member<&ProcedureCheckVersion::OnWebRequestFailure>(this);
    if (on) {
        events->Subscribe(appfw::WebRequestSuccessEventArgs::EventId, success);
        events->Subscribe(appfw::WebRequestFailureEventArgs::EventId, failure);
    } else {
        events->Unsubscribe(appfw::WebRequestSuccessEventArgs::EventId, success);
        events->Unsubscribe(appfw::WebRequestFailureEventArgs::EventId, failure);
    }
    subscribed_ = on;
}

// The way out that skips the version document and the update procedure. It only raises toPreload_,
// at once without a resource component, otherwise when the initialization reports back. That
// callback holds this, so the procedure must outlive it.
void ProcedureCheckVersion::ChangeToPreloadAfterInit() {
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr) {
        toPreload_ = true;
        return;
    }
    resources->InitResources([this] { toPreload_ = true; });
}

// The argument again is the method that starts the failed step. With MaxRetryTime at 3, failures
// one to three raise the count to 1, 2 and 3 and run the step again at once; the fourth shows the
// dialog. A step that fails before returning comes back here in a nested call, and the count is
// what ends that chain.
void ProcedureCheckVersion::RetryOrAsk(Step step, void (ProcedureCheckVersion::*again)()) {
    int& retries = Retries(step);
    if (retries < MaxRetryTime) {
        ++retries;
        (this->*again)();
        return;
    }
    // Starting again from zero gives the step three more automatic tries after the player answers
    // the dialog.
    retries = 0;
    StartupText message = StartupText::BuildInfoFailed;
    StartupText button = StartupText::Retry;
    if (step == Step::VersionDocument) {
        message = StartupText::VersionFailed;
        button = StartupText::RetryVersion;
    } else if (step == Step::VersionList) {
        message = StartupText::VersionListFailed;
        button = StartupText::RetryVersionList;
    }
    StartupDialog::Show(message, button, StartupText::Cancel, true,
                        [this, again](bool) { (this->*again)(); });
}

// First step of the check, and the target of its own dialog, so resource mode and network state
// are read afresh each time. Package mode needs nothing from the server and goes straight to
// preload. An unreachable network asks the player at once, without the automatic tries the other
// steps have.
void ProcedureCheckVersion::CheckNetwork() {
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr || resources->Mode() == appfw::ResourceMode::Package) {
        ChangeToPreloadAfterInit();
        return;
    }
    localNetwork = engine::DeviceInfo::InternetReachability();
    if (localNetwork != engine::NetworkReachability::NotReachable) {
        RequestVersionUrl();
        return;
    }
    StartupDialog::Show(StartupText::NetworkFailed, StartupText::Retry, StartupText::Cancel, true,
                        [this](bool) { CheckNetwork(); });
}

// Sends the "hotter" command, whose answer reaches OnBuildInfo as a success flag and an untyped
// value. It is also the retry target of that step, so the event fires and the address is looked up
// again on each try.
void ProcedureCheckVersion::RequestVersionUrl() {
    FireUpdateResourceEvent(this, UpdateResourceEventType::UpdateBuildInfo);
    auto request =
        NetData::Create("hotter", std::nullopt, [this](CallBackStatus status, const std::any& answer) {
            OnBuildInfo(status == CallBackStatus::CALL_SUCCESS, answer);
        });
    if (const QVConfigComponent* config = GameEntryBase::QVConfig()) {
        const std::string* url =
            config->netConfigs.Find(config->IsDebugTestUrl ? "CommoTestUrl" : "CommonUrl");
        // Without its own address the command goes to the game server.
        if (url != nullptr) request->UrlStr = *url;
    }
    // The request is moved away here, so its address has to be set before this line.
    CommandHandler::Instance().AddCommand(std::move(request));
}

// Chooses the way on from the build information. The forced update is tested before mShenhe, so
// when both are 1 the player gets the update dialog and not the preload. With neither set, the
// version document is fetched next.
void ProcedureCheckVersion::OnBuildInfo(bool success, const std::any& answer) {
    // The pointer form of any_cast gives null instead of throwing on another type, so a successful
    // answer with the wrong content takes the same retry path as a failed one.
    const BuildInfo* info = success ? std::any_cast<BuildInfo>(&answer) : nullptr;
    if (success && info == nullptr) {
        engine::Log::Error("The \"hotter\" answer carries no build information.");
    }
    if (info == nullptr) {
        QVDebug::LogWarning("获取配置失败");
        RetryOrAsk(Step::BuildInfo, &ProcedureCheckVersion::RequestVersionUrl);
        return;
    }
    Retries(Step::BuildInfo) = 0;
    // Keeps a copy because RequestVersion and GotoUpdateApp read it after the answer is gone.
    m_BuildInfo = *info;
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        setting->SetInt("ResourceVersion", m_BuildInfo->mInternalGameVersion);
    }
    if (m_BuildInfo->mStronger == 1) {
        StartupDialog::Show(StartupText::ForceUpdate, StartupText::Go, StartupText::Quit, false,
                            [this](bool go) {
                                if (go) {
                                    GotoUpdateApp();
                                } else {
                                    GameEntryBase::Shutdown(appfw::ShutdownType::Quit);
                                }
                            });
        // No flag is raised, so the procedure stays here until the player answers, and both
        // answers end in a shutdown.
        return;
    }
    if (m_BuildInfo->mShenhe == 1) {
        ChangeToPreloadAfterInit();
        return;
    }
    RequestVersion();
}

// Builds the address anew on each try. A missing address or web component counts as a failed try
// like a lost connection, so it uses up the same three retries, one inside the other, before the
// dialog appears.
void ProcedureCheckVersion::RequestVersion() {
    const std::string address =
        m_BuildInfo ? m_BuildInfo->VersionDocumentUrl(CurrentPlatform()) : std::string();
    FireUpdateResourceEvent(this, UpdateResourceEventType::UpdateResourceFile);
    appfw::WebRequestComponent* web = GameEntryBase::WebRequest();
    if (address.empty() || web == nullptr) {
        engine::Log::Error("The version document has no usable address.");
        OnVersionDocumentFailed();
        return;
    }
    QVDebug::Log("Version document from host " + PlatformComponent::HostOf(address));
    web->AddWebRequest(address, std::any(VersionDocumentTag{this}), 1);
}

// The event is shared by all web requests, so the tag is checked first: user data of another type
// gives a null tag, and another procedure's tag holds a different pointer.
void ProcedureCheckVersion::OnWebRequestSuccess(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::WebRequestSuccessEventArgs&>(e);
    const auto* tag = std::any_cast<VersionDocumentTag>(&args.userData);
    if (tag == nullptr || tag->procedure != this) return;
    const std::string text(args.webResponseBytes.begin(), args.webResponseBytes.end());
    m_VersionInfo = VersionInfo::Parse(text);
    if (!m_VersionInfo) {
        engine::Log::Error("Parse VersionInfo failure.");
        OnVersionDocumentFailed();
        return;
    }
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    // The fallback has three parts, so ResourceVersionName can still build a folder name without a
    // config component.
    const std::string versionName = config != nullptr ? config->VersionName : std::string("1.0.0");
    engine::Log::Info("Latest game version is '" + m_VersionInfo->LatestGameVersion +
                      "', local game version is '" + versionName + "'.");
    // The two version names above are only logged; the flag in the document alone decides on the
    // forced update.
    if (m_VersionInfo->ForceGameUpdate) {
        StartupDialog::Show(StartupText::ForceUpdate, StartupText::Go, StartupText::Quit, false,
                            [this](bool go) {
                                if (go) {
                                    GotoUpdateApp();
                                } else {
                                    GameEntryBase::Shutdown(appfw::ShutdownType::Quit);
                                }
                            });
        return;
    }
    const std::string updateUrl = m_VersionInfo->UpdateUrl();
    if (updateUrl.empty()) {
        // Fetching the same document again gives the same address: ask the player at once.
        engine::Log::Error("The version document names no usable update address.");
        // RetryOrAsk goes on retrying only while the count is below MaxRetryTime, so setting it to
        // the limit leads straight to the dialog, which sets it back to 0.
        Retries(Step::VersionDocument) = MaxRetryTime;
        OnVersionDocumentFailed();
        return;
    }
    Retries(Step::VersionDocument) = 0;
    // With version name "1.0.0", resource version 12 and folder "Windows64", the prefix becomes
    // the update address followed by "/1_0_0_12/Windows64". A name without exactly three parts
    // gives "", which JoinPath leaves out, so the platform folder follows the address directly.
    mCurResVersion = ResourceVersionName(versionName, m_VersionInfo->InternalResourceVersion);
    std::string prefix = JoinPath(JoinPath(updateUrl, mCurResVersion), PlatformFolder());
    // JoinPath accepts a backslash as an ending and leaves it in place, so the whole prefix is
    // turned to forward slashes afterwards.
    for (char& c : prefix) {
        if (c == '\\') c = '/';
    }
    if (appfw::ResourceComponent* resources = GameEntryBase::Resource())
        resources->SetUpdatePrefixUri(prefix);
    // Runs last because it can start the list download, by which time the update prefix has to be
    // set.
    UpdateVersion();
}

void ProcedureCheckVersion::OnWebRequestFailure(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::WebRequestFailureEventArgs&>(e);
    const auto* tag = std::any_cast<VersionDocumentTag>(&args.userData);
    if (tag == nullptr || tag->procedure != this) return;
    engine::Log::Warning("Check version failure, error message '" + args.errorMessage + "'.");
    OnVersionDocumentFailed();
}

// Common end of a missing address, a failed request, an unreadable document and a document without
// an update address. They share one count, so a mix of these failures also reaches the dialog
// after three retries.
void ProcedureCheckVersion::OnVersionDocumentFailed() {
    RetryOrAsk(Step::VersionDocument, &ProcedureCheckVersion::RequestVersion);
}

// Compares the local version list with the document's resource version and downloads the list only
// when needed. It is also the retry target of that download, so each retry repeats the comparison
// first.
void ProcedureCheckVersion::UpdateVersion() {
    FireUpdateResourceEvent(this, UpdateResourceEventType::CheckResourceFile);
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    // Without resources or a document there is nothing to compare, so the update procedure takes
    // over directly.
    if (resources == nullptr || !m_VersionInfo) {
        toUpdate_ = true;
        return;
    }
    if (resources->CheckVersionList(m_VersionInfo->InternalResourceVersion) ==
        appfw::CheckVersionListResult::Updated) {
        toUpdate_ = true;
        return;
    }
    // Both callbacks hold this, so the procedure must still exist when the download ends.
    appfw::UpdateVersionListCallbacks callbacks;
    callbacks.success = [this](const std::string& path, const std::string& uri) {
        OnUpdateVersionListSuccess(path, uri);
    };
    callbacks.failure = [this](const std::string& uri, const std::string& error) {
        OnUpdateVersionListFailure(uri, error);
    };
    // The hash codes are passed as unsigned values; a negative one wraps modulo 2^32, so -1
    // arrives as 4294967295.
    resources->UpdateVersionList(
        m_VersionInfo->VersionListLength, static_cast<std::uint32_t>(m_VersionInfo->VersionListHashCode),
        m_VersionInfo->VersionListZipLength,
        static_cast<std::uint32_t>(m_VersionInfo->VersionListZipHashCode), std::move(callbacks));
}

void ProcedureCheckVersion::OnUpdateVersionListSuccess(const std::string& /*downloadPath*/,
                                                       const std::string& downloadUri) {
    // Only a finished download clears this count, apart from the dialog in RetryOrAsk.
    Retries(Step::VersionList) = 0;
    engine::Log::Info("Update latest version list from '" + PlatformComponent::HostOf(downloadUri) +
                      "' success.");
    toUpdate_ = true;
}

void ProcedureCheckVersion::OnUpdateVersionListFailure(const std::string& downloadUri,
                                                       const std::string& errorMessage) {
    engine::Log::Warning("Update latest version list from '" + PlatformComponent::HostOf(downloadUri) +
                         "' failure, error message '" + errorMessage + "'.");
    RetryOrAsk(Step::VersionList, &ProcedureCheckVersion::UpdateVersion);
}

// Prefers the address from the server's build information and turns to the built-in one only when
// that is empty. The page is opened before the shutdown is asked for, and the game quits even when
// no page could be opened.
void ProcedureCheckVersion::GotoUpdateApp() {
    const engine::PlatformKind platform = CurrentPlatform();
    std::string address = m_BuildInfo ? m_BuildInfo->AppPageUrl(platform) : std::string();
    if (address.empty() && GameEntry::BuiltinData() != nullptr && GameEntry::BuiltinData()->GetBuildInfo()) {
        address = GameEntry::BuiltinData()->GetBuildInfo()->AppPageUrl(platform);
    }
    if (PlatformComponent* component = GameEntry::Platform()) {
        component->OpenAppPage(address);
    } else {
        engine::Log::Error("No platform component to open the update page.");
    }
    GameEntryBase::Shutdown(appfw::ShutdownType::Quit);
}

}  // namespace QV::Main
