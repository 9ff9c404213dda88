// Start-up dialogs from the built-in template.
#include "game/core/procedure/StartupDialog.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/forms/ConfirmForm_Russian.h"

namespace QV::Main {
namespace {

// Builds confirm dialogs, fills in their texts and action, and remembers each in one list shared
// by the whole program. Show only appends; answered or vanished dialogs stay listed until
// OpenDialogs sweeps them out. The list holds handles, so the sweep can ask whether a dialog still
// exists.
std::vector<engine::Handle<ConfirmForm_Russian>>& Dialogs() {
    static std::vector<engine::Handle<ConfirmForm_Russian>> dialogs;
    return dialogs;
}

}  // namespace

ConfirmForm_Russian* StartupDialog::Show(StartupText message, StartupText confirm, StartupText cancel,
                                         bool isSingle, std::function<void(bool)> action) {
    const BuiltinDataComponentGame* builtin = GameEntry::BuiltinDataGame();
    ConfirmForm_Russian* dialog = builtin != nullptr ? builtin->CreateConfirmForm() : nullptr;
    // Covers both a missing component and a failed creation. The action is dropped uncalled, so a
    // caller waiting for an answer must handle the null.
    if (dialog == nullptr) {
        engine::Log::Error("Start-up dialog '" + std::string(StartupTexts::Chinese(message)) +
                           "' can not be shown: no dialog template.");
        return nullptr;
    }
    dialog->SetText(StartupTexts::Get(message), StartupTexts::Get(confirm), StartupTexts::Get(cancel));
    dialog->InitForm(isSingle, std::move(action));
    Dialogs().emplace_back(dialog);
    return dialog;
}

std::vector<ConfirmForm_Russian*> StartupDialog::OpenDialogs() {
    auto& dialogs = Dialogs();
    // The null test has to come first, as Answered() needs a live dialog. remove_if keeps the
    // order of the rest.
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(),
                                 [](const auto& h) { return h.Get() == nullptr || h.Get()->Answered(); }),
                  dialogs.end());
    std::vector<ConfirmForm_Russian*> open;
    for (const auto& h : dialogs) open.push_back(h.Get());
    return open;
}

}  // namespace QV::Main
