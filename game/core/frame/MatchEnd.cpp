// Opening the end form with a typed result.
#include "game/core/frame/MatchEnd.h"

#include "engine/core/ProcessReset.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/ui/UIExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

namespace {
// Keeps a copy of the latest match result in a function-local static and passes the result itself
// to the end form. The copy is stored before the UI is looked up, so Last answers even when no
// form could open.
std::optional<MatchResult>& LastResult() {
    static std::optional<MatchResult> last;
    return last;
}
}  // namespace

void MatchEnd::Open(MatchResult result) {
    if (result.order.empty() && PartyStateQuery::InParty()) {
        result.order = GameRuningTimeData_Russian::Instance().GetPlayerRank();
    }
    // Copied here because the form takes the original by move below.
    LastResult() = result;
    engine::ProcessReset::Register(&LastResult(), [] { LastResult().reset(); });
    if (appfw::UIComponent* ui = GameEntryBase::UI()) {
        UIExtension::OpenUIForm(*ui, UIFormId::GameEndForm, std::move(result));
    }
}

const std::optional<MatchResult>& MatchEnd::Last() {
    return LastResult();
}

}  // namespace QV::Main
