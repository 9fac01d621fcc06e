/*
 * Opens a plain SDL window and draws textured quads into it, one copy call per quad. The texture
 * is made at the first frame that has quads, so a window that draws only empty frames never pays
 * for one.
 */
#include "tools/benchmarks/bare/bare_window.h"

#include <stdexcept>
#include <vector>

namespace Pellory {
namespace {

constexpr int TEXTURE_SIDE = 64;
constexpr Uint32 TRANSLUCENT_GREY = 0xC0808080;

} // namespace

BareWindow::BareWindow() {
    // The chain stops at the first step that fails, so the thrown message belongs to that step.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !(_window = SDL_CreateWindow("Bare", 0, 0, WIDTH, HEIGHT, 0)) ||
        !(_renderer = SDL_CreateRenderer(_window, -1, 0))) {
        throw std::runtime_error(SDL_GetError());
    }
}

BareWindow::~BareWindow() {
    // This also frees the renderer's textures, so _texture needs no call of its own.
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareWindow::Draw(std::span<const SDL_FRect> quads) {
    if (!_texture && !quads.empty()) {
        _texture = CreateTexture();
    }
    SDL_RenderClear(_renderer);
    for (const SDL_FRect& quad : quads) {
        SDL_RenderCopyF(_renderer, _texture, nullptr, &quad);
    }
    SDL_RenderPresent(_renderer);
}

SDL_Texture* BareWindow::CreateTexture() const {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TEXTURE_SIDE, TEXTURE_SIDE);
    const std::vector<Uint32> pixels(TEXTURE_SIDE * TEXTURE_SIDE, TRANSLUCENT_GREY);
    // The pitch is in bytes: 64 pixels of 4 bytes make 256 per row.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), TEXTURE_SIDE * sizeof(Uint32));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace Pellory
