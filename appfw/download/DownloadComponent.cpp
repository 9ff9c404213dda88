// Downloads stream into "<path>.download" and are renamed into place only when complete, so a crash or a failed
// transfer never leaves a truncated file under the final name.
#include "appfw/download/DownloadComponent.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "appfw/base/GameFramework.h"
#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/EventComponent.h"
#include "appfw/referencepool/ReferencePool.h"

namespace appfw {
namespace fs = std::filesystem;

namespace {

// Runs queued downloads over a fixed set of agents, each holding one request and one open partial
// file. AddDownload only resolves the path and queues the task; Update does the rest. It polls the
// client, whose requests feed Write and Finish through their hooks, then checks progress and idle
// time, and last gives waiting tasks to free agents through Start. A started task ends in Succeed
// or Fail, and both reset the agent before they call the outside hook.
constexpr long kStatusOk = 200;
constexpr long kStatusRangeNotSatisfiable = 416;

// Appends to the whole name instead of replacing the extension: "a.zip" gives "a.zip.download".
// The file sits in the target's own folder, so the final rename needs no copy.
fs::path TempPath(const fs::path& target) {
    fs::path temp = target;
    temp += ".download";
    return temp;
}

}  // namespace

// root_ is stored in canonical form because Resolve compares canonical targets with it. The agent
// list gets its size here and keeps it, so the request hooks can hold an index into it. A count of
// zero or less gives no agents, and accepted tasks then stay in the queue.
DownloadComponent::DownloadComponent(fs::path root, int agentCount) {
    std::error_code ec;
    fs::path absolute = fs::absolute(root, ec);
    root_ = fs::weakly_canonical(ec ? root : absolute, ec);
    if (ec) root_ = root.lexically_normal();
    agents_.resize(static_cast<std::size_t>(std::max(agentCount, 0)));
    // Without hooks of their own, progress goes out as framework events.
    auto fire = [this](auto* args) {
        if (auto* events = GameFramework::Get<EventComponent>()) {
            events->Fire(this, args);
        } else {
            // With no event component there is nobody to take the arguments, so they go straight
            // back to the pool.
            ReferencePool::Release(args);
        }
    };
    OnStart = [fire](int serial, const std::string& path, const std::string& uri, std::uint64_t length,
                     const std::any& userData) {
        fire(DownloadStartEventArgs::Create(serial, path, uri, static_cast<std::int64_t>(length), userData));
    };
    OnUpdate = [fire](int serial, const std::string& path, const std::string& uri, std::uint64_t length,
                      const std::any& userData) {
        fire(DownloadUpdateEventArgs::Create(serial, path, uri, static_cast<std::int64_t>(length), userData));
    };
    OnSuccess = [fire](int serial, const std::string& path, const std::string& uri, std::uint64_t length,
                       const std::any& userData) {
        fire(DownloadSuccessEventArgs::Create(serial, path, uri, static_cast<std::int64_t>(length), userData));
    };
    OnFailure = [fire](int serial, const std::string& path, const std::string& uri, const std::string& message,
                       const std::any& userData) {
        fire(DownloadFailureEventArgs::Create(serial, path, uri, message, userData));
    };
}

// Requests are cancelled first because their hooks hold this. No failure is reported for them, and
// their partial files stay on disk.
DownloadComponent::~DownloadComponent() {
    for (Agent& agent : agents_) {
        if (agent.request) client_.Cancel(agent.request);
        Close(agent);
    }
}

// O_APPEND puts resumed bytes after those already there. O_NOFOLLOW makes opening a symbolic link
// fail with ELOOP, which the branch below handles.
int DownloadComponent::OpenPartial(const fs::path& temp, bool truncate) {
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | (truncate ? O_TRUNC : 0);
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd < 0 && errno == ELOOP) {
        // A link planted where the partial file goes would make the download write wherever it points.
        engine::Log::Warning("Download file '" + temp.generic_string() + "' is a link; removed, starting over.");
        ::unlink(temp.c_str());
        // O_EXCL makes this second try fail if something has taken the name again since the
        // unlink.
        fd = ::open(temp.c_str(), flags | O_EXCL, 0644);
    }
    if (fd < 0) return -1;
    struct stat info {};
    // The name could also belong to a device or a pipe; only a regular file has a size to resume
    // from.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Resetting fd makes a second call do nothing, which Finish relies on: it closes the file and then
// Succeed or Fail closes again.
void DownloadComponent::Close(Agent& agent) {
    if (agent.fd >= 0) ::close(agent.fd);
    agent.fd = -1;
}

// Gives the canonical target, or an empty path as the sign of refusal that AddDownload and Update
// test for.
fs::path DownloadComponent::Resolve(const std::string& path) const {
    if (path.empty() || path.find('\0') != std::string::npos) return {};
    const fs::path given(path);
    std::error_code ec;
    // weakly_canonical follows symbolic links that exist, so a link out of the root is caught as well as "..".
    const fs::path target = fs::weakly_canonical(given.is_absolute() ? given : root_ / given, ec);
    if (ec) return {};
    // With root "/data/dl", "a/b.zip" gives "a/b.zip" and passes, while "../x" resolves to
    // "/data/x", gives "../x" and is refused.
    const fs::path relative = target.lexically_relative(root_);
    if (relative.empty() || relative == "." || *relative.begin() == ".." || !target.has_filename()) return {};
    return target;
}

int DownloadComponent::AddDownload(const std::string& path, const std::string& uri, std::any userData) {
    Task task{nextSerialId_++, path, Resolve(path), uri, std::move(userData)};
    if (task.target.empty()) {
        engine::Log::Error("Download path '" + path + "' is outside the download folder; refused.");
    }
    const int serialId = task.serialId;
    // A refused task is queued too, so the caller has its serial id before the failure hook names
    // it.
    waiting_.push_back(std::move(task));
    return serialId;
}

int DownloadComponent::WorkingAgentCount() const {
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](const Agent& a) { return a.working; }));
}

void DownloadComponent::Update(float realElapse) {
    client_.Poll();
    for (Agent& agent : agents_) {
        if (!agent.working) continue;
        // Write has moved currentLength since the last report, so the download is alive and its
        // idle time starts again.
        if (agent.currentLength != agent.reportedLength) {
            agent.idleTime = 0.0f;
            ReportProgress(agent);
            continue;
        }
        agent.idleTime += realElapse;
        if (timeout_ > 0.0f && agent.idleTime >= timeout_) {
            client_.Cancel(agent.request);
            Close(agent);
            Fail(agent, "Download timed out.");
        }
    }

    windowTime_ += realElapse;
    if (windowTime_ >= 1.0f) {
        // Dividing by the time that really passed keeps long frames from inflating the figure:
        // 3,000,000 bytes in 1.2 seconds give 2,500,000 per second.
        currentSpeed_ = static_cast<float>(windowBytes_) / windowTime_;
        windowBytes_ = 0;
        windowTime_ = 0.0f;
    }

    // Refused tasks need no agent; the others wait for a free one in arrival order.
    for (std::size_t i = 0; i < waiting_.size();) {
        if (!waiting_[i].target.empty()) {
            ++i;
            continue;
        }
        Task task = std::move(waiting_[i]);
        // The task leaves the queue before its hook runs, since the hook may call AddDownload and
        // grow waiting_. i stays put because the next task has moved into its place.
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
        if (OnFailure) OnFailure(task.serialId, task.path, task.uri, "Download path is outside the download folder.",
                                 task.userData);
    }
    for (std::size_t i = 0; i < agents_.size() && !waiting_.empty(); ++i) {
        if (agents_[i].working) continue;
        Task task = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        // If Start fails at once the agent is free again, but the loop has moved on, so that agent
        // gets its next task in a later Update.
        Start(i, std::move(task));
    }
}

void DownloadComponent::Start(std::size_t agentIndex, Task task) {
    Agent& agent = agents_[agentIndex];
    agent.working = true;
    agent.task = std::move(task);
    agent.startLength = 0;
    agent.restarted = false;
    agent.idleTime = 0.0f;

    const fs::path& target = agent.task.target;
    const fs::path temp = TempPath(target);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        Fail(agent, "Can not create the download folder: " + ec.message());
        return;
    }
    agent.fd = OpenPartial(temp, false);
    if (agent.fd < 0) {
        Fail(agent, "Can not open the download file for writing.");
        return;
    }
    struct stat info {};
    agent.startLength = ::fstat(agent.fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    // Both lengths start at the resumed size, so old bytes count neither as progress nor as a sign
    // of life.
    agent.currentLength = agent.startLength;
    agent.reportedLength = agent.startLength;

    engine::HttpHeaders headers;
    // With 1000 bytes on disk this sends "bytes=1000-"; offsets count from zero, so that is the
    // first byte still wanted.
    if (agent.startLength > 0) headers.emplace_back("Range", "bytes=" + std::to_string(agent.startLength) + "-");
    agent.request = client_.Get(agent.task.uri, headers);
    agent.request->SetDataHook([this, agentIndex](engine::HttpRequest&, const std::uint8_t* data, std::size_t size) {
        return Write(agents_[agentIndex], data, size);
    });
    agent.request->SetCompleteHook([this, agentIndex](engine::HttpRequest&) { Finish(agentIndex); });

    if (OnStart) OnStart(agent.task.serialId, agent.task.path, agent.task.uri, agent.startLength, agent.task.userData);
}

bool DownloadComponent::Write(Agent& agent, const std::uint8_t* data, std::size_t size) {
    // A server that ignores the range sends the whole file again: start the partial file over.
    if (agent.startLength > 0 && !agent.restarted && agent.request->StatusCode() == kStatusOk) {
        Close(agent);
        agent.fd = OpenPartial(TempPath(agent.task.target), true);
        agent.restarted = true;
        agent.currentLength = 0;
    }
    if (agent.fd < 0) return false;
    std::size_t done = 0;
    while (done < size) {
        // write may take fewer bytes than asked, so the loop goes on from done, and an interrupted
        // call is simply repeated.
        const ssize_t n = ::write(agent.fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    agent.currentLength += size;
    windowBytes_ += size;
    return true;
}

void DownloadComponent::Finish(std::size_t agentIndex) {
    Agent& agent = agents_[agentIndex];
    // An agent that was already reset, for example by a timeout, has no task left to finish.
    if (!agent.working) return;
    const engine::HttpRequest& request = *agent.request;
    ReportProgress(agent);
    Close(agent);
    const fs::path temp = TempPath(agent.task.target);
    std::error_code ec;
    if (request.HasError()) {
        // The partial file no longer matches what the server has (or is already whole): the next try starts over.
        if (request.StatusCode() == kStatusRangeNotSatisfiable) fs::remove(temp, ec);
        Fail(agent, request.ErrorText());
        return;
    }
    // Write never ran, so the old partial bytes are still there and would be renamed into place as
    // the result.
    if (agent.startLength > 0 && !agent.restarted && request.StatusCode() == kStatusOk) {
        const int fd = OpenPartial(temp, true);  // a full answer with no body
        if (fd >= 0) ::close(fd);
        agent.currentLength = 0;
    }
    // The rename replaces a file already at the target in one step, so readers see either the old
    // file or the whole new one.
    fs::rename(temp, agent.task.target, ec);
    if (ec) {
        Fail(agent, "Can not move the downloaded file into place: " + ec.message());
        return;
    }
    Succeed(agent);
}

void DownloadComponent::ReportProgress(Agent& agent) {
    if (agent.currentLength == agent.reportedLength) return;
    agent.reportedLength = agent.currentLength;
    if (OnUpdate) OnUpdate(agent.task.serialId, agent.task.path, agent.task.uri, agent.currentLength, agent.task.userData);
}

void DownloadComponent::Succeed(Agent& agent) {
    // The task is moved out and the agent reset before the hook, so the hook finds the agent free
    // and still has valid strings.
    Task task = std::move(agent.task);
    const std::uint64_t length = agent.currentLength;
    Close(agent);
    agent = Agent{};
    if (OnSuccess) OnSuccess(task.serialId, task.path, task.uri, length, task.userData);
}

void DownloadComponent::Fail(Agent& agent, const std::string& errorMessage) {
    Task task = std::move(agent.task);
    Close(agent);
    // Keep a partial file for resuming, but not an empty one.
    std::error_code ec;
    const fs::path temp = task.target.empty() ? fs::path() : TempPath(task.target);
    if (!temp.empty() && fs::is_regular_file(temp, ec) && fs::file_size(temp, ec) == 0 && !ec) fs::remove(temp, ec);
    agent = Agent{};
    if (OnFailure) OnFailure(task.serialId, task.path, task.uri, errorMessage, task.userData);
}

}  // namespace appfw
