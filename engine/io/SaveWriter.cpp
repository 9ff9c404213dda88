// One writer thread, started on the first queued write and stopped (after writing what waits) at exit.
#include "engine/io/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Hands file texts to a single thread that writes them in queue order, or writes directly when
// background mode is off. Callers put jobs in a waiting list under a mutex; the thread takes one
// at a time, writes it with the lock released, then signals those waiting for completion. Error
// messages collect on the side and are logged by the calling thread in ReportFailures. Switching
// background mode off flushes first, so direct writes do not race with queued ones.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // The join must finish before the members are destroyed, as Run uses them to the end. The
        // thread is not joinable if nothing was ever queued.
        if (thread_.joinable()) thread_.join();
    }

    void Queue(const std::filesystem::path& file, std::string text) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The new thread blocks on the mutex held here until the job is in the list.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            bool replaced = false;
            for (Job& job : waiting_) {
                if (job.file == file) {
                    // The newer text takes over the old job's place in the queue. A job already
                    // being written is no longer in this list, so its file gets a second job that
                    // runs afterwards.
                    job.text = std::move(text);
                    replaced = true;
                    break;
                }
            }
            if (!replaced) waiting_.push_back({file, std::move(text)});
        }
        wake_.notify_all();
    }

    // Waits until nothing of `file` (every file when null) waits or is being written.
    void Wait(const std::filesystem::path* file) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] {
            // Both must be empty: a job leaves the waiting list before its write starts, and
            // writing_ covers that gap.
            if (file == nullptr) return waiting_.empty() && writing_.empty();
            if (writing_ == *file) return false;
            for (const Job& job : waiting_) {
                if (job.file == *file) return false;
            }
            return true;
        });
    }

    bool Pending(const std::filesystem::path& file) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (writing_ == file) return true;
        for (const Job& job : waiting_) {
            if (job.file == file) return true;
        }
        return false;
    }

    // Failures of earlier writes, taken once.
    std::vector<std::string> TakeFailures() {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(failures_, {});
    }

private:
    struct Job {
        std::filesystem::path file;
        std::string text;
    };

    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // The predicate guards against spurious wakeups and against a signal sent while the
            // thread was busy writing.
            wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) {
                // Stopping is honoured only with an empty queue, so jobs still waiting at exit are
                // written first.
                if (stopping_) return;
                continue;
            }
            Job job = std::move(waiting_.front());
            waiting_.pop_front();
            writing_ = job.file;
            // The lock is released for the slow disk work, so Queue and Pending do not stall the
            // caller. The job was moved out, so replacing a waiting text cannot touch it.
            lock.unlock();
            // The log is the main thread's: a failure's message waits for it.
            std::string failure;
            const bool ok = Files::WriteAllTextAtomic(job.file, job.text, failure);
            lock.lock();
            // Recorded before writing_ is cleared and under the same lock, so a Flush that wakes
            // up finds the failure.
            if (!ok) failures_.push_back(failure);
            writing_.clear();
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> waiting_;
    std::filesystem::path writing_;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread thread_;
};

bool g_background = false;

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

bool ReportFailures() {
    const std::vector<std::string> failures = TheWriter().TakeFailures();
    // Logged from the copy, after the mutex is released.
    for (const std::string& f : failures) Log::Error(f);
    return failures.empty();
}

}  // namespace

void SaveWriter::SetBackground(bool on) {
    // Flushing comes before the switch, so nothing stays queued once writes become direct.
    if (!on) Flush();
    g_background = on;
}

bool SaveWriter::Background() {
    return g_background;
}

bool SaveWriter::Write(const std::filesystem::path& file, std::string text) {
    if (!g_background) {
        // A write queued before the switch went off must not land after this one.
        FlushFile(file);
        return Files::WriteAllTextAtomic(file, text);
    }
    // A queued write returns before its outcome is known, so failures of earlier ones are logged
    // here.
    ReportFailures();
    TheWriter().Queue(file, std::move(text));
    return true;
}

bool SaveWriter::Flush() {
    TheWriter().Wait(nullptr);
    return ReportFailures();
}

void SaveWriter::FlushFile(const std::filesystem::path& file) {
    // Returns without blocking when the file is neither waiting nor being written.
    if (!TheWriter().Pending(file)) return;
    TheWriter().Wait(&file);
    ReportFailures();
}

}  // namespace engine
