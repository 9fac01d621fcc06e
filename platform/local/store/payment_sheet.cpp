/*
 * Shows a product and price, then turns a button press or the back key into one yes or no.
 * Configure wires the inputs, and Show must supply the callback before an answer can arrive. Each
 * route ends in Answer.
 */
#include "platform/local/store/payment_sheet.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Orvane {

void PaymentSheet::Configure(const JsonView&) {
    Part<Button>("payButton")->Clicked.Add({this, [this] { Answer(true); }});
    Part<Button>("cancelButton")->Clicked.Add({this, [this] { Answer(false); }});
    _input = &GetEngine().GetSystem<Input>();
    _input->Arrived.Add({this, &PaymentSheet::OnInputArrived});
}

void PaymentSheet::Show(std::string_view productTitle, std::string_view price, Action<bool> onAnswer) {
    Part<Label>("product")->SetText(productTitle);
    Part<Label>("price")->SetText(price);
    _onAnswer = std::move(onAnswer);
}

void PaymentSheet::OnInputArrived() {
    // The back key cancels, and must not also close the shop underneath.
    if (_input->ConsumeBack()) {
        Answer(false);
    }
}

void PaymentSheet::Answer(bool isAccepted) {
    Object().Destroy();
    // The callback is taken out of the member before it runs, so the sheet no longer holds it
    // during the call.
    std::exchange(_onAnswer, {})(isAccepted);
}

} // namespace Orvane
