// Prefab readers for the UI types: one line per property, applied in an order where later values win
// (anchors and size before the anchored position).
#include "engine/ui/UiPrefabTypes.h"

#include <memory>

#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/WidgetPrefabTypes.h"

namespace engine {
namespace {

// Prefab properties are copied onto UI components by one reader per component type, each
// registered under the name prefabs use. Most reads pass the component's current value as the
// fallback and hand the result to a setter. Graphic, sprite and effect properties go through
// shared helpers, so the types using them accept the same names. Choices are turned into enums by
// position, so each name list must keep the order of its enum. RegisterUiPrefabTypes installs the
// readers, and they run later with a component and a PropertyReader.
void ReadGraphic(Graphic& g, const PropertyReader& p) {
    g.SetColor(p.Color("color", g.GetColor()));
    g.SetRaycastTarget(p.Bool("raycastTarget", g.RaycastTarget()));
    if (p.Has("material")) {
        const std::string shader = p.String("material", Material::kUIDefault);
        g.SetMaterial(std::make_shared<Material>(shader, shader));
    }
}

// The fallback is the sprite the image already has, so a prefab that names none leaves it in
// place. An atlas on its own is reported as an error and also keeps the fallback.
std::shared_ptr<Sprite> ReadSprite(const PropertyReader& p, const std::shared_ptr<Sprite>& fallback) {
    if (!p.Has("sprite")) {
        if (p.Has("atlas")) p.Error("atlas", "given without a sprite");
        return fallback;
    }
    const std::string name = p.String("sprite");
    const std::string atlas = p.String("atlas");
    // The result of the lookup is returned as it is; the fallback is not used once a sprite name
    // is given.
    return SpriteAtlasLibrary::Resolve(atlas, name);
}

// Takes a Shadow, and Outline is passed in as one, so both effects read the same two properties.
void ReadEffect(Shadow& s, const PropertyReader& p) {
    s.SetEffectColor(p.Color("effectColor", s.EffectColor()));
    s.SetEffectDistance(p.Vector2("effectDistance", s.EffectDistance()));
}

}  // namespace

void RegisterUiPrefabTypes() {
    ComponentRegistry::RegisterTransform<RectTransform>(
        "rect", [](RectTransform& r, const PropertyReader& p) {
            r.SetAnchorMin(p.Vector2("anchorMin", r.AnchorMin()));
            r.SetAnchorMax(p.Vector2("anchorMax", r.AnchorMax()));
            r.SetPivot(p.Vector2("pivot", r.Pivot()));
            r.SetSizeDelta(p.Vector2("sizeDelta", r.SizeDelta()));
            // Offsets are touched only when the prefab names them, and they come after anchors,
            // pivot and size, so a given offset has the last word over sizeDelta.
            if (p.Has("offsetMin")) r.SetOffsetMin(p.Vector2("offsetMin", r.OffsetMin()));
            if (p.Has("offsetMax")) r.SetOffsetMax(p.Vector2("offsetMax", r.OffsetMax()));
            if (p.Has("rotation")) r.SetLocalEulerAngles(p.Vector3("rotation", r.LocalEulerAngles()));
            r.SetLocalScale(p.Vector3("scale", r.LocalScale()));
            // The fallback is read at this point, after the offsets were applied, so a prefab
            // without anchoredPosition keeps the position they led to.
            r.SetAnchoredPosition3D(p.Vector3("anchoredPosition", r.AnchoredPosition3D()));
        });

    ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& c, const PropertyReader& p) {
        // The index of the name becomes the enum value: "overlay" is 0 and "camera" is 1.
        c.SetRenderMode(static_cast<RenderMode>(
            p.Choice("renderMode", {"overlay", "camera"}, static_cast<int>(c.GetRenderMode()))));
        if (p.Has("camera")) {
            const std::string path = p.String("camera");
            // The path is looked up while the canvas is being read, so the camera must exist by
            // then. A missing object and an object without a Camera both end in the same error,
            // and the canvas keeps the camera it had.
            GameObject* go = GameObject::Find(path);
            Camera* cam = go ? go->GetComponent<Camera>() : nullptr;
            if (cam) {
                c.SetWorldCamera(cam);
            } else {
                p.Error("camera", "no camera at \"" + path + "\"");
            }
        }
        if (p.Has("planeDistance")) c.SetPlaneDistance(p.Float("planeDistance", c.PlaneDistance()));
        c.SetOverrideSorting(p.Bool("overrideSorting", c.OverrideSorting()));
        c.SetSortingOrder(p.Int("sortingOrder", c.SortingOrder()));
        c.SetSortingLayerID(p.Int("sortingLayer", c.SortingLayerID()));
    });
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, const PropertyReader& p) {
        s.SetScaleMode(static_cast<CanvasScaler::ScaleMode>(p.Choice(
            "scaleMode", {"constantPixelSize", "scaleWithScreenSize"}, static_cast<int>(s.GetScaleMode()))));
        // The Has test means the setter is not called at all for an absent property, unlike the
        // match value below, which is set again to its current value.
        if (p.Has("referenceResolution"))
            s.SetReferenceResolution(p.Vector2("referenceResolution", s.ReferenceResolution()));
        s.SetMatchWidthOrHeight(p.Float("match", s.MatchWidthOrHeight()));
        if (p.Has("scaleFactor")) s.SetConstantScaleFactor(p.Float("scaleFactor", s.ConstantScaleFactor()));
    });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const PropertyReader& p) {
        g.SetAlpha(p.Float("alpha", g.Alpha()));
        g.SetInteractable(p.Bool("interactable", g.Interactable()));
        g.SetBlocksRaycasts(p.Bool("blocksRaycasts", g.BlocksRaycasts()));
        g.SetIgnoreParentGroups(p.Bool("ignoreParentGroups", g.IgnoreParentGroups()));
    });

    // The shared graphic properties are read first, then the sprite, then how it is drawn and
    // filled.
    ComponentRegistry::Register<Image>("Image", [](Image& i, const PropertyReader& p) {
        ReadGraphic(i, p);
        i.SetSprite(ReadSprite(p, i.GetSprite()));
        // "filled" is the fourth name, so it gives 3; a new Image::Type value needs its name at
        // the same position in this list.
        i.SetType(static_cast<Image::Type>(
            p.Choice("imageType", {"simple", "sliced", "tiled", "filled"}, static_cast<int>(i.GetType()))));
        i.SetFillMethod(static_cast<Image::FillMethod>(
            p.Choice("fillMethod", {"horizontal", "vertical", "radial90", "radial180", "radial360"},
                     static_cast<int>(i.GetFillMethod()))));
        i.SetFillOrigin(p.Int("fillOrigin", i.GetFillOrigin()));
        i.SetFillClockwise(p.Bool("fillClockwise", i.FillClockwise()));
        i.SetFillAmount(p.Float("fillAmount", i.FillAmount()));
        i.SetPreserveAspect(p.Bool("preserveAspect", i.PreserveAspect()));
        i.SetAlphaHitTestMinimumThreshold(p.Float("alphaHitThreshold", i.AlphaHitTestMinimumThreshold()));
        // An action rather than a stored value, so the fallback is plain false. It stays last so
        // that it runs with the sprite and type from this prefab already set.
        if (p.Bool("nativeSize", false)) i.SetNativeSize();
    });
    ComponentRegistry::Register<RawImage>("RawImage", [](RawImage& i, const PropertyReader& p) {
        ReadGraphic(i, p);
        // The rect travels as a Vector4 with z as width and w as height: 0, 0.5, 1, 0.5 is a rect
        // at (0, 0.5), 1 wide and 0.5 high.
        const Vector4 uv =
            p.Vector4("uvRect", {i.UVRect().x, i.UVRect().y, i.UVRect().width, i.UVRect().height});
        i.SetUVRect({uv.x, uv.y, uv.z, uv.w});
    });
    ComponentRegistry::Register<Text>("Text", [](Text& t, const PropertyReader& p) {
        ReadGraphic(t, p);
        t.SetText(p.String("text", t.GetText()));
        t.SetFont(p.String("font", t.Font()));
        // SetFontSize raises anything below 1 to 1, so a prefab value of 0 ends up as 1.
        t.SetFontSize(p.Int("fontSize", t.FontSize()));
        // The nine names run row by row like TextAnchor, and the text layout splits the number the
        // same way: "lowerCenter" is 7, so column 1 and row 2.
        t.SetAlignment(static_cast<TextAnchor>(
            p.Choice("alignment",
                     {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight",
                      "lowerLeft", "lowerCenter", "lowerRight"},
                     static_cast<int>(t.Alignment()))));
        t.SetLineSpacing(p.Float("lineSpacing", t.LineSpacing()));
        t.SetWrapHorizontal(p.Bool("wrap", t.WrapHorizontal()));
    });
    // Does not go through ReadGraphic, so color and material are not read for this type.
    ComponentRegistry::Register<EmptyGraphic>("EmptyGraphic", [](EmptyGraphic& g, const PropertyReader& p) {
        g.SetRaycastTarget(p.Bool("raycastTarget", g.RaycastTarget()));
    });
    ComponentRegistry::Register<Shadow>("Shadow", ReadEffect);
    ComponentRegistry::Register<Outline>("Outline",
                                         [](Outline& o, const PropertyReader& p) { ReadEffect(o, p); });
    ComponentRegistry::Register<MeshFlip>("MeshFlip", [](MeshFlip& f, const PropertyReader& p) {
        f.SetHorizontal(p.Bool("horizontal", f.Horizontal()));
        f.SetVertical(p.Bool("vertical", f.Vertical()));
    });
    // Registered with an empty reader: the name is known to prefabs, but no properties are read
    // here. RectMask2D is the same.
    ComponentRegistry::Register<EventTrigger>("EventTrigger", {});
    ComponentRegistry::Register<RectMask2D>("RectMask2D", {});
    // The widget types are registered from here too, so one call covers both sets.
    RegisterWidgetPrefabTypes();
}

}  // namespace engine
