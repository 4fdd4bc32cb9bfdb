#include "Forms/Controls/valuebox/MarkNameComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "host/ValueLists.h"

#include <QFontMetrics>

namespace Orvane::Forms::Controls {

MarkNameComboBox::MarkNameComboBox(const QStringList& names, bool boxOnly, QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
    if (boxOnly)
        SetBoxOnly(true);
    resize(Application::DpiHelper::ToDevice(QSize(120, 20)));
    Items().AddRange(names);
}

QString MarkNameComboBox::SelectedName() const
{
    const int i = SelectedIndex();
    return i >= 0 && i < Items().Count() ? Items().Item(i).toString() : QString();
}

void MarkNameComboBox::SelectName(const QString& name)
{
    for (int i = 0; i < Items().Count(); ++i) {
        if (Items().Item(i).toString() == name) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedIndex(-1);
}

void MarkNameComboBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    // Not measured: the list is as wide as the box.
    e.SetItemWidth(0);
}

void MarkNameComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    if (e.Index() < 0 || e.Index() >= Items().Count())
        e.DrawBackground();
    else
        DrawMark(e, Items().Item(e.Index()).toString());
    if (e.State().testFlag(Platform::DrawItemState::ComboBoxEdit))
        e.DrawFocusRectangle();
}

// --- Edge marks ---

const QStringList& EdgeMarkComboBox::Names()
{
    static const QStringList names = { QStringLiteral("None"), QStringLiteral("Arrow"), QStringLiteral("OutsideArrow"),
        QStringLiteral("Circle"), QStringLiteral("FillCircle"), QStringLiteral("Triangle"),
        QStringLiteral("FillTriangle"), QStringLiteral("Slash"), QStringLiteral("ReverseSlash"),
        QStringLiteral("Cross"), QStringLiteral("HalfArrow"), QStringLiteral("HalfTriangle") };
    return names;
}

EdgeMarkComboBox::EdgeMarkComboBox(QWidget* parent) : MarkNameComboBox(Names(), true, parent)
{
}

void EdgeMarkComboBox::DrawMark(DrawItemEventArgs& e, const QString& name)
{
    if (!markVisible) {
        ControlPaint::DrawEdgeMarkItem(
            e.Graphics(), name, Reverse(), QFontMetrics(e.Font()).height(), e.Bounds(), e.ForeColor(), e.BackColor());
        return;
    }
    const Tools::ValueLists& lists = Application::ValueLists();
    if (!lists.Contains(QStringLiteral("EdgeMark")))
        return; // no labels to show
    const QString label = lists.Item(QStringLiteral("EdgeMark")).NameOfValue(name);
    ControlPaint::DrawEdgeMarkItem(
        e.Graphics(), name, Reverse(), label, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
}

// --- Omit marks ---

const QStringList& OmitMarkComboBox::Names()
{
    static const QStringList names = { QStringLiteral("Arrow"), QStringLiteral("Triangle"),
        QStringLiteral("FillTriangle"), QStringLiteral("HalfArrow"), QStringLiteral("ReverseHalfArrow"),
        QStringLiteral("HalfTriangle"), QStringLiteral("ReverseHalfTriangle"), QStringLiteral("Wave"),
        QStringLiteral("FillCircle"), QStringLiteral("Nothing") };
    return names;
}

OmitMarkComboBox::OmitMarkComboBox(QWidget* parent) : MarkNameComboBox(Names(), true, parent)
{
}

void OmitMarkComboBox::DrawMark(DrawItemEventArgs& e, const QString& name)
{
    ControlPaint::DrawOmitMarkItem(
        e.Graphics(), name, Reverse(), QFontMetrics(e.Font()).height(), e.Bounds(), e.ForeColor(), e.BackColor());
}

// --- End-of-use marks ---

const QStringList& EndOfUseComboBox::Names()
{
    static const QStringList names = { QStringLiteral("Circle"), QStringLiteral("Rect"),
        QStringLiteral("CircleReverse"), QStringLiteral("RectReverse"), QStringLiteral("None") };
    return names;
}

EndOfUseComboBox::EndOfUseComboBox(QWidget* parent) : MarkNameComboBox(Names(), false, parent)
{
}

void EndOfUseComboBox::DrawMark(DrawItemEventArgs& e, const QString& name)
{
    ControlPaint::DrawEndOfUseItem(
        e.Graphics(), name, QFontMetrics(e.Font()).height(), e.Bounds(), e.ForeColor(), e.BackColor());
}

} // namespace Orvane::Forms::Controls
