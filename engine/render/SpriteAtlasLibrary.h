// Loads sprite atlases by asset path under one root folder, caches them, and carries the atlas-request hook.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class SpriteAtlasLibrary final : public EngineSystem {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    SpriteAtlasLibrary() = default;
    explicit SpriteAtlasLibrary(Application& app);
    // Warming, one step a frame at the end of the frame.
    void RunPhase(FramePhase) override;

    // The current application's library.
    static SpriteAtlasLibrary& Current();

    const std::string& Root() const { return root_; }
    void SetRoot(std::string root) { root_ = std::move(root); }

    // Loads (once) the atlas at a relative asset path such as "atlases/demo.json"; null with an error when the
    // path is unsafe, the file is missing or it is not an atlas.
    std::shared_ptr<SpriteAtlas> Load(std::string_view assetPath);
    // An already loaded atlas, or null.
    std::shared_ptr<SpriteAtlas> Find(std::string_view assetPath) const;
    // The sprite from the atlas, or a placeholder of that name when the atlas does not describe it.
    std::shared_ptr<Sprite> GetSpriteOrPlaceholder(std::string_view assetPath, std::string_view spriteName);
    void Unload(std::string_view assetPath);
    // Atlases held now, and atlas files read since the library was made (a load the cache answered reads none).
    size_t LoadedCount() const { return atlases_.size(); }
    int FilesRead() const { return filesRead_; }
    // Paths of the atlases held now, in path order.
    std::vector<std::string> LoadedPaths() const;
    // Forgets every atlas whose path is not in kept (sorted), as Unload does; the count forgotten.
    int UnloadAllBut(const std::vector<std::string>& kept);

    // The one form of an atlas reference: the atlas name (".json" added when it has no extension) and the
    // sprite name, from the current library (its root defaults to the asset root). An empty atlas gives a
    // placeholder of that sprite name; an empty sprite gives null.
    static std::shared_ptr<Sprite> Resolve(std::string_view atlas, std::string_view sprite);
    // The same reference in one text, "atlas/sprite", split at the last slash (clip curves); a bare name is a
    // placeholder.
    static std::shared_ptr<Sprite> Resolve(std::string_view reference);

    // Warming ahead of use: queued atlases are loaded one a frame (a path that is no file is dropped quietly),
    // and where the render back end keeps copies of images, their pages are decoded on a worker thread and
    // handed to the back end one a frame once decoded, so that no frame decodes them when they first show.
    void Warm(std::string_view assetPath);
    // Atlases queued or pages waiting for the back end.
    bool Warming() const { return !warmQueue_.empty() || !warmPages_.empty(); }

    // Late-bound atlas requests: listeners receive (tag, callback) and answer through the callback.
    Action<const std::string&, const AtlasCallback&> atlasRequested;
    // Asks the listeners for an atlas; false when nobody listens (the request stays unanswered).
    bool RequestAtlas(const std::string& tag, const AtlasCallback& callback);

private:
    std::string root_;
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases_;
    int filesRead_ = 0;
    std::vector<std::string> warmQueue_;
    std::vector<std::shared_ptr<Texture2D>> warmPages_;
};

}  // namespace engine
