/*
 * Backs the text history of a property button with DropDownFormPinList: texts are added under a
 * key, and opening that key shows the form against the button.
 */
#include "Forms/Controls/buttons/SelectPropertyButton.h"

// The history drop-down is the pin list of the special drop-downs.
#include "Forms/Controls/pickers/DropDownFormPinList.h"

namespace Orvane::Forms::Controls {

namespace {

class PinListHistory final : public SelectPropertyButtonHistory {
public:
    void AddParameter(const QString& key, const QString& text) override
    {
        DropDownFormPinList::AddParameter(key, text);
    }

    void Open(
        const QString& key, QWidget* owner, QWidget* button, std::function<void(const QString& text)> closed) override
    {
        auto* form = new DropDownFormPinList(key, QStringList(), owner);
        form->SetBounds(button, true);
        form->SetOpenerButton(button, button->rect());
        // The form also reports a list of flags, which is dropped here. Moving the callback into
        // the lambda keeps it alive with the form's handler after Open returns.
        form->TextHistoryClosed
            = [closed = std::move(closed)](const QString& text, const QList<bool>&) { closed(text); };
        form->Show(owner);
    }
};

} // namespace

std::shared_ptr<SelectPropertyButtonHistory> SelectPropertyButtonHistory::PinList()
{
    static const auto history = std::make_shared<PinListHistory>();
    return history;
}

} // namespace Orvane::Forms::Controls
