#include "Forms/Controls/buttons/SelectPropertyButton.h"

// The history drop-down is the pin list of the special drop-downs; a build
// without it has no history (the history button then opens nothing).
#if __has_include("Forms/Controls/pickers/DropDownFormPinList.h")
#include "Forms/Controls/pickers/DropDownFormPinList.h"
#define ORVANE_SELECT_PROPERTY_PIN_LIST 1
#endif

namespace Orvane::Forms::Controls {

#ifdef ORVANE_SELECT_PROPERTY_PIN_LIST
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
#else
std::shared_ptr<SelectPropertyButtonHistory> SelectPropertyButtonHistory::PinList()
{
    return nullptr;
}
#endif

} // namespace Orvane::Forms::Controls
