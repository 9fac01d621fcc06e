/*
 * Shows one of two panels for the outcome of a purchase and broadcasts its own closing. SetData
 * picks the panel and must follow Configure, which finds both.
 */
#include "game/ui/shop/shop_result_dialog.h"

#include "engine/ui/button.h"
#include "game/data/common/event_extension.h"

namespace Pellory {

void ShopResultDialog::Configure(const JsonView&) {
    _dialogSuccessObject = Part("success");
    _dialogFailObject = Part("failure");
    for (const std::string_view button : {"successButton", "failButton"}) {
        Part<Button>(button)->Clicked.Add({this, &ShopResultDialog::CloseSelf});
    }
}

void ShopResultDialog::SetData(bool isSuccess) {
    _dialogSuccessObject->SetActive(isSuccess);
    _dialogFailObject->SetActive(!isSuccess);
}

void ShopResultDialog::OnClose(float delay) {
    // The base class closes first, so listeners hear of it afterwards.
    BaseScreenItem::OnClose(delay);
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
}

} // namespace Pellory
