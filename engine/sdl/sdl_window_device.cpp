/*
 * Gathers what is drawn as textured triangles in screen pixels and sends them to SDL only in
 * Present. Clear starts a frame by emptying the lists; Copy, FillRect and DrawFan then add to them
 * through AddTriangle, which begins a new batch when the texture or the clip differs from the last
 * one. Screen positions count from the viewport's corner, and WindowToScreen brings the mouse into
 * the same terms.
 */
#include "engine/sdl/sdl_window_device.h"

#include <algorithm>

namespace Orvane {
namespace {

constexpr int PORTRAIT_WIDTH = 9;
constexpr int PORTRAIT_HEIGHT = 16;

RendererPointer CreateRenderer(SDL_Window& window, bool waitsForDisplay) {
    RendererPointer renderer(SDL_CreateRenderer(&window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) {
        throw SdlError("Cannot draw in the window");
    }
    return renderer;
}

PixelRect PortraitViewport(SDL_Renderer& renderer) {
    glm::ivec2 pixels(1);
    SDL_GetRendererOutputSize(&renderer, &pixels.x, &pixels.y);
    pixels = glm::max(pixels, 1);
    // Rounding up keeps the width at 1 or more. An output of 1920x1080 gives (9720 + 15) / 16 =
    // 608 pixels, starting at x = 656; one narrower than 9:16 keeps its full width.
    const int width = std::min(pixels.x, (pixels.y * PORTRAIT_WIDTH + PORTRAIT_HEIGHT - 1) / PORTRAIT_HEIGHT);
    return {(pixels.x - width) / 2, 0, width, pixels.y};
}

int ViewportPixels(SDL_Renderer& renderer) {
    const PixelRect viewport = PortraitViewport(renderer);
    return viewport.width * viewport.height;
}

} // namespace

SdlWindowDevice::SdlWindowDevice(SDL_Window& window, bool waitsForDisplay)
    : _window(window),
      _renderer(CreateRenderer(window, waitsForDisplay)),
      _atlas(*_renderer, ViewportPixels(*_renderer)),
      _white(_atlas.Add(Bitmap(1, 1, {255, 255, 255, 255}))) {
    if (!_white) {
        throw SdlError("Cannot draw in the window");
    }
    MeasureScreen();
}

void SdlWindowDevice::MeasureScreen() {
    glm::ivec2 pixels(1), points(1);
    SDL_GetRendererOutputSize(_renderer.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(&_window, &points.x, &points.y);
    // An output 1920 pixels wide for a window of 960 points gives 2. The lower limit of 1 prevents
    // a division by zero.
    _pixelsPerPoint = Vector2(glm::max(pixels, 1)) / Vector2(glm::max(points, 1));
    _viewport = PortraitViewport(*_renderer);
}

Vector2 SdlWindowDevice::WindowToScreen(int x, int y) const {
    // With 2 pixels per point and the viewport at x = 656, a mouse at 400 lands on 800 - 656 =
    // 144. Left of the viewport the result is negative.
    return Vector2(x, y) * _pixelsPerPoint - Vector2(_viewport.x, _viewport.y);
}

void SdlWindowDevice::Present() {
    SDL_Renderer* renderer = _renderer.get();
    const SDL_Rect viewport = ToSdl(_viewport);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_SetRenderDrawColor(renderer, _background.r, _background.g, _background.b, 255);
    // This ignores the viewport, so the bars beside the screen get the background too.
    SDL_RenderClear(renderer);
    for (const Batch& batch : _batches) {
        const SDL_Rect clip = ToSdl(batch.clip.value_or(PixelRect{}));
        // The renderer keeps the last clip, so a batch without one must switch it off.
        SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);
        SDL_RenderGeometry(renderer, batch.texture, &_vertices[batch.firstVertex], batch.vertexCount, nullptr, 0);
    }
    SDL_RenderPresent(renderer);
}

void SdlWindowDevice::Clear(Pixel color) {
    _background = color;
    _vertices.clear();
    _batches.clear();
}

void SdlWindowDevice::Copy(ITexture& texture, const TextureCopy& copy, Pixel tint) {
    // An upright piece is cut to the clip here, which keeps it in the running batch.
    const Rect shown = Rect{copy.position, copy.position + copy.size}.Intersection(
        {Vector2(_clip.x, _clip.y), Vector2(_clip.Right(), _clip.Bottom())});
    if (shown.IsEmpty()) {
        return;
    }
    const auto corner = [&](float x, float y) {
        // Finds where a corner of the visible part lies in the source. If 20 screen pixels from x
        // = 10 show source columns 0 to 40, a clip starting at 15 gives a share of 0.25, so the
        // left edge samples at 10, or at 30 when flipped.
        const Vector2 share = (Vector2(x, y) - copy.position) / copy.size;
        return Vertex{{x, y},
                      {copy.source.x + copy.source.width * (copy.flipX ? 1 - share.x : share.x),
                       copy.source.y + copy.source.height * (copy.flipY ? 1 - share.y : share.y)}};
    };
    const auto& region = static_cast<const SdlAtlas::Region&>(texture);
    const Vertex topLeft = corner(shown.min.x, shown.min.y);
    const Vertex bottomRight = corner(shown.max.x, shown.max.y);
    AddTriangle(region, {}, topLeft, corner(shown.max.x, shown.min.y), bottomRight, tint);
    AddTriangle(region, {}, topLeft, bottomRight, corner(shown.min.x, shown.max.y), tint);
}

void SdlWindowDevice::FillRect(const PixelRect& area, Pixel color) {
    Copy(*_white, {{0, 0, 1, 1}, Vector2(area.x, area.y), Vector2(area.width, area.height)}, color);
}

void SdlWindowDevice::DrawFan(ITexture* texture, std::span<const Vertex> vertices, Pixel tint) {
    const SdlAtlas::Region& region = texture ? static_cast<const SdlAtlas::Region&>(*texture) : *_white;
    const Rect clip{Vector2(_clip.x, _clip.y), Vector2(_clip.Right(), _clip.Bottom())};
    // A clip of its own can split a batch, so the fan carries one only if the clip differs in size
    // from the screen and some vertex lies outside it.
    const bool needsClip = clip.Size() != ScreenSize() && !std::ranges::all_of(vertices, [&](const Vertex& vertex) {
                               return clip.Contains(vertex.position);
                           });
    const auto inPixels = [&](std::size_t i) { return Vertex{vertices[i].position, vertices[i].uv * region.Size()}; };
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        AddTriangle(region, needsClip ? std::optional(_clip) : std::nullopt, inPixels(0), inPixels(i - 1), inPixels(i),
                    tint);
    }
}

void SdlWindowDevice::AddTriangle(const SdlAtlas::Region& region, const std::optional<PixelRect>& clip, const Vertex& a,
                                  const Vertex& b, const Vertex& c, Pixel tint) {
    // Only the latest batch may be extended: joining an earlier one would change what is drawn on
    // top. A batch stores its start as an index because the vertex list may move as it grows.
    if (_batches.empty() || _batches.back().texture != region.Texture() || _batches.back().clip != clip) {
        _batches.push_back({region.Texture(), clip, static_cast<int>(_vertices.size()), 0});
    }
    _batches.back().vertexCount += 3;
    for (const Vertex& vertex : {a, b, c}) {
        const Vector2 uv = region.Locate(vertex.uv);
        _vertices.push_back({{vertex.position.x, vertex.position.y}, {tint.r, tint.g, tint.b, tint.a}, {uv.x, uv.y}});
    }
}

} // namespace Orvane
