// The version check: build information ("hotter"), the version document, a forced update, the update address
// and the version list, each step retrying 3 times by itself before asking the player.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/io/DeviceInfo.h"
#include "framework/platform/BuildInfo.h"
#include "framework/platform/VersionInfo.h"
#include "game/core/procedure/ProcedureBase.h"

namespace appfw {
class GameEventArgs;
}

namespace QV::Main {

class ProcedureCheckVersion : public ProcedureBase {
public:
    static constexpr int MaxRetryTime = 3;
    enum class Step { BuildInfo = 0, VersionDocument = 1, VersionList = 2 };

    bool UseNativeDialog() const override { return true; }

    // "{0}_{1}_{2}_{3}" of a three-part version name and the internal resource version; "" otherwise.
    static std::string ResourceVersionName(std::string_view versionName, int internalResourceVersion);
    static const std::string& CurResVersion() { return mCurResVersion; }

    int RetryTime(Step step) const { return retryTime_[static_cast<std::size_t>(step)]; }
    const std::optional<BuildInfo>& CurrentBuildInfo() const { return m_BuildInfo; }
    const std::optional<VersionInfo>& CurrentVersionInfo() const { return m_VersionInfo; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void CheckNetwork();
    void RequestVersionUrl();
    void OnBuildInfo(bool success, const std::any& answer);
    void RequestVersion();
    void OnWebRequestSuccess(const void* sender, appfw::GameEventArgs& e);
    void OnWebRequestFailure(const void* sender, appfw::GameEventArgs& e);
    void OnVersionDocumentFailed();
    void UpdateVersion();
    void OnUpdateVersionListSuccess(const std::string& downloadPath, const std::string& downloadUri);
    void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);
    void GotoUpdateApp();
    void ChangeToPreloadAfterInit();
    void Subscribe(bool on);
    // One more automatic try while the step has tries left, else the step's dialog (its count starts again).
    void RetryOrAsk(Step step, void (ProcedureCheckVersion::*again)());
    int& Retries(Step step) { return retryTime_[static_cast<std::size_t>(step)]; }

    ProcedureOwner* m_procedureOwner = nullptr;
    std::optional<VersionInfo> m_VersionInfo;
    std::optional<BuildInfo> m_BuildInfo;
    std::string mCheckVersionUrl;
    std::array<int, 3> retryTime_{};
    engine::NetworkReachability localNetwork = engine::NetworkReachability::NotReachable;
    bool subscribed_ = false;
    // Changes of procedure asked for from callbacks run at the next update.
    bool toPreload_ = false;
    bool toUpdate_ = false;

    static inline std::string mCurResVersion;

protected:
    void OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) override;
};

}  // namespace QV::Main
