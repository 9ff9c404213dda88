// Registers breaking platforms: its form and entity logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterBrokenPlatforms();

}  // namespace QV::Main
