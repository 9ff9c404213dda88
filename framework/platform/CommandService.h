// The one queue between the game and the server: duplicate refusal, sending, answer matching and dispatch,
// and the time-out sweep, on a 1/60 s tick of scaled game time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/timer/Timer.h"
#include "framework/core/QVInstance.h"
#include "framework/platform/NetAnswer.h"
#include "framework/platform/NetData.h"

namespace QV {

class CommandService : public QVInstance<CommandService> {
    friend class QVInstance<CommandService>;

public:
    // A pending request with the same key refuses a new one while it is younger than this.
    static constexpr std::int64_t kDuplicateWindowMs = 5001;
    static constexpr float kTickSeconds = 0.016666668f;

    // Starts the tick; calling it again while the tick runs changes nothing.
    void InitData() override;

    void AddCommand(std::shared_ptr<NetData> netData) { AddExecuteCommand(std::move(netData)); }
    // The send step: queued records are ignored, duplicates dropped, the rest go to the transport or the
    // socket hook.
    void AddExecuteCommand(std::shared_ptr<NetData> netData);
    // An answer text from the transport; empty ones are ignored. It is read at once, so the tick parses nothing.
    void AddExecuteCommand(std::string data);
    // An answer the transport has already read.
    void AddExecuteCommand(NetAnswer::Reading answer);

    // The command, or "{command}_{index}" unless the index is 0 or the command is "time".
    static std::string GetKey(const NetData& httpData);
    // The duplicate rule; an accepted record is entered in the pending table.
    bool CheckCommand(const std::shared_ptr<NetData>& httpData);
    void RemoveCommand(const NetData& httpData);
    // The pending record an answer names, after reading its error code and letting the handler read it.
    std::shared_ptr<NetData> GetNetDateFromList(std::string_view rootData);
    static bool CheckIsArray(std::string_view data);

    // The tick: dispatches queued answers, then sweeps.
    void ExecuteCommand();
    // Times out the first pending request older than the web-request time-out (at most one per call).
    void CommandCheckAll();

    std::size_t PendingCount() const { return mCommandList.size(); }
    bool IsPending(std::string_view key) const;
    std::size_t QueuedAnswerCount() const { return mCommands.size(); }
    // Drops every pending request and queued answer without calling back (restart, tests).
    void Reset();

private:
    CommandService() = default;
    void EnsureTick();
    std::vector<std::pair<std::string, std::shared_ptr<NetData>>>::iterator Find(std::string_view key);
    // Removes the entry only when it still holds this record.
    void RemoveRecord(const std::shared_ptr<NetData>& record);
    std::shared_ptr<NetData> Match(const NetAnswer::Reading& answer);

    std::vector<NetAnswer::Reading> mCommands;
    // Pending requests by key, in the order they were entered (the sweep's order).
    std::vector<std::pair<std::string, std::shared_ptr<NetData>>> mCommandList;
    std::vector<std::shared_ptr<NetData>> mRemoveList;
    engine::Timer tick_;
};

}  // namespace QV
