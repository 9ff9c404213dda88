// The shared explosion bursts (entity types 122000 and 123000): their logic by name and the service behind
// GameEntry::ShowExpEff and ShowCircleExpEff, which shows one pooled burst in the group "Effect".
#pragma once

namespace QV::Main {

void RegisterExplosionEffects();

}  // namespace QV::Main
