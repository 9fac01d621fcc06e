#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {
class Archive;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// A screen's name and its template.
class UIScreenItemData {
public:
    UIScreenItemData() = default;
    explicit UIScreenItemData(std::string screenKey) : _screenKey(std::move(screenKey)) {}

    const std::string& ScreenKey() const { return _screenKey; }
    void SetScreenKey(std::string key) { _screenKey = std::move(key); }
    const std::string& ScreenPrefab() const { return _screenPrefab; }
    void SetScreenPrefab(std::string prefab) { _screenPrefab = std::move(prefab); }

    /// An entry that names no template has the one called like its key.
    void Fields(Archive& archive);

private:
    std::string _screenKey;
    std::string _screenPrefab;
};

/// The screens that can be shown, and the templates that the screen system makes for itself.
class UIMainConfig {
public:
    static constexpr std::string_view RESOURCES_PATH = "UIMainConfig";
    static constexpr std::string_view ASSET_PATH = "assets/tables/UIMainConfig.json";

    const std::vector<UIScreenItemData>& ScreenItems() const { return _screenItems; }
    const std::string& MainCanvasPrefab() const { return _mainCanvasPrefab; }
    const std::string& ScreenCanvasPrefab() const { return _screenCanvasPrefab; }
    const std::string& ScreenBlackPanelPrefab() const { return _screenBlackPanelPrefab; }
    const std::string& ScreenLockPanel() const { return _screenLockPanelPrefab; }
    const std::string& ToastPrefab() const { return _popupPrefab; }
    int PopupPoolCount() const { return _popupPrefabCount; }

    /// Leaves out entries without a key or a template.
    void SetScreensData(std::vector<UIScreenItemData> itemPrefabList);
    void SetToastNotificationData(std::string toastPrefab, int poolCount);
    void SetPanelData(std::string screenBlackPanel, std::string lockPanelPrefab);
    void SetCanvasPrefabs(std::string mainCanvas, std::string screenCanvas);

    void Fields(Archive& archive);

private:
    std::vector<UIScreenItemData> _screenItems;
    std::string _mainCanvasPrefab;
    std::string _screenCanvasPrefab;
    std::string _screenBlackPanelPrefab;
    std::string _screenLockPanelPrefab;
    std::string _popupPrefab;
    int _popupPrefabCount = 0;
};

} // namespace Orvane::inline UIDomain
