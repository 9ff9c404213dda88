// The installed party-state query, or "no party" when none is installed.
#include "framework/core/PartyProcess.h"

#include <utility>

namespace QV::Main {

namespace {
// Keeps one pair of callbacks through which callers read the party state and change its phase
// without knowing who holds it. Until Install runs, or after Uninstall, reads give a default view
// and phase changes are dropped.
PartyStateQuery::Reader& InstalledReader() {
    static PartyStateQuery::Reader reader;
    return reader;
}
PartyStateQuery::PhaseWriter& InstalledWriter() {
    static PartyStateQuery::PhaseWriter writer;
    return writer;
}
}  // namespace

void PartyStateQuery::Install(Reader reader, PhaseWriter writer) {
    // Both callbacks are replaced together, so installing again leaves nothing of the earlier
    // pair.
    InstalledReader() = std::move(reader);
    InstalledWriter() = std::move(writer);
}

void PartyStateQuery::Uninstall() {
    Install({}, {});
}

PartyStateView PartyStateQuery::Get() {
    const Reader& reader = InstalledReader();
    return reader ? reader() : PartyStateView{};
}

void PartyStateQuery::SetPhase(PartyProcess phase) {
    if (const PhaseWriter& writer = InstalledWriter()) writer(phase);
}

}  // namespace QV::Main
