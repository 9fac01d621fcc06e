#pragma once

#include <list>
#include <memory>

#include "engine/graphics/guillotine_packer.h"
#include "engine/graphics/i_graphics_device.h"
#include "engine/sdl/sdl_support.h"

namespace Orvane {

/// Packs pictures into a few large textures. Without a graphics card, changing texture between two sprites costs ten
/// times as much as drawing one.
class SdlAtlas {
    struct Page {
        TexturePointer texture;
        Vector2 size;
        GuillotinePacker packer;
    };
    using PageIterator = std::list<Page>::iterator;

public:
    /// A picture's place, which is given back when this is destroyed.
    class Region final : public ITexture {
    public:
        Region(SdlAtlas& atlas, PageIterator page, PixelRect area) : _atlas(atlas), _page(page), _area(area) {}
        Region(const Region&) = delete;
        ~Region() override;

        SDL_Texture* Texture() const { return _page->texture.get(); }
        Vector2 Size() const;
        /// From a point of the picture, in pixels, to the texture's coordinates.
        Vector2 Locate(Vector2 point) const;

    private:
        SdlAtlas& _atlas;
        PageIterator _page;
        PixelRect _area;
    };

    /// The first page is sized for a screen of this many pixels.
    SdlAtlas(SDL_Renderer& renderer, int screenPixels);

    /// Null when the renderer has no room for it.
    std::unique_ptr<Region> Add(const Bitmap& bitmap);
    /// Whether a picture of this size would go into a page that is already there.
    bool HasRoomFor(int width, int height) const;
    std::size_t PageCount() const { return _pages.size(); }

private:
    std::unique_ptr<Region> TryAdd(PageIterator page, const Bitmap& framed);

    SDL_Renderer& _renderer;
    int _firstPageHeight;
    std::list<Page> _pages;
};

} // namespace Orvane
