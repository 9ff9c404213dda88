// Agent pool for web requests: queued in AddWebRequest, started and answered only inside Update.
#include "appfw/webrequest/WebRequestComponent.h"

#include "appfw/webrequest/DefaultWebRequestAgentHelper.h"
#include "engine/core/Log.h"

#include <algorithm>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/WebRequestEventArgs.h"

#include "appfw/utility/FrameworkLog.h"

namespace appfw {

WebRequestComponent::WebRequestComponent(int agentCount, HelperFactory factory) {
    // Without hooks of their own, answers go out as framework events.
    OnSuccess = [this](int serialId, const std::string& uri, const std::any& userData,
                       const std::vector<std::uint8_t>& bytes) {
        // With no event component registered the answer is dropped silently.
        if (auto* events = GameFramework::Get<EventComponent>()) {
            events->Fire(this, WebRequestSuccessEventArgs::Create(serialId, uri, bytes, userData));
        }
    };
    OnFailure = [this](int serialId, const std::string& uri, const std::string& message, const std::any& userData) {
        if (auto* events = GameFramework::Get<EventComponent>()) {
            events->Fire(this, WebRequestFailureEventArgs::Create(serialId, uri, message, userData));
        }
    };
    if (!factory) {
        factory = [](engine::HttpClient& client) { return std::make_unique<DefaultWebRequestAgentHelper>(client); };
    }
    // A negative count becomes 0, and with no agents requests stay queued. The pool is sized once,
    // so a slot index names the same agent for the component's whole life.
    agents_.resize(static_cast<std::size_t>(std::max(agentCount, 0)));
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        Agent& agent = agents_[i];
        agent.helper = factory(client_);
        if (agent.helper) {
            // The handlers only record a result through Raise; OnSuccess and OnFailure wait for
            // Deliver, whenever the helper answers.
            agent.helper->SetHandlers(
                [this, i](const std::vector<std::uint8_t>& bytes) { Raise(i, Result{true, bytes, {}}); },
                [this, i](const std::string& message) { Raise(i, Result{false, {}, message}); });
        }
    }
}

// Requests in flight are abandoned while every member still exists, because a handler would write
// to raised_, which is destroyed before agents_. Queued requests are dropped without a hook call.
WebRequestComponent::~WebRequestComponent() {
    for (Agent& agent : agents_) {
        if (agent.helper) agent.helper->Reset();
    }
}

int WebRequestComponent::AddWebRequest(const std::string& uri, std::any userData, int priority) {
    // The empty optional marks a GET, and the serial id 0 is a placeholder that Enqueue replaces.
    return Enqueue(Task{0, uri, std::nullopt, std::move(userData), priority});
}

int WebRequestComponent::AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData, std::any userData,
                                       int priority) {
    return Enqueue(Task{0, uri, std::move(postData), std::move(userData), priority});
}

int WebRequestComponent::Enqueue(Task task) {
    task.serialId = nextSerialId_++;
    // Keeps waiting_ sorted by falling priority. The strict comparison puts a newcomer behind its
    // equals: with 5, 3, 0 queued, a new 3 goes in just before the 0.
    const auto after = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const Task& queued) { return queued.priority < task.priority; });
    const int serialId = task.serialId;
    waiting_.insert(after, std::move(task));
    return serialId;
}

int WebRequestComponent::WorkingAgentCount() const {
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](const Agent& a) { return a.working; }));
}

void WebRequestComponent::Update(float realElapse) {
    // Runs before the time-out pass, so an answer raised during this call is delivered in this
    // Update even if its agent would have reached the limit now.
    client_.Poll();
    // Hooks may add requests, so the delivery list is taken before any hook runs.
    std::vector<std::size_t> raised = std::move(raised_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before hooks can
    // cause new entries.
    raised_.clear();
    for (std::size_t index : raised) Deliver(index);
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        Agent& agent = agents_[i];
        // An agent that already holds a result is past timing out; its entry in raised_ gets it
        // delivered in the next Update.
        if (!agent.working || agent.result) continue;
        agent.waitTime += realElapse;
        // The limit is read each frame, so SetTimeout also affects requests in flight. At 30
        // seconds and steps of 0.5, a request fails in the 60th Update after the one that started
        // it.
        if (timeout_ > 0.0f && agent.waitTime >= timeout_) {
            // The transport is stopped first, so a late answer cannot be taken for that of the
            // next request on this agent.
            if (agent.helper) agent.helper->Reset();
            agent.result = Result{false, {}, "Web request timed out."};
            Deliver(i);
        }
    }
    // Handing out work comes last, so agents freed above, and requests added by their hooks, can
    // be used in this same Update.
    for (std::size_t i = 0; i < agents_.size() && !waiting_.empty(); ++i) {
        if (agents_[i].working) continue;
        Task task = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        Start(i, std::move(task));
    }
}

void WebRequestComponent::Start(std::size_t agentIndex, Task task) {
    Agent& agent = agents_[agentIndex];
    agent.working = true;
    agent.waitTime = 0.0f;
    agent.task = std::move(task);
    if (!agent.helper) {
        // Nothing is sent; the request ends by time-out like an unanswered one.
        FrameworkLog::Fatal(DefaultWebRequestAgentHelper::kInvalidHandlerMessage);
        return;
    }
    // A helper may answer synchronously, which clears agent.task, so it is handed a copy.
    const Task running = agent.task;
    // The test is for presence, not size: a request queued with an empty byte vector is still a
    // POST.
    if (running.postData) {
        agent.helper->Request(running.uri, *running.postData, running.userData);
    } else {
        agent.helper->Request(running.uri, running.userData);
    }
}

void WebRequestComponent::Raise(std::size_t agentIndex, Result result) {
    Agent& agent = agents_[agentIndex];
    // The first answer wins, which also keeps an agent from being listed twice in raised_ for one
    // request.
    if (!agent.working || agent.result) return;  // abandoned, or already answered
    agent.result = std::move(result);
    raised_.push_back(agentIndex);
}

void WebRequestComponent::Deliver(std::size_t agentIndex) {
    Agent& agent = agents_[agentIndex];
    if (!agent.working || !agent.result) return;
    // Everything the hook needs is moved into locals and the agent is freed first, so inside the
    // hook the agent already counts as free and the references passed stay valid.
    Task task = std::move(agent.task);
    Result result = std::move(*agent.result);
    // Assigning a fresh Task releases leftover post data and user data now instead of when the
    // agent next starts.
    agent.task = Task{};
    agent.result.reset();
    agent.working = false;
    if (result.success) {
        if (OnSuccess) OnSuccess(task.serialId, task.uri, task.userData, result.bytes);
    } else if (OnFailure) {
        OnFailure(task.serialId, task.uri, result.errorMessage, task.userData);
    }
}

}  // namespace appfw
