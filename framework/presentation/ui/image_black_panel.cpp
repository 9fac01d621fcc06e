/*
 * Ties the fading backdrop to an image among the screens of a canvas, where sibling order decides
 * what it covers.
 */
#include "framework/presentation/ui/image_black_panel.h"

#include "engine/ui/image.h"

namespace Orvane::inline UIDomain {

void ImageBlackPanel::Configure(const JsonView& settings) {
    BlackPanel::Configure(settings);
    settings.Read("fadeInLength", _fadeInLength);
    settings.Read("fadeOutLength", _fadeOutLength);
}

void ImageBlackPanel::Initialization(std::string_view name, SceneObject& parent) {
    Initialize(name, *Part<Image>());
    Object().SetParent(&parent);
    // Lies behind its siblings until ShowIn brings it to the front.
    Object().SetAsFirstSibling();
}

void ImageBlackPanel::ShowIn() {
    Object().SetAsLastSibling();
    StartFadeIn(_fadeInLength);
}

} // namespace Orvane::inline UIDomain
