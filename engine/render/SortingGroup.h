// Sorts every renderer below its object as one unit, by the group's own layer and order.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SortingGroup final : public Component {
    ENGINE_COMPONENT(SortingGroup)
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int SortingLayerID() const { return sortingLayer_; }
    void SetSortingLayerID(int layer) { sortingLayer_ = layer; }

private:
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
};

}  // namespace engine
