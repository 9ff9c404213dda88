// The shop (10046): item-type tabs, four seat buttons, the goods grid of the chosen type for the chosen seat,
// and a live preview of the goods filmed by the shop's model camera into a texture.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/ScrollList.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/services/Listeners.h"

namespace QV::Main {

// Declares the shop screen together with the tab and seat button components that it attaches to
// its list cells and buttons. A tab calls back into the screen through a plain pointer, while a
// seat button is reached through the click handler that the screen adds. Both components bind
// themselves once, keep listener tokens and give them back in OnDestroy. The widget pointers are
// looked up in the scene and not owned; the screen shares ownership only of its render texture.
class QVShopInfo;
class ShopForm_Russian;

// One item-type tab.
class GoodsTypeItem_Russian : public UICell {
    ENGINE_COMPONENT(GoodsTypeItem_Russian)
public:
    GoodsTypeItem_Russian() = default;
    // Only the base part is copied. The widget pointers, haveBinding and the tokens start from
    // their defaults, so a cloned tab binds its own children and never removes listeners that
    // belong to its source.
    GoodsTypeItem_Russian(const GoodsTypeItem_Russian& other) : UICell(other) {}

    void OnItemRender(ItemType type, ShopForm_Russian* screen);
    void ChangeRender();
    void ChangeBgAndTextColor();
    void Hide2PlayerGoodsType();
    void ShowAllPlayerGoodsType();
    void HideMorePlayerGoodsType();
    void ShowMorePlayerGoodsType();
    void OnBaseClick();
    void ShowGoodsModel();
    bool Interactable() const;

    engine::Image* BgImage = nullptr;
    engine::Text* ItemTypeName = nullptr;
    engine::Image* ItemTypeIcon = nullptr;
    engine::Image* toggleOn = nullptr;
    engine::Image* toggleDisable = nullptr;
    engine::Button* Base = nullptr;
    ItemType CachedItemType = ItemType::Car;
    bool haveBinding = false;
    // This is null until the first OnItemRender; OnBaseClick checks it before asking for a new
    // grid.
    ShopForm_Russian* shopForm = nullptr;
    // True for every type outside 2 to 4; it is worked out again on each render.
    bool IsMorePlayerType = true;

protected:
    void OnDestroy() override;

private:
    void BindingComponent();
    void SetInteractable(bool value);
    // An entry pairs a listener list with the token it issued, and the list must outlive the tab
    // for OnDestroy to be valid.
    std::vector<std::pair<Listeners*, Listeners::Token>> tokens_;
};

// One seat button.
class ShopPlayerBtnItem_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(ShopPlayerBtnItem_Russian)
public:
    ShopPlayerBtnItem_Russian() = default;
    // As with the tab, a copy starts unbound, with no seat number and no tokens.
    ShopPlayerBtnItem_Russian(const ShopPlayerBtnItem_Russian& other) : engine::Behaviour(other) {}

    void BindingComponent();
    void OnCurrentPlayerChange();
    void HideMorePlayerBtn();
    void ShowMorePlayerBtn();

    // The seat number counts from 1 and is assigned by InitPlayerBtn; 0 means not yet assigned.
    int proxy = 0;
    engine::Image* selected = nullptr;
    engine::Image* normal = nullptr;
    bool haveBinding = false;
    engine::Button* curBtn = nullptr;

protected:
    void OnDestroy() override;

private:
    std::vector<std::pair<Listeners*, Listeners::Token>> tokens_;
};

class ShopForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(ShopForm_Russian)
public:
    static constexpr std::string_view kModelCameraName = "ShopModelCamera";

    ShopForm_Russian() = default;
    // A copy takes over no widgets, lists, camera or texture; its own OnInit has to find or create
    // them.
    ShopForm_Russian(const ShopForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void InitPlayerBtn();
    void SetRenderTexture();
    void InitListAndShowModel(int seat);
    void OnInitGoodsTypeScrollList();
    void OnInitScrollList();
    void InitCurrentShopInfoList();
    void OnSelectGoodsTypeItemRender(int index, engine::Transform* cell, UICell* uiCell);
    void OnSelectItemRender(int index, engine::Transform* cell, UICell* uiCell);
    void ShowGoodsModel();
    void SameTypeItemToggle(const QVShopInfo* row);
    void OnCoinBtnClick();
    void OnBackBtnClicked();

    engine::Button* m_BtnBack = nullptr;
    engine::Button* m_CoinBtn = nullptr;
    ScrollList* m_ScorllList = nullptr;
    ScrollList* m_ScorllList1 = nullptr;
    // Holds the full catalogue as of the last grid rebuild, whereas currentShopInfoList holds just
    // the rows of the current type and is what grid indices refer to. Both store borrowed
    // pointers.
    std::vector<const QVShopInfo*> datas;
    std::vector<const QVShopInfo*> currentShopInfoList;
    engine::RawImage* shopItemRender = nullptr;
    engine::Image* Halo = nullptr;
    engine::Camera* shopCam = nullptr;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    // Only GameSelectForm is ever stored here besides Undefined, and it makes the back button
    // reopen the game list.
    UIFormId m_FromFormId = UIFormId::Undefined;
    std::vector<engine::Button*> playerBtns;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    // The scene's model camera, made when the scene has none: it films the point where the shop service
    // shows its previews.
    engine::Camera* FindOrCreateModelCamera();
    // One handle serves both the opening and the closing fade, so starting either must first kill
    // the other.
    engine::Sequence fade_;
};

}  // namespace QV::Main
