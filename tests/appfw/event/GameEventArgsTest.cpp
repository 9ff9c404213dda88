// Event ids: stable, and distinct across every framework args type.
#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/EntityEventArgs.h"
#include "appfw/event/LoadConfigEventArgs.h"
#include "appfw/event/LoadDataTableEventArgs.h"
#include "appfw/event/LoadDictionaryEventArgs.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "appfw/event/ResourceUpdateEventArgs.h"
#include "appfw/event/UIFormEventArgs.h"
#include "appfw/event/WebRequestEventArgs.h"

#include <gtest/gtest.h>

#include <set>

namespace appfw {
namespace {

// Checks the function that turns an event name into an int id against fixed hash values, then puts
// the ids of the framework's args types into a set to show that no two are equal. Handlers are
// subscribed by id alone, so two types with the same id would reach each other's handlers.
TEST(GameEventArgsTest, EventIdOfIsStableFnv1a) {
    // A static_assert also proves that the function runs at compile time, which the constexpr
    // EventId members need.
    static_assert(EventIdOf("") == static_cast<int>(2166136261u));
    // The hash is unsigned but ids are int, so values above INT_MAX turn negative: 0xe40c292c
    // becomes -468965076. Code that uses ids must not expect them to be positive.
    EXPECT_EQ(EventIdOf("a"), static_cast<int>(0xe40c292cu));
    // Both names have the same letters, so a hash that ignored their order would fail here.
    EXPECT_NE(EventIdOf("ab"), EventIdOf("ba"));
}

TEST(GameEventArgsTest, FrameworkEventIdsAreDistinct) {
    // A type is covered only if its id is listed, so a new args type has to be added by hand.
    const int ids[] = {
        WebRequestSuccessEventArgs::EventId,     WebRequestFailureEventArgs::EventId,
        DownloadStartEventArgs::EventId,         DownloadUpdateEventArgs::EventId,
        DownloadSuccessEventArgs::EventId,       DownloadFailureEventArgs::EventId,
        ResourceUpdateStartEventArgs::EventId,   ResourceUpdateChangedEventArgs::EventId,
        ResourceUpdateSuccessEventArgs::EventId, ResourceUpdateFailureEventArgs::EventId,
        LoadDataTableSuccessEventArgs::EventId,  LoadDataTableFailureEventArgs::EventId,
        LoadDictionarySuccessEventArgs::EventId, LoadDictionaryFailureEventArgs::EventId,
        LoadConfigSuccessEventArgs::EventId,     LoadConfigFailureEventArgs::EventId,
        ShowEntitySuccessEventArgs::EventId,     ShowEntityFailureEventArgs::EventId,
        HideEntityCompleteEventArgs::EventId,    OpenUIFormSuccessEventArgs::EventId,
        OpenUIFormFailureEventArgs::EventId,     CloseUIFormCompleteEventArgs::EventId,
        LoadSceneSuccessEventArgs::EventId,      LoadSceneFailureEventArgs::EventId,
        LoadSceneUpdateEventArgs::EventId,       LoadSceneDependencyAssetEventArgs::EventId,
    };
    const std::set<int> unique(std::begin(ids), std::end(ids));
    // The set drops repeated values: with 26 ids listed, a single collision would leave 25.
    EXPECT_EQ(unique.size(), std::size(ids));
}

}  // namespace
}  // namespace appfw
