// Flow light: the material is made once at creation; a routine drives its clock each frame while it runs.
#include "framework/ui/SetFlowTexMaterial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace QV {
namespace {
// The sweep is started and stopped under this one name. OnWaitAnim and OnDisable must use the same
// name as StartRoutine, or a restart would leave the old sweep running and two loops would advance
// nowTime.
constexpr const char* kRoutine = "SlowLight";
}  // namespace

// When the graphic is not an Image, or no shader is named, imageMat stays null. SetShader and
// SlowLight test for that, so the component then does nothing visible.
void SetFlowTexMaterial::Awake() {
    auto* graphic = GetComponent<engine::Graphic>();
    maskableGraphic = engine::Handle<engine::Graphic>(graphic);
    auto* img = dynamic_cast<engine::Image*>(graphic);
    image = engine::Handle<engine::Image>(img);
    if (!img) return;
    if (shader.empty()) {
        engine::Log::Error("SetFlowTexMaterial on '" + gameObject().Name() + "': no shader is set.");
        return;
    }
    imageMat = std::make_shared<engine::Material>(shader, shader);
    const std::shared_ptr<engine::Sprite>& sprite = img->GetSprite();
    const std::shared_ptr<engine::Texture2D> texture = sprite ? sprite->Texture() : nullptr;
    // Described sprites have no texture: the light then spans the whole image.
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const engine::Rect rect = sprite->TextureRect();
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        // A 64 by 32 rectangle at x 128, y 32 in a 256 by 128 texture gives widthRate 0.25,
        // heightRate 0.25, xOffsetRate 0.5 and yOffsetRate (128 - 32 - 32) / 128 = 0.5.
        widthRate = rect.width / w;
        heightRate = rect.height / h;
        xOffsetRate = rect.x / w;
        // Atlas rectangles count rows from the top; the shader's v runs from the bottom.
        yOffsetRate = (h - rect.y - rect.height) / h;
    }
    // The image begins on its default material; SlowLight puts imageMat on it when a sweep begins.
    img->SetMaterial(nullptr);
}

void SetFlowTexMaterial::Start() {
    SetShader();
    if (moveTime > 0.0f) OnWaitAnim(moveTime);
}

void SetFlowTexMaterial::OnEnable() {
    if (moveTime > 0.0f) OnWaitAnim(moveTime);
}

void SetFlowTexMaterial::OnDisable() {
    StopRoutine(kRoutine);
}

void SetFlowTexMaterial::OnWaitAnim(float seconds) {
    // Stopping first turns a second call into a restart, which matters because Start and OnEnable
    // both come through here.
    StopRoutine(kRoutine);
    endMoveTime = seconds;
    if (IsActiveAndEnabled()) StartRoutine(SlowLight(), kRoutine);
}

void SetFlowTexMaterial::SetShader() {
    // The clamped values are written back to the fields, and before the material test, so a length
    // of 0.8 becomes 0.5 even when there is no material.
    length = engine::Mathf::Clamp(length, 0.0f, 0.5f);
    skewRadio = engine::Mathf::Clamp(skewRadio, 0.0f, 1.0f);
    if (!imageMat) return;
    imageMat->SetColor("_FlowlightColor", color);
    imageMat->SetFloat("_Power", power);
    imageMat->SetFloat("_MoveSpeed", speed);
    imageMat->SetFloat("_LargeWidth", largeWidth);
    imageMat->SetFloat("_LittleWidth", littleWidth);
    imageMat->SetFloat("_SkewRadio", skewRadio);
    imageMat->SetFloat("_Lengthlitandlar", length);
    imageMat->SetFloat("_MoveTime", nowTime);
    imageMat->SetFloat("_WidthRate", widthRate);
    imageMat->SetFloat("_HeightRate", heightRate);
    imageMat->SetFloat("_XOffset", xOffsetRate);
    imageMat->SetFloat("_YOffset", yOffsetRate);
}

engine::Routine SetFlowTexMaterial::SlowLight() {
    if (engine::Image* img = image.Get(); img && imageMat) img->SetMaterial(imageMat);
    nowTime = 0.0f;
    // With a duration of 1 s and frames of 0.4 s, nowTime goes 0.4, 0.8, 1.2 and the loop ends, so
    // the last _MoveTime written can lie past the end. Calling SetShader on each pass also picks
    // up fields changed during the sweep.
    while (nowTime < endMoveTime) {
        co_await engine::NextFrame();
        nowTime += engine::Time::DeltaTime();
        SetShader();
    }
    // The handle is asked again because a pointer taken before the waits might no longer be valid.
    if (engine::Image* img = image.Get()) img->SetMaterial(nullptr);
}

void RegisterSetFlowTexMaterialPrefabTypes() {
    engine::ComponentRegistry::Register<SetFlowTexMaterial>(
        "SetFlowTexMaterial", [](SetFlowTexMaterial& c, const engine::PropertyReader& p) {
            // Each property falls back to the component's current value, so a partial description
            // keeps the defaults.
            c.shader = p.String("shader", c.shader);
            c.color = p.Color("color", c.color);
            c.power = p.Float("power", c.power);
            c.speed = p.Float("speed", c.speed);
            c.largeWidth = p.Float("largeWidth", c.largeWidth);
            c.littleWidth = p.Float("littleWidth", c.littleWidth);
            c.length = p.Float("length", c.length);
            c.skewRadio = p.Float("skewRadio", c.skewRadio);
            c.moveTime = p.Float("moveTime", c.moveTime);
            c.SetEnabled(p.Bool("enabled", c.Enabled()));
        });
}

}  // namespace QV
