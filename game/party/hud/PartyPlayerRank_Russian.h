// A seat's rank panel after a mini-match (bonus, place image, name, hat), and the prize-cup one that also
// shows the winner's card.
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QV::Main {

class PartyPlayerRank_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(PartyPlayerRank_Russian)
public:
    // Finds "AddTxt", "PlayerNameTxt", "Img" and "Avatar/Hat" under the panel.
    virtual void Bind();
    // "+add", the image of place rank (0 = first), and the panel shown.
    void SetRank(int add, int rank);
    void SetName(const std::string& name);
    void SetOff();

    engine::Handle<engine::Text> AddTxt;
    engine::Handle<engine::Text> PlayerNameTxt;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Image> Hat;
};

class PartyPCPlayerRank_Russian : public PartyPlayerRank_Russian {
    ENGINE_COMPONENT(PartyPCPlayerRank_Russian)
public:
    void Bind() override;
    // The card won, pulsing between scale 1 and 1.3 until the panel is disabled.
    void SetItem(std::string_view path);
    void SetItemOff();

    engine::Handle<engine::Image> FirstItem;

private:
    engine::Tween pulse_;
};

}  // namespace QV::Main
