// Command posts and their answers. Bodies, ids and addresses with ids never reach the log: only their length
// and a short hash do.
#include "framework/platform/NetService.h"

#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/WebRequestEventArgs.h"
#include "appfw/referencepool/ReferencePool.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/CommandService.h"
#include "framework/platform/NetAnswer.h"
#include "framework/platform/WebUtility.h"

namespace QV {
namespace {

// Sends commands, outside-address requests and plain web requests through the web-request
// component and turns their results into answers for CommandService or calls on the request
// object. A command's name and index travel with the request as a small JSON text and come back
// with the event, so no NetData is kept here. Two maps keyed by serial id tell which requests are
// awaited, and an event found in neither is ignored. A command record that cannot be sent gets a
// failure answer at once, so its caller is not left waiting.
appfw::WebRequestComponent* WebRequests() {
    appfw::WebRequestComponent* web = GameEntryBase::WebRequest();
    return web != nullptr ? web : appfw::GameFramework::Get<appfw::WebRequestComponent>();
}

// GameEntryBase is asked first and the framework's registry second; the result can still be null,
// so callers have to test it.
appfw::EventComponent* Events() {
    appfw::EventComponent* events = GameEntryBase::Event();
    return events != nullptr ? events : appfw::GameFramework::Get<appfw::EventComponent>();
}

// Returns an empty string both without a configuration and when the chosen key has no entry;
// HttpUrl takes that as offline. The result is a copy, so a later change of the configuration
// needs InitData or SetServerUrl to take effect.
std::string ConfiguredUrl() {
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    if (config == nullptr) return {};
    const char* key = config->IsDebugTestUrl ? "TestUrl" : "OnlineUrl";
    const std::string* url = config->netConfigs.Find(key);
    if (url == nullptr) {
        QVDebug::Log(std::string("No server address \"") + key + "\" is set; the game runs offline.");
        return {};
    }
    return *url;
}

bool NetLogOn() {
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    return config != nullptr && config->IsShowNetLog();
}

// Length and FNV-1a hash: enough to match log lines without writing the text.
std::string Summary(std::string_view text) {
    // An empty text gives "<0 bytes #811c9dc5>", the untouched start value, and "a" gives "<1
    // bytes #e40c292c>".
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would disturb the upper 24 bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // The longest result has 20 length digits, 8 hash digits and 10 fixed characters, 38 in all,
    // so it fits with its end mark.
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "<%zu bytes #%08x>", text.size(), hash);
    return buffer;
}

std::string Quoted(std::string_view value) {
    // The replace handler is needed because dump otherwise throws on bytes that are not valid
    // UTF-8.
    return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// mTimestamp carries the record's Index, not a time: index 7 is written as "7". Numbers and the
// flag are written as strings because ReadUserData accepts string values only.
std::string UserData(const NetData& netData) {
    return "{\"mCommand\":" + Quoted(netData.Command) + ",\"mTimestamp\":" + Quoted(std::to_string(netData.Index)) +
           ",\"lib-encoding\":" + Quoted(NetService::kEncoding) +
           ", \"ThirdPartyUrl\":" + (netData.ThirdPartyUrl ? "\"True\"" : "\"False\"") + "}";
}

struct Route {
    bool ok = false;
    std::string command;
    std::string timestamp;
    bool thirdParty = false;
};

// ok stays false unless the any holds exactly a std::string whose JSON object has a non-empty
// mCommand. Parsing is told not to throw, so broken text becomes a value that fails is_object; the
// other fields read as empty when absent or not strings.
Route ReadUserData(const std::any& userData) {
    Route route;
    const std::string* text = std::any_cast<std::string>(&userData);
    if (text == nullptr) return route;
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return route;
    const auto read = [&json](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    route.command = read("mCommand");
    route.timestamp = read("mTimestamp");
    route.thirdParty = read("ThirdPartyUrl") == "True";
    route.ok = !route.command.empty();
    return route;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

void NetService::InitData() { mServerUrl = ConfiguredUrl(); }

void NetService::SetServerUrl(std::string_view url) {
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    if (url.empty()) {
        mServerUrl = ConfiguredUrl();
    } else if (config != nullptr && config->IsDebugTestUrl) {
        const std::string* test = config->netConfigs.Find("TestUrl");
        mServerUrl = test != nullptr ? *test : std::string();
    } else {
        mServerUrl = std::string(url);
    }
    QVDebug::Log("=[" + mServerUrl + "]=");
}

void NetService::Reset() {
    mNetRequestDict.clear();
    mCustomWebRequestDict.clear();
}

void NetService::EnsureSubscribed() {
    appfw::EventComponent* events = Events();
    if (events == nullptr) return;
    // Handlers are rebuilt on each call and looked up with Check first, so repeated calls do not
    // subscribe the same method twice to one event component.
    const auto success = appfw::EventHandler::Member<&NetService::OnWebRequestSuccess>(this);
    const auto failure = appfw::EventHandler::Member<&NetService::OnWebRequestFailure>(this);
    if (!events->Check(appfw::WebRequestSuccessEventArgs::EventId, success)) {
        events->Subscribe(appfw::WebRequestSuccessEventArgs::EventId, success);
    }
    if (!events->Check(appfw::WebRequestFailureEventArgs::EventId, failure)) {
        events->Subscribe(appfw::WebRequestFailureEventArgs::EventId, failure);
    }
}

void NetService::FailAtOnce(const NetData& netData, std::string_view reason) {
    QVDebug::Error("Request " + netData.Command + " failed: " + std::string(reason));
    CommandService::Instance().AddExecuteCommand(
        NetAnswer::FailureAnswer(netData.Command, std::to_string(netData.Index)));
}

void NetService::HttpUrl(const std::shared_ptr<NetData>& netData) {
    if (!netData) return;
    // The record's own address wins over the server's. A command name is appended directly, with
    // no separator inserted, so the base has to end with its own.
    const std::string& base = netData->UrlStr.empty() ? mServerUrl : netData->UrlStr;
    if (base.empty()) {
        QVDebug::LogWarning("No server address: " + netData->Command + " runs offline and fails.");
        CommandService::Instance().AddExecuteCommand(
            NetAnswer::FailureAnswer(netData->Command, std::to_string(netData->Index)));
        return;
    }
    std::string address;
    std::vector<std::uint8_t> postData;
    if (netData->ThirdPartyUrl) {
        address = base;
    } else {
        address = base + netData->Command + ".action";
        // Serialize can refresh the record's Time, so it runs once and the log summary and the
        // form share the same text.
        const std::string body = netData->Serialize();
        const bool netLog = NetLogOn();
        if (netLog) {
            QVDebug::Log("原始数据= " + Summary(body));
            QVDebug::Log(address + "?requestMsg=" + Summary(body));
        }
        const std::string form = NetAnswer::RequestBody(body);
        // The form must have at least 11 characters, the length of "requestMsg=", because substr
        // throws when the start lies beyond the end.
        if (netLog) QVDebug::Log("data base64 = " + Summary(form.substr(11)));
        postData = Bytes(form);
    }
    // Addresses from configuration or from server answers are used only when they are web addresses.
    if (!WebUtility::IsWebUrl(address)) {
        FailAtOnce(*netData, "the address is not an http or https address");
        return;
    }
    appfw::WebRequestComponent* web = WebRequests();
    if (web == nullptr) {
        FailAtOnce(*netData, "there is no web-request component");
        return;
    }
    EnsureSubscribed();
    const std::string userData = UserData(*netData);
    // Empty post data selects the GET, which is the case for an outside address, where no body is
    // built. The any must hold a std::string, the exact type ReadUserData casts to.
    const int serialId = postData.empty() ? web->AddWebRequest(address, std::any(userData))
                                          : web->AddWebRequest(address, std::move(postData), std::any(userData));
    // The id exists only after the request is added, so events count as answers from here on. Only
    // the key matters; the value is not looked at.
    mNetRequestDict.emplace(serialId, true);
}

void NetService::HttpUrl(std::string_view url) {
    // Splits at a single '#': "login#abc" gives command "login" and body "abc", while a text with
    // none or with two is taken whole as the command.
    const std::size_t hash = url.find('#');
    const bool split = hash != std::string_view::npos && url.find('#', hash + 1) == std::string_view::npos;
    const std::string command(split ? url.substr(0, hash) : url);
    const std::string body(split ? url.substr(hash + 1) : std::string_view());
    const std::string address = mServerUrl + command + ".action";
    QVDebug::Log(">>>>" + Summary(body));
    appfw::WebRequestComponent* web = WebRequests();
    if (web == nullptr || !WebUtility::IsWebUrl(address)) {
        QVDebug::Error("Raw command " + command + " not sent: no web-request component or no web address.");
        return;
    }
    // Neither user data nor a map entry is left behind, so the two event handlers find no match
    // for this request and return.
    if (body.empty()) {
        web->AddWebRequest(address, std::any(), 1);
    } else {
        web->AddWebRequest(address, Bytes(body), std::any(), 1);
    }
}

int NetService::CustomRequest(std::shared_ptr<CustomWebRequest> request) {
    if (!request) return 0;
    appfw::WebRequestComponent* web = WebRequests();
    if (web == nullptr || !WebUtility::IsWebUrl(request->URL)) {
        const std::string reason = web == nullptr ? "there is no web-request component"
                                                  : "the address is not an http or https address";
        QVDebug::Error("Web request refused: " + reason + ".");
        // The event object is borrowed from the reference pool and released right after the call,
        // so Fail must not keep a pointer to it.
        auto* failure = appfw::WebRequestFailureEventArgs::Create(0, request->URL, reason, {});
        request->Fail(*failure);
        appfw::ReferencePool::Release(failure);
        return 0;
    }
    EnsureSubscribed();
    // No user data is passed, since the serial id alone leads back to the request. The URL is read
    // before the pointer is moved into the map.
    const int serialId = web->AddWebRequest(request->URL);
    mCustomWebRequestDict[serialId] = std::move(request);
    return serialId;
}

void NetService::OnWebRequestSuccess(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::WebRequestSuccessEventArgs*>(&e);
    if (args == nullptr) return;
    if (const auto custom = mCustomWebRequestDict.find(args->serialId); custom != mCustomWebRequestDict.end()) {
        // The copied pointer keeps the request alive once its entry is erased. Erasing before the
        // call lets the callback start new requests or call Reset without touching an iterator
        // still in use.
        const std::shared_ptr<CustomWebRequest> request = custom->second;
        mCustomWebRequestDict.erase(custom);
        request->Succeed(*args);
        return;
    }
    const auto pending = mNetRequestDict.find(args->serialId);
    if (pending == mNetRequestDict.end()) return;
    mNetRequestDict.erase(pending);

    const Route route = ReadUserData(args->userData);
    if (!route.ok) {
        QVDebug::Error("A command answer arrived without its request's routing data; it is dropped.");
        return;
    }
    // For an outside address the arrival alone counts as success; the received bytes are not
    // decoded.
    if (route.thirdParty) {
        CommandService::Instance().AddExecuteCommand(NetAnswer::OutsideSuccessAnswer(route.command, route.timestamp));
        return;
    }
    std::string answer;
    std::string error;
    NetAnswer::Reading reading;
    if (NetAnswer::DecodeBody(args->webResponseBytes, answer, reading, error)) {
        // A readable body is accepted only if its key equals the one built from the command and
        // index that were sent, so an answer to another request ends as a failure of this one.
        NetAnswer::Reading expected;
        expected.command = route.command;
        expected.timestamp = route.timestamp;
        if (reading.Key() != expected.Key()) error = "it answers " + reading.Key() + " instead";
    }
    if (!error.empty()) {
        // Failed at once rather than left for the sweep's time-out.
        QVDebug::Error("Answer to " + route.command + " cannot be read: " + error + ".");
        CommandService::Instance().AddExecuteCommand(NetAnswer::FailureAnswer(route.command, route.timestamp));
        return;
    }
    if (NetLogOn()) QVDebug::Log("responseJson：" + Summary(answer));
    CommandService::Instance().AddExecuteCommand(std::move(reading));
}

void NetService::OnWebRequestFailure(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::WebRequestFailureEventArgs*>(&e);
    if (args == nullptr) return;
    if (const auto custom = mCustomWebRequestDict.find(args->serialId); custom != mCustomWebRequestDict.end()) {
        const std::shared_ptr<CustomWebRequest> request = custom->second;
        mCustomWebRequestDict.erase(custom);
        request->Fail(*args);
        return;
    }
    const auto pending = mNetRequestDict.find(args->serialId);
    if (pending == mNetRequestDict.end()) return;
    mNetRequestDict.erase(pending);
    const Route route = ReadUserData(args->userData);
    if (!route.ok) {
        QVDebug::Error("A command failure arrived without its request's routing data; it is dropped.");
        return;
    }
    // Uses the command and index that travelled with the request, the same pair HttpUrl uses for a
    // request it cannot send.
    CommandService::Instance().AddExecuteCommand(NetAnswer::FailureAnswer(route.command, route.timestamp));
    engine::Log::Warning("请求失败 " + route.command + ": " + args->errorMessage);
}

}  // namespace QV
