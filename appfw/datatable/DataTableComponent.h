// Owns the data tables and reads their assets asynchronously, completing reads in Update.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include "appfw/datatable/AssetLoader.h"
#include "appfw/datatable/DataTable.h"
#include "appfw/datatable/DataTableRegistry.h"

#include <any>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace appfw {

class DataTableComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(DataTableComponent)
public:
    int FrameworkUpdateOrder() const override { return FrameworkOrder::DataTable; }
    void FrameworkUpdate(float elapse, float realElapse) override { Update(elapse, realElapse); }
    using engine::Behaviour::Update;
    using LoadSuccessHook = std::function<void(const std::string& assetName, const std::any& userData)>;
    using LoadFailureHook =
        std::function<void(const std::string& assetName, const std::string& error, const std::any& userData)>;

    // Assets are read as files under assetRoot until another loader is set.
    explicit DataTableComponent(std::filesystem::path assetRoot = {});

    void SetAssetLoader(AssetLoader loader) { loader_ = std::move(loader); }
    void SetLoadSuccessHook(LoadSuccessHook hook) { onSuccess_ = std::move(hook); }
    void SetLoadFailureHook(LoadFailureHook hook) { onFailure_ = std::move(hook); }
    DataTableRegistry& Registry() { return registry_; }

    // A new empty table; null (logged) when it exists already or name holds '_' (the row/name separator).
    template <class TRow>
    DataTable<TRow>* CreateDataTable(const std::string& name = {}) {
        if (!CheckNew(typeid(TRow), name)) return nullptr;
        return static_cast<DataTable<TRow>*>(Adopt(std::make_unique<DataTable<TRow>>(name)));
    }
    // The same through the registry: the row type bound to rowClassName; null (logged) when none is.
    DataTableBase* CreateDataTable(std::string_view rowClassName, const std::string& name = {});
    template <class TRow>
    bool HasDataTable(const std::string& name = {}) const {
        return Find(typeid(TRow), name) != nullptr;
    }
    // Null when no such table exists.
    template <class TRow>
    DataTable<TRow>* GetDataTable(const std::string& name = {}) const {
        return static_cast<DataTable<TRow>*>(Find(typeid(TRow), name));
    }
    template <class TRow>
    bool DestroyDataTable(const std::string& name = {}) {
        return Destroy(typeid(TRow), name);
    }
    bool DestroyDataTable(const DataTableBase& table) { return Destroy(table.RowType(), table.Name()); }
    std::size_t Count() const { return tables_.size(); }

    // Splits "SoundInfo_Extra" into "SoundInfo" and "Extra" ("EntityInfo" has no name part); false for an
    // empty row part or name part, or more than one '_'.
    static bool SplitTableName(std::string_view tableName, std::string& rowPart, std::string& namePart);

    // Queues a read of assetName into table; it completes in a later Update, in request order, never here.
    // Names ending in ".bytes" are read in the byte form, others as text. Priority does not reorder reads.
    void ReadData(const DataTableBase& table, std::string assetName, int priority = 0, std::any userData = {});
    std::size_t PendingReadCount() const { return pending_.size(); }

    // Completes every read queued before this call; reads queued by the hooks wait for the next one.
    void Update(float elapse, float realElapse);

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Request {
        Key table;
        std::string tableFullName;
        std::string assetName;
        int priority;
        std::any userData;
    };

    bool CheckNew(std::type_index type, const std::string& name) const;
    DataTableBase* Adopt(std::unique_ptr<DataTableBase> table);
    DataTableBase* Find(std::type_index type, const std::string& name) const;
    bool Destroy(std::type_index type, const std::string& name);
    void Complete(const Request& request);
    void Fail(const Request& request, const std::string& error);

    std::map<Key, std::unique_ptr<DataTableBase>> tables_;
    DataTableRegistry registry_;
    AssetLoader loader_;
    LoadSuccessHook onSuccess_;
    LoadFailureHook onFailure_;
    std::deque<Request> pending_;
};

}  // namespace appfw
