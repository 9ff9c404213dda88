// Registration of every toolkit component's prefab reader, after the engine UI types some of them extend.
#include "framework/ui/UIToolkitPrefabTypes.h"

#include "engine/ui/UiPrefabTypes.h"
#include "framework/ui/CustomEventHandler.h"
#include "framework/ui/Flip.h"
#include "framework/ui/GraphicRaycastGuide.h"
#include "framework/ui/GraphicRect.h"
#include "framework/ui/InputFieldReactive.h"
#include "framework/ui/LinkImageText.h"
#include "framework/ui/PageView.h"
#include "framework/ui/QVCardView.h"
#include "framework/ui/QVPageView.h"
#include "framework/ui/RecyclingGridList.h"
#include "framework/ui/ScreenShot.h"
#include "framework/ui/ScrollList.h"
#include "framework/ui/SetFlowTexMaterial.h"
#include "framework/ui/ShaderHelper.h"
#include "framework/ui/TextOutline.h"
#include "framework/ui/UIAlphaButton.h"
#include "framework/ui/UIDepth.h"
#include "framework/ui/UILocalization.h"
#include "framework/ui/UIOrientation.h"
#include "framework/ui/UIPolygonButton.h"
#include "framework/ui/UVChainLightning.h"

namespace QV {

// Fills the component registry with the engine UI types and then the toolkit types, with one
// registration call per included toolkit header. It keeps no state of its own and returns nothing,
// so its whole effect lies in the registry. It has to run before a prefab that uses one of these
// names is loaded.
void RegisterUIToolkitPrefabTypes() {
    // Rich text reads the engine's text properties, so the engine types come first.
    engine::RegisterUiPrefabTypes();
    // A new toolkit component needs its own call in this list, after the engine call above. What a
    // reader accepts differs by type: UIOrientation takes no properties, while UIPolygonButton
    // reads raycastTarget and falls back to the component's current value.
    RegisterUILocalizationPrefabType();
    RegisterUIOrientationPrefabTypes();
    RegisterGraphicRectPrefabTypes();
    RegisterUIPolygonButtonPrefabTypes();
    RegisterUIAlphaButtonPrefabTypes();
    RegisterGraphicRaycastGuidePrefabTypes();
    RegisterInputFieldReactivePrefabTypes();
    RegisterUVChainLightningPrefabTypes();
    RegisterUIDepthPrefabTypes();
    RegisterCustomEventHandlerPrefabTypes();
    RegisterFlipPrefabTypes();
    RegisterLinkImageTextPrefabTypes();
    RegisterScreenShotPrefabTypes();
    RegisterSetFlowTexMaterialPrefabTypes();
    RegisterShaderHelperPrefabTypes();
    RegisterTextOutlinePrefabTypes();
    RegisterScrollListPrefabTypes();
    RegisterRecyclingGridListPrefabTypes();
    RegisterPageViewPrefabTypes();
    RegisterQVPageViewPrefabTypes();
    RegisterQVCardViewPrefabTypes();
}

}  // namespace QV
