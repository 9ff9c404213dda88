// The shared explosion bursts (entity types 122000 and 123000): their logic by name and the service behind
// GameEntry::ShowExpEff and ShowCircleExpEff, which shows one pooled burst in the group "Effect".
#pragma once

namespace QV::Main {

void RegisterExplosionEffects();
// A burst whose entity has shown owns its data from then on (it gives it back when it hides).
void ExplosionShown(const void* data);
// Gives back the data of bursts still loading (a match stopped or the process reset cancelled their show).
void ReleaseLoadingExplosions();

}  // namespace QV::Main
