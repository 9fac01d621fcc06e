#include "game/ui/popups/loading_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/audio_key.h"

namespace Pellory {

namespace {

constexpr float MINIMUM_SECONDS = 4.1f;

} // namespace

void LoadingScreen::Configure(const JsonView&) {
    _levelImage = Part<Image>("levelImage");
    _loadingText = Part<Label>("loadingText");
}

void LoadingScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_taskRunner, _event, _audioEffect);
}

void LoadingScreen::OnShow(Action<> onClose, bool showAnimation) {
    // It stays in front of screens that open and close meanwhile, so being shown again must change nothing.
    const bool isOpening = !_waiting;
    BaseScreenItem::OnShow(std::move(onClose), showAnimation && isOpening);
    if (isOpening) {
        SetContentShown(true);
        _audioEffect->PlayEffect(AudioKey::LevelCompleteLoading);
    }
}

void LoadingScreen::OnClose(float delay) {
    StopWaiting();
    BaseScreenItem::OnClose(delay);
    StartRoutine(HideContentOnceFading());
}

// Only the plain backdrop fades: its title and pictures would show through the greeting that opens beneath. They go
// with the frame in which the fade begins, and not before: the greeting is not yet to be seen in the first one.
Routine LoadingScreen::HideContentOnceFading() {
    co_await NextFrame();
    SetContentShown(false);
}

void LoadingScreen::SetContentShown(bool isShown) {
    for (const std::unique_ptr<SceneObject>& child : Object().Children()) {
        child->SetActive(isShown);
    }
}

void LoadingScreen::SetData(std::string_view levelSprite, std::string_view loadingText) {
    StopWaiting();
    _isLoadLevelDone = false;
    _waiting = _taskRunner->StartCoroutineTask(WaitForLevel());
    _levelImage->SetSprite(levelSprite);
    ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &LoadingScreen::OnLoadLevelDone});
    _loadingText->SetText(loadingText);
}

Routine LoadingScreen::WaitForLevel() {
    co_await WaitForSeconds(MINIMUM_SECONDS);
    co_await WaitUntil([this] { return _isLoadLevelDone; });
    CloseSelf();
}

void LoadingScreen::StopWaiting() {
    if (_waiting) {
        _taskRunner->StopCoroutineTask(std::exchange(_waiting, {}));
        RemoveEventListener<EEventType::OnLoadLevelDone>(*_event, {this, &LoadingScreen::OnLoadLevelDone});
    }
}

} // namespace Pellory
