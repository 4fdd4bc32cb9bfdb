/*
 * Fills a list box with copies of the division records from the current setting and maps between
 * list index and division ID. Replacing the setting or the pattern table goes through Refill, and
 * reading a record goes through Info, which answers with nothing when the index has no division.
 * Drawing joins the two sources: the record gives name, flag and pattern ID, the table gives the
 * line pattern for that ID.
 */
#include "Forms/Controls/pickers/ConstructDivisionComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "host/DpiHelper.h"
#include "host/Patterns.h"

namespace Orvane::Forms::Controls {

ConstructDivisionComboBox::ConstructDivisionComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
}

ConstructDivisionComboBox::~ConstructDivisionComboBox() = default;

QSize ConstructDivisionComboBox::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(120, 20));
}

void ConstructDivisionComboBox::SetPatterns(const Tools::PatternsEx* value)
{
    patterns = value;
    Refill();
}

void ConstructDivisionComboBox::SetConstructDivisionSetting(const std::optional<Tools::ConstructDivisionSetting>& value)
{
    setting = value;
    Refill();
}

// The items need just the setting, so they are filled even while the pattern table is null. No
// selection is put back here; a caller that wants to keep an ID has to set it again afterwards.
void ConstructDivisionComboBox::Refill()
{
    Items().Clear();
    if (setting)
        for (const Tools::ConstructDivisionInfo& info : setting->GetInfoList())
            Items().Add(QVariant::fromValue(info));
    update();
}

std::optional<Tools::ConstructDivisionInfo> ConstructDivisionComboBox::Info(int index) const
{
    const QVariant item = Items().Item(index);
    // The type test matters because value() would turn an item of another type into a default
    // record instead of reporting a failure.
    if (index < 0 || index >= Items().Count() || item.metaType() != QMetaType::fromType<Tools::ConstructDivisionInfo>())
        return std::nullopt;
    return item.value<Tools::ConstructDivisionInfo>();
}

QString ConstructDivisionComboBox::SelectedName() const
{
    const auto info = Info(SelectedIndex());
    return info ? info->Name : QString();
}

// Zero also stands for no selection, so a division whose ID is 0 cannot be told apart from none.
std::uint32_t ConstructDivisionComboBox::SelectedID() const
{
    if (!HasTables())
        return 0;
    const auto info = Info(SelectedIndex());
    return info ? info->ID : 0;
}

void ConstructDivisionComboBox::SetSelectedID(std::uint32_t value)
{
    if (!HasTables())
        return;
    // With IDs 5, 7, 7 the value 7 selects index 1 and an unknown 9 falls back to index 0; an
    // empty list gives -1.
    int index = Items().Count() > 0 ? 0 : -1;
    for (int i = 0; i < Items().Count(); ++i) {
        if (const auto info = Info(i); info && info->ID == value) {
            index = i;
            break;
        }
    }
    SetSelectedIndex(index);
}

void ConstructDivisionComboBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    if (!HasTables())
        return;
    if (const auto info = Info(e.Index()))
        e.SetItemWidth(ControlPaint::MeasurePatternItem(info->Name, font()).width());
}

void ConstructDivisionComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    // This test also guards the dereference of the pattern table below.
    if (!HasTables())
        return;
    const auto info = Info(e.Index());
    if (!info) {
        e.DrawBackground();
    } else {
        // A pattern ID that the table lacks is drawn with an empty pattern, so the name still
        // appears.
        const QVector<double> pattern
            = patterns->Contains(info->PatternID) ? patterns->Item(info->PatternID).Pattern : QVector<double>();
        ControlPaint::DrawPatternItem(e.Graphics(), pattern, info->Name, false, e.Font(), e.Bounds(), e.ForeColor(),
            e.BackColor(), info->LinesFlag);
    }
    if (e.State().testFlag(Platform::DrawItemState::ComboBoxEdit))
        e.DrawFocusRectangle();
}

} // namespace Orvane::Forms::Controls
