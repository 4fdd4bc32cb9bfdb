/*
 * Combines a three-way reference selector with a height box whose drop-down offers recent heights
 * and, if enabled, one fixed text entry meaning the main pipe's height. The box's text is the only
 * record of whether that entry is chosen, so the connect and route height methods compare against
 * it. Changes to the history rebuild the item list through FillItems, which keeps the fixed entry
 * first and the heights after it in descending order.
 */
#include "Forms/Controls/panels/HeightComboBox.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/panels/PanelsDetail.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DpiHelper.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

namespace {

using Orvane::Application::DpiHelper;

// In unscaled units, converted by DpiHelper before use; of the 130 in sizeHint it leaves 15 for
// the height box.
constexpr int kSelectorWidth = 115;

} // namespace

const QString HeightComboBox::ConnectEntry = QStringLiteral("The same as main pipe");

HeightComboBox::HeightComboBox(QWidget* parent) : QFrame(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    setContentsMargins(0, 0, 0, 0);
    selector = new FlatComboBox(this);
    selector->setObjectName(QStringLiteral("Label"));
    // VerticalAlignment and its setter depend on this order: index 0 is the top end, 1 the centre,
    // 2 the bottom end.
    selector->SetItemArray(
        { QStringLiteral("Top end height"), QStringLiteral("Center height"), QStringLiteral("Bottom end height") });
    selector->SetSelected(1);
    heightBox = new ValueBox(this);
    heightBox->setObjectName(QStringLiteral("comboBox"));
    heightBox->SetStyle(ValueBoxStyle::ComboBox);
    heightBox->SetValueType(ValueType::Double);
    heightBox->SetFormatString(QStringLiteral("{0} mm"));
    heightBox->SetText(QStringLiteral("0"));
    setFocusProxy(heightBox);

    // Connected after the initial selection and text are set, so construction does not raise these
    // events.
    connect(heightBox, &ValueBox::ValueChanged, this, &HeightComboBox::TextChanged);
    connect(heightBox, &ValueBox::SelectedIndexChanged, this, &HeightComboBox::ComboBoxSelectedIndexChanged);
    connect(selector, &FlatComboBox::SelectedChanged, this, &HeightComboBox::VerticalAlignmentChanged);
    Detail::OnFocusLeave(this, heightBox, [this] { emit Leave(); });

    resize(sizeHint());
    // Qt can hold back the resize event of a widget that is not shown yet, so the children are
    // placed here as well.
    Arrange();
}

HeightComboBox::~HeightComboBox() = default;

QSize HeightComboBox::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(130, 22));
}

void HeightComboBox::Arrange()
{
    // The selector keeps its width (anchored left); the box takes the rest.
    const int selectorWidth = DpiHelper::ToDevice(kSelectorWidth);
    selector->setGeometry(0, 0, selectorWidth, height());
    heightBox->setGeometry(selectorWidth, 0, std::max(width() - selectorWidth, 0), height());
}

void HeightComboBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Arrange();
}

int HeightComboBox::VerticalAlignment() const
{
    switch (selector->Selected()) {
    case 0:
        return 1;
    case 2:
        return 2;
    // Covers index 1 and also a selector with nothing selected, which both read as the centre.
    default:
        return 0;
    }
}

void HeightComboBox::SetVerticalAlignment(int value)
{
    selector->SetSelected(value == 1 ? 0 : value == 2 ? 2 : 1);
}

void HeightComboBox::SetUseConnectHeight(bool value)
{
    useConnectHeight = value;
    ValueBoxItems& items = heightBox->Items();
    // The lookup keeps the entry single when true is written twice. It goes in at index 0 because
    // SetConnectHeight counts on the heights starting at index 1.
    const int at = items.IndexOf(ConnectEntry);
    if (value && at < 0)
        items.Insert(0, ConnectEntry);
    else if (!value && at >= 0)
        items.RemoveAt(at);
}

bool HeightComboBox::ConnectHeight() const
{
    return useConnectHeight && heightBox->Text() == ConnectEntry;
}

void HeightComboBox::SetConnectHeight(bool value)
{
    if (!useConnectHeight)
        return;
    if (value) {
        if (heightBox->Items().Count() < 1)
            return;
        heightBox->SetSelectedText(QString());
        heightBox->SetText(ConnectEntry);
    } else if (heightBox->Items().Count() >= 2) {
        // Index 0 is the connect entry, so index 1 is the first recorded height, which is the
        // highest since ItemTexts sorts downwards. With the entry alone there is nothing to switch
        // to and the text stays.
        heightBox->SetSelectedIndex(1);
    }
}

double HeightComboBox::RouteHeight() const
{
    // Compares the text alone, so the entry's wording reads as 0 even while UseConnectHeight is
    // off.
    if (heightBox->Text() == ConnectEntry)
        return 0.0;
    return heightBox->ValueDouble();
}

void HeightComboBox::SetRouteHeight(double value)
{
    if (!std::isfinite(value))
        return;
    heightBox->SetValueDouble(value);
}

QString HeightComboBox::RouteHeightText() const
{
    return heightBox->Text();
}

void HeightComboBox::SetRouteHeightText(const QString& value)
{
    heightBox->SetText(value);
}

bool HeightComboBox::ReadOnly() const
{
    // isEnabled also reflects the parents, so disabling the whole control makes this true as well.
    return !heightBox->isEnabled();
}

void HeightComboBox::SetReadOnly(bool value)
{
    heightBox->setEnabled(!value);
}

QString HeightComboBox::FormatString() const
{
    return heightBox->FormatString();
}

void HeightComboBox::SetFormatString(const QString& value)
{
    heightBox->SetFormatString(value);
}

void HeightComboBox::FillItems()
{
    ValueBoxItems& items = heightBox->Items();
    items.Clear();
    items.AddRange(history.ItemTexts());
    // Clear has removed the connect entry too, so it is put back in front after the heights are
    // added.
    if (useConnectHeight)
        items.Insert(0, ConnectEntry);
}

void HeightComboBox::AddHistory(double height)
{
    if (history.Add(height))
        FillItems();
}

void HeightComboBox::AddHistory()
{
    if (!ConnectHeight())
        AddHistory(heightBox->ValueDouble());
}

void HeightComboBox::ClearHistory()
{
    // Leaves no heights at all, unlike setting an empty list, which records the single height 0.
    history.Clear();
    FillItems();
}

void HeightComboBox::SetHistories(const QList<double>& heights)
{
    history.Set(heights);
    FillItems();
}

} // namespace Orvane::Forms::Controls
