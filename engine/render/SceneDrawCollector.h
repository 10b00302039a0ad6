#pragma once
// Fills a frame's DrawList from a world: the main camera's view and clear colour,
// every visible mesh and skinned-mesh part in its drawn material's colour, the
// particles, then the UI canvases in draw order (images and labels). Without a main
// camera nothing of the 3D scene is drawn; the UI still is.
//
// It keeps one texture per sprite so the renderer uploads each sprite once.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawList.h"

namespace hf {

class Sprite;
class World;

class SceneDrawCollector {
public:
    // Clears the list and fills it for the world as it stands.
    void Collect(World& world, DrawList& list);

private:
    struct SpriteTexture {
        std::weak_ptr<const Sprite> sprite;  // tells a reused address from the sprite it was made for
        std::uint64_t id = 0;
        std::shared_ptr<const TexturePixels> pixels;
    };

    static void CollectScene(World& world, DrawList& list);
    void CollectUi(World& world, DrawList& list);
    void AddImage(const UiDrawItem& item, DrawList& list);
    static void AddLabel(const UiDrawItem& item, DrawList& list);
    const SpriteTexture& TextureFor(const std::shared_ptr<Sprite>& sprite);

    UiDrawList _ui;
    std::unordered_map<const Sprite*, SpriteTexture> _textures;
    std::uint64_t _lastTextureId = 0;
};

} // namespace hf
