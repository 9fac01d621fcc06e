#pragma once

#include <span>

#include <SDL.h>

namespace Pellory {

/// The yardstick: a window of the benchmarks' size with SDL's default renderer, and nothing of the game.
class BareWindow {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    /// Throws when there is no display.
    BareWindow();
    BareWindow(const BareWindow&) = delete;
    ~BareWindow();

    /// Clears the window, blends one small texture over each quad, and presents.
    void Draw(std::span<const SDL_FRect> quads);

private:
    SDL_Texture* CreateTexture() const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
};

} // namespace Pellory
