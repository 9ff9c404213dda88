// File downloads with one callback per download over the framework's download component.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "appfw/event/GameEventArgs.h"
#include "framework/core/QVInstance.h"
#include "framework/platform/CallBackStatus.h"

namespace QV {

struct DownloadData {
    std::int32_t mByte = 0;
    std::int32_t SerialId = 0;
    std::string DownloadUri;
    std::string DownloadPath;
    std::int64_t TotalLength = 0;    // already present when the download started
    std::int64_t CurrentLength = 0;  // at the latest progress or success
    std::function<void(CallBackStatus, DownloadData&)> Action;
};

class DownloadService : public QVInstance<DownloadService> {
    friend class QVInstance<DownloadService>;

public:
    using Callback = std::function<void(CallBackStatus, DownloadData&)>;

    // Downloads downloadUri to "{downloadPath}/{fileName}" inside the download folder; returns the serial id.
    // A target outside the folder is refused: 0, a logged error and the action called with CALL_FALIED.
    int AddDownload(const std::string& downloadPath, const std::string& fileName, const std::string& downloadUri,
                    std::any userData, Callback action);

    void OnDownloadStart(const void* sender, appfw::GameEventArgs& e);
    void OnDownloadUpdate(const void* sender, appfw::GameEventArgs& e);
    void OnDownloadSuccess(const void* sender, appfw::GameEventArgs& e);
    void OnDownloadFailure(const void* sender, appfw::GameEventArgs& e);

    // Downloads started and not yet finished.
    std::size_t ActiveCount() const { return mDictionary.size(); }
    // Forgets every download in flight (restart, tests).
    void Reset() { mDictionary.clear(); }

private:
    DownloadService() = default;
    void EnsureSubscribed();
    DownloadData* Find(int serialId);

    std::map<int, std::shared_ptr<DownloadData>> mDictionary;
};

}  // namespace QV
