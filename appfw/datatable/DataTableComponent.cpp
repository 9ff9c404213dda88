// Table bookkeeping and the frame-polled completion of table reads.
#include "appfw/datatable/DataTableComponent.h"

#include "engine/core/Log.h"

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadDataTableEventArgs.h"

namespace appfw {
namespace {

// Keeps tables in a map keyed by row type and name, and turns queued read requests into parsed
// tables during updates. ReadData only queues; Update drains the queue, and Complete finds the
// table, loads the asset, parses it and reports through a hook or an event. A request holds the
// table's key and not a pointer, so a table destroyed while its read waits is noticed instead of
// dereferenced.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

DataTableComponent::DataTableComponent(std::filesystem::path assetRoot)
    : loader_(MakeFolderAssetLoader(std::move(assetRoot))) {}

bool DataTableComponent::CheckNew(std::type_index type, const std::string& name) const {
    if (name.find('_') != std::string::npos) {
        engine::Log::Error("Data table name '" + name + "' is invalid.");
        return false;
    }
    if (const DataTableBase* existing = Find(type, name)) {
        engine::Log::Error("Already exist data table '" + existing->FullName() + "'.");
        return false;
    }
    return true;
}

// Callers must pass CheckNew first: emplace keeps an existing entry, and the returned pointer
// would then refer to a deleted table.
DataTableBase* DataTableComponent::Adopt(std::unique_ptr<DataTableBase> table) {
    DataTableBase* raw = table.get();
    tables_.emplace(Key{table->RowType(), table->Name()}, std::move(table));
    return raw;
}

DataTableBase* DataTableComponent::CreateDataTable(std::string_view rowClassName, const std::string& name) {
    // The table is made before the check because its row type is known only from the result; if
    // the check refuses it, it is deleted on return.
    auto table = registry_.Make(rowClassName, name);
    if (!table) {
        engine::Log::Error("Can not get data row type with class name '" + std::string(rowClassName) + "'.");
        return nullptr;
    }
    if (!CheckNew(table->RowType(), name)) return nullptr;
    return Adopt(std::move(table));
}

DataTableBase* DataTableComponent::Find(std::type_index type, const std::string& name) const {
    const auto it = tables_.find(Key{type, name});
    return it == tables_.end() ? nullptr : it->second.get();
}

// Deletes the table, so pointers handed out for it become invalid, and reads still queued for it
// end in Fail.
bool DataTableComponent::Destroy(std::type_index type, const std::string& name) {
    return tables_.erase(Key{type, name}) > 0;
}

bool DataTableComponent::SplitTableName(std::string_view tableName, std::string& rowPart, std::string& namePart) {
    const std::size_t first = tableName.find('_');
    if (first == std::string_view::npos) {
        if (tableName.empty()) return false;
        rowPart.assign(tableName);
        namePart.clear();
        return true;
    }
    const std::string_view row = tableName.substr(0, first);
    const std::string_view name = tableName.substr(first + 1);
    // "A_B_C" leaves "B_C" as the name and is refused here. The outputs are assigned only after
    // the checks, so they keep their old values on false.
    if (row.empty() || name.empty() || name.find('_') != std::string_view::npos) return false;
    rowPart.assign(row);
    namePart.assign(name);
    return true;
}

void DataTableComponent::ReadData(const DataTableBase& table, std::string assetName, int priority,
                                  std::any userData) {
    // The full name is stored now so that a failure can still name the table after it is gone.
    pending_.push_back(Request{Key{table.RowType(), table.Name()}, table.FullName(), std::move(assetName),
                               priority, std::move(userData)});
}

void DataTableComponent::Update(float /*elapse*/, float /*realElapse*/) {
    // An empty deque still allocates its map: most frames have nothing due.
    if (pending_.empty()) return;
    std::deque<Request> due;
    // Empties pending_ before any hook runs; a hook that calls ReadData would otherwise grow the
    // deque during the loop and invalidate its iterators.
    due.swap(pending_);
    for (const Request& request : due) Complete(request);
}

void DataTableComponent::Complete(const Request& request) {
    DataTableBase* table = Find(request.table.first, request.table.second);
    if (table == nullptr) {
        Fail(request, "Data table '" + request.tableFullName + "' no longer exists.");
        return;
    }
    if (request.assetName.empty()) {
        Fail(request, "Data table asset name is invalid.");
        return;
    }
    // An empty loader counts as a failed load, since calling an empty std::function throws.
    const std::optional<std::string> content = loader_ ? loader_(request.assetName) : std::nullopt;
    if (!content) {
        Fail(request, "Can not load data table asset '" + request.assetName + "'.");
        return;
    }
    std::string error;
    // The suffix match is case-sensitive, so "a.BYTES" is parsed as text.
    const bool ok = EndsWith(request.assetName, ".bytes")
                        ? table->ParseData(reinterpret_cast<const std::uint8_t*>(content->data()),
                                           content->size(), request.userData, error)
                        : table->ParseData(*content, request.userData, error);
    if (!ok) {
        Fail(request, error.empty() ? "Can not parse data table." : error);
        return;
    }
    // A hook replaces the event, so a read never reports through both. With neither a hook nor an
    // event component, success passes silently.
    if (onSuccess_) {
        onSuccess_(request.assetName, request.userData);
    } else if (auto* events = GameFramework::Get<EventComponent>()) {
        events->Fire(this, LoadDataTableSuccessEventArgs::Create(request.assetName, request.userData));
    }
}

// Logs first, so a failure leaves a trace even when no hook or event component receives it.
void DataTableComponent::Fail(const Request& request, const std::string& error) {
    engine::Log::Error("Load data table '" + request.tableFullName + "' from '" + request.assetName +
                       "' failed: " + error);
    if (onFailure_) {
        onFailure_(request.assetName, error, request.userData);
    } else if (auto* events = GameFramework::Get<EventComponent>()) {
        events->Fire(this, LoadDataTableFailureEventArgs::Create(request.assetName, error, request.userData));
    }
}

}  // namespace appfw
