/*
 * Lists font families as plain strings and selects among them by name. Lookups go through
 * indexOfFamily, and SetFamilyName walks a chain of fallbacks when the name is not listed, so a
 * list with families in it ends up with a selection.
 */
#include "Forms/Controls/valuebox/FontComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"

#include <QFontMetrics>

namespace Orvane::Forms::Controls {

namespace {
const QString kCalibri = QStringLiteral("Calibri");
const QString kSansSerif = QStringLiteral("Microsoft Sans Serif");
} // namespace

FontComboBox::FontComboBox(QWidget* parent) : FontComboBox(ControlPaint::GetFontFamilies(), parent)
{
}

FontComboBox::FontComboBox(const QStringList& families, QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
    SetBoxOnly(true);
    resize(Application::DpiHelper::ToDevice(QSize(150, 20)));
    Items().AddRange(families);
}

FontComboBox::~FontComboBox() = default;

int FontComboBox::indexOfFamily(const QString& name) const
{
    // Compares with IsEqualFontFamilyName instead of plain string equality; the first match wins.
    for (int i = 0; i < Items().Count(); ++i)
        if (Math::StringConvert::IsEqualFontFamilyName(Items().Item(i).toString(), name))
            return i;
    return -1;
}

QString FontComboBox::FamilyName() const
{
    const int i = SelectedIndex();
    return i >= 0 && i < Items().Count() ? Items().Item(i).toString() : QString();
}

void FontComboBox::SetFamilyName(const QString& value)
{
    const int i = indexOfFamily(value);
    if (i >= 0) {
        SetSelectedIndex(i);
        return;
    }
    // Without this, the last fallback would select index 0 of an empty list.
    if (Items().Count() == 0)
        return;
    // The tests run from the end of the chain, so each nested call moves one step on and the
    // recursion stops. With only "Arial" listed, an unknown name tries kCalibri, then kSansSerif,
    // then selects index 0.
    if (Math::StringConvert::IsEqualFontFamilyName(value, kSansSerif))
        SetSelectedIndex(0);
    else if (Math::StringConvert::IsEqualFontFamilyName(value, kCalibri))
        SetFamilyName(kSansSerif);
    else
        SetFamilyName(kCalibri);
}

bool FontComboBox::ContainsFamilyName(const QString& name) const
{
    return indexOfFamily(name) >= 0;
}

void FontComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    // An index outside the list, such as -1 for no selection, has no family to draw.
    if (e.Index() < 0 || e.Index() >= Items().Count())
        e.DrawBackground();
    else
        ControlPaint::DrawFontItem(e.Graphics(), Items().Item(e.Index()).toString(), QFontMetrics(e.Font()).height(),
            e.Bounds(), e.ForeColor(), e.BackColor());
    if (e.State().testFlag(Platform::DrawItemState::ComboBoxEdit))
        e.DrawFocusRectangle();
}

void FontComboBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    // Not measured: the list is as wide as the box unless DropDownWidth says.
    e.SetItemWidth(0);
}

QString FontComboBox::AccessibleDefaultName() const
{
    return QStringLiteral("Font");
}

} // namespace Orvane::Forms::Controls
