/*
 * Sends the scene through the engine's own gathering and painting, but onto a device that notes
 * rectangles and puts nothing on the screen. RecordQuads gives that device its own texture cache
 * and painter, and takes just the screen size, font and camera from the real renderer.
 */
#include "tools/benchmarks/game/quad_recorder.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/engine.h"
#include "engine/sdl/sdl_support.h"
#include "game/pellory.h"

namespace Pellory {
namespace {

class QuadRecorder final : public IGraphicsDevice {
public:
    explicit QuadRecorder(Vector2 screenSize) : _screenSize(screenSize) {}

    Vector2 ScreenSize() const override { return _screenSize; }
    Bitmap RasterizeSvg(std::string_view svg) override { return LoadSvg(svg); }
    // Painting needs a texture object to pass around, but nothing here looks at its pixels, so an
    // empty one will do.
    std::unique_ptr<ITexture> CreateTexture(const Bitmap&) override { return std::make_unique<ITexture>(); }
    void Clear(Pixel) override {}
    // Affects the calls that follow; rectangles already added keep their shape.
    void SetClip(const PixelRect& area) override { _clip = ToRect(area); }
    void Copy(ITexture&, const TextureCopy& copy, Pixel) override { Add({copy.position, copy.position + copy.size}); }
    void FillRect(const PixelRect& area, Pixel) override { Add(ToRect(area)); }

    void DrawFan(ITexture*, std::span<const Vertex> vertices, Pixel) override {
        // Takes the first three vertices as neighbouring corners of a rectangle, so at least three
        // are needed. For (0,0), (10,0), (10,4) the corner is (10,0), the centre (5,2) and the
        // size 10 by 4. A turned rectangle keeps its centre and side lengths but comes out
        // upright.
        const Vector2 corner = vertices[1].position;
        Add(Rect::Around((vertices[0].position + vertices[2].position) / 2.0f,
                         {glm::distance(corner, vertices[0].position), glm::distance(corner, vertices[2].position)}));
    }

    std::vector<SDL_FRect> quads;

private:
    static Rect ToRect(const PixelRect& area) {
        return {Vector2(area.x, area.y), Vector2(area.Right(), area.Bottom())};
    }

    void Add(const Rect& rect) {
        // Only the visible part counts: a span from -5 to 5 under a clip that starts at 0 is noted
        // as 5 wide. What is wholly hidden is left out.
        if (const Rect shown = rect.Intersection(_clip); !shown.IsEmpty()) {
            quads.push_back({shown.min.x, shown.min.y, shown.Size().x, shown.Size().y});
        }
    }

    Vector2 _screenSize;
    Rect _clip;
};

} // namespace

std::vector<SDL_FRect> RecordQuads(Engine& engine) {
    const auto& renderer = engine.GetSystem<Renderer>();
    // Declared first because the cache and the painter work through it and must be gone before it
    // is.
    QuadRecorder recorder(renderer.ScreenSize());
    TextureCache textures(recorder, renderer.GetFont());
    Painter painter(recorder, textures, renderer.GetFont());
    DrawList drawList;
    drawList.Gather(engine.Root());
    painter.BeginFrame({});
    drawList.Draw(painter, renderer.MainCamera().View());
    return recorder.quads;
}

} // namespace Pellory
