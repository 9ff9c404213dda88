// The resource module's loader of object templates: prefab files read through engine::PrefabLibrary.
#pragma once

namespace appfw {

class ResourceComponent;

class PrefabAssetLoader {
public:
    // Registers a Prefab-kind loader (typed engine::Prefab) unless one is registered already. Files are read
    // through a library rooted at the resource module's asset root, or at its read-write folder for updated
    // files; both roots are read at each load, so a later SetAssetRoot is followed.
    static void EnsureRegistered(ResourceComponent& resource);
};

}  // namespace appfw
