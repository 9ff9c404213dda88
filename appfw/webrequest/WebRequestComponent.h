// Web requests queued over a fixed pool of agents; answers are delivered from Update on the main thread.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include "appfw/webrequest/IWebRequestAgentHelper.h"

#include "engine/net/HttpClient.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace appfw {

class WebRequestComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(WebRequestComponent)
public:
    int FrameworkUpdateOrder() const override { return FrameworkOrder::WebRequest; }
    void FrameworkUpdate(float, float realElapse) override { Update(realElapse); }
    using engine::Behaviour::Update;
    static constexpr int kDefaultAgentCount = 4;
    static constexpr float kDefaultTimeoutSeconds = 30.0f;

    // Makes one helper per agent; an empty factory gives DefaultWebRequestAgentHelper, a null helper sends nothing.
    using HelperFactory = std::function<std::unique_ptr<IWebRequestAgentHelper>(engine::HttpClient&)>;
    using SuccessHook = std::function<void(int serialId, const std::string& uri, const std::any& userData,
                                           const std::vector<std::uint8_t>& bytes)>;
    using FailureHook = std::function<void(int serialId, const std::string& uri, const std::string& errorMessage,
                                           const std::any& userData)>;

    explicit WebRequestComponent(int agentCount = kDefaultAgentCount, HelperFactory factory = {});
    ~WebRequestComponent();
    WebRequestComponent(const WebRequestComponent&) = delete;
    WebRequestComponent& operator=(const WebRequestComponent&) = delete;

    // Queues a GET; returns its serial id (1, 2, ...). A higher priority leaves the queue first; ties keep arrival order.
    // User data is any value; the default helper reads a JSON text (std::string) from it.
    int AddWebRequest(const std::string& uri, std::any userData = {}, int priority = 0);
    // Queues a POST of postData. Integer user data after post bytes must be wrapped (std::any(7)): it would also
    // read as a priority.
    int AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData, std::any userData = {},
                      int priority = 0);

    // Once per frame with unscaled time: polls transfers, times out slow ones, hands queued requests to free agents.
    // The success and failure hooks run only in here.
    void Update(float realElapse);

    // Seconds an agent waits for an answer before the request fails; 0 or less waits forever.
    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds) { timeout_ = seconds; }

    int TotalAgentCount() const { return static_cast<int>(agents_.size()); }
    int WorkingAgentCount() const;
    int FreeAgentCount() const { return TotalAgentCount() - WorkingAgentCount(); }
    int WaitingTaskCount() const { return static_cast<int>(waiting_.size()); }

    // Answer hooks (the lead routes them into framework events); must not destroy the component.
    SuccessHook OnSuccess;
    FailureHook OnFailure;

private:
    struct Task {
        int serialId = 0;
        std::string uri;
        std::optional<std::vector<std::uint8_t>> postData;
        std::any userData;
        int priority = 0;
    };
    struct Result {
        bool success = false;
        std::vector<std::uint8_t> bytes;
        std::string errorMessage;
    };
    struct Agent {
        std::unique_ptr<IWebRequestAgentHelper> helper;
        bool working = false;
        float waitTime = 0.0f;
        Task task;
        std::optional<Result> result;  // raised by the helper, delivered in the next Update
    };

    int Enqueue(Task task);
    void Start(std::size_t agentIndex, Task task);
    void Raise(std::size_t agentIndex, Result result);
    void Deliver(std::size_t agentIndex);

    engine::HttpClient client_;  // declared first: helpers cancel through it while they are destroyed
    std::vector<Agent> agents_;
    std::vector<Task> waiting_;
    std::vector<std::size_t> raised_;  // agents with a result, in the order the results came
    int nextSerialId_ = 1;
    float timeout_ = kDefaultTimeoutSeconds;
};

}  // namespace appfw
