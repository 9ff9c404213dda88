// A band of light swept across a UI image for a while after it is shown, then the image's default material.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace QV {

class SetFlowTexMaterial final : public engine::Behaviour {
    ENGINE_COMPONENT(SetFlowTexMaterial)
public:
    // The sprite's rectangle inside its texture, as fractions of the texture size (bottom-left origin).
    float widthRate = 1.0f;
    float heightRate = 1.0f;
    float xOffsetRate = 0.0f;
    float yOffsetRate = 0.0f;
    // The flow-light shader's name; without one nothing is prepared.
    std::string shader;
    engine::Color color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    float power = 0.55f;
    float speed = 5.0f;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    float length = 0.1f;     // clamped to 0..0.5
    float skewRadio = 0.2f;  // clamped to 0..1
    // Seconds the light runs each time the object is shown; 0 or less: only when asked.
    float moveTime = 0.0f;
    float nowTime = 0.0f;
    float endMoveTime = 0.0f;
    engine::Handle<engine::Graphic> maskableGraphic;
    engine::Handle<engine::Image> image;
    std::shared_ptr<engine::Material> imageMat;

    // (Re)starts the light from time 0 for this many seconds.
    void OnWaitAnim(float seconds);
    // Clamps length and skewRadio, then writes every light property into imageMat.
    void SetShader();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SlowLight();
};

// "SetFlowTexMaterial" with the editor fields: shader, color, power, speed, largeWidth, littleWidth, length,
// skewRadio, moveTime.
void RegisterSetFlowTexMaterialPrefabTypes();

}  // namespace QV
