// File downloads under one allowed folder, over a small agent pool, reported from Update on the main thread.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include "engine/net/HttpClient.h"

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace appfw {

class DownloadComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(DownloadComponent)
public:
    int FrameworkUpdateOrder() const override { return FrameworkOrder::Download; }
    void FrameworkUpdate(float, float realElapse) override { Update(realElapse); }
    using engine::Behaviour::Update;
    static constexpr int kDefaultAgentCount = 3;
    static constexpr float kDefaultTimeoutSeconds = 30.0f;

    // (serial id, path as given, uri, current length in bytes, user data)
    using ProgressHook = std::function<void(int serialId, const std::string& path, const std::string& uri,
                                            std::uint64_t currentLength, const std::any& userData)>;
    using FailureHook = std::function<void(int serialId, const std::string& path, const std::string& uri,
                                           const std::string& errorMessage, const std::any& userData)>;

    // Every target must lie inside root (relative paths are taken from it).
    explicit DownloadComponent(std::filesystem::path root, int agentCount = kDefaultAgentCount);
    ~DownloadComponent();
    DownloadComponent(const DownloadComponent&) = delete;
    DownloadComponent& operator=(const DownloadComponent&) = delete;

    // Queues a download of uri into path; returns its serial id (1, 2, ...). A path outside the root is refused:
    // logged at once, reported through the failure hook in the next Update.
    int AddDownload(const std::string& path, const std::string& uri, std::any userData = {});

    // Once per frame with unscaled time: polls, reports progress, times out stalled downloads, starts queued ones.
    void Update(float realElapse);

    // Bytes per second received over the last full second of real time.
    float CurrentSpeed() const { return currentSpeed_; }
    // Seconds without any received byte before a download fails; 0 or less waits forever.
    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds) { timeout_ = seconds; }

    const std::filesystem::path& Root() const { return root_; }
    int TotalAgentCount() const { return static_cast<int>(agents_.size()); }
    int WorkingAgentCount() const;
    int WaitingTaskCount() const { return static_cast<int>(waiting_.size()); }

    // The hooks run only inside Update and must not destroy the component.
    // Start: bytes already present in "<path>.download" (a resumed download asks only for the rest).
    ProgressHook OnStart;
    ProgressHook OnUpdate;
    // Success: the file was renamed from "<path>.download" to path.
    ProgressHook OnSuccess;
    // Failure: a partial "<path>.download" stays for the next attempt to resume.
    FailureHook OnFailure;

private:
    struct Task {
        int serialId = 0;
        std::string path;
        std::filesystem::path target;  // empty when the path was refused
        std::string uri;
        std::any userData;
    };
    struct Agent {
        bool working = false;
        Task task;
        std::shared_ptr<engine::HttpRequest> request;
        int fd = -1;  // the partial file, opened without following links
        std::uint64_t startLength = 0;
        std::uint64_t currentLength = 0;
        std::uint64_t reportedLength = 0;
        bool restarted = false;
        float idleTime = 0.0f;
    };

    std::filesystem::path Resolve(const std::string& path) const;
    void Start(std::size_t agentIndex, Task task);
    bool Write(Agent& agent, const std::uint8_t* data, std::size_t size);
    void Finish(std::size_t agentIndex);
    void Succeed(Agent& agent);
    void Fail(Agent& agent, const std::string& errorMessage);
    void ReportProgress(Agent& agent);
    // Opens "<target>.download" for appending (or afresh); a link there is removed, never followed.
    static int OpenPartial(const std::filesystem::path& temp, bool truncate);
    static void Close(Agent& agent);

    engine::HttpClient client_;
    std::filesystem::path root_;
    std::vector<Agent> agents_;
    std::vector<Task> waiting_;
    int nextSerialId_ = 1;
    float timeout_ = kDefaultTimeoutSeconds;
    float currentSpeed_ = 0.0f;
    std::uint64_t windowBytes_ = 0;
    float windowTime_ = 0.0f;
};

}  // namespace appfw
