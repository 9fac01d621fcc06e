/*
 * Holds the screen system's configuration and maps it to named archive fields. The setters fill it
 * from code, while Fields handles both reading and writing, so renaming a key there affects both.
 */
#include "framework/presentation/ui/ui_main_config.h"

#include "engine/base/json.h"

namespace Orvane::inline UIDomain {

void UIScreenItemData::Fields(Archive& archive) {
    archive.Required("_screenKey", _screenKey);
    if (archive.IsReading()) {
        // Set before the optional field is read, so an entry with just the key "Shop" gets the
        // template "Shop". When writing, the stored template is left alone.
        _screenPrefab = _screenKey;
    }
    archive("_screenPrefab", _screenPrefab);
}

void UIMainConfig::SetScreensData(std::vector<UIScreenItemData> itemPrefabList) {
    _screenItems = std::move(itemPrefabList);
    // Applies to lists set from code; entries read through Fields do not pass this filter.
    std::erase_if(_screenItems,
                  [](const UIScreenItemData& item) { return item.ScreenKey().empty() || item.ScreenPrefab().empty(); });
}

void UIMainConfig::SetToastNotificationData(std::string toastPrefab, int poolCount) {
    _popupPrefab = std::move(toastPrefab);
    _popupPrefabCount = poolCount;
}

void UIMainConfig::SetPanelData(std::string screenBlackPanel, std::string lockPanelPrefab) {
    _screenBlackPanelPrefab = std::move(screenBlackPanel);
    _screenLockPanelPrefab = std::move(lockPanelPrefab);
}

void UIMainConfig::SetCanvasPrefabs(std::string mainCanvas, std::string screenCanvas) {
    _mainCanvasPrefab = std::move(mainCanvas);
    _screenCanvasPrefab = std::move(screenCanvas);
}

void UIMainConfig::Fields(Archive& archive) {
    archive("_screenItems", _screenItems);
    archive("_mainCanvasPrefab", _mainCanvasPrefab);
    archive("_screenCanvasPrefab", _screenCanvasPrefab);
    archive("_screenBlackPanelPrefab", _screenBlackPanelPrefab);
    archive("_screenLockPanelPrefab", _screenLockPanelPrefab);
    archive("_popupPrefab", _popupPrefab);
    archive("_popupPrefabCount", _popupPrefabCount);
}

} // namespace Orvane::inline UIDomain
