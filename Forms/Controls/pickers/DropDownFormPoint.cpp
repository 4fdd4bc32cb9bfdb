/*
 * Edits a point as three number boxes in a small drop-down and hands the result to a handler as
 * text when the form closes. SetCellData or SetCellDataForEmpty places the form, fills the boxes
 * and stores the handler. Enter and Escape go through the shared commit keys, and OnClosed builds
 * the text unless escape is set. EnabledEmpty decides there whether coordinates may be left blank.
 */
#include "Forms/Controls/pickers/DropDownFormPoint.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "host/DpiHelper.h"
#include "host/Point.h"
#include "platform/Format.h"
#include "platform/SystemColors.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

// A number box with a headline 20 wide.
TextBoxWithHeadline* makeCoordinateBox(QWidget* parent, const QString& headline, const QPoint& at)
{
    auto* box = new TextBoxWithHeadline(parent);
    box->SetValueType(ValueType::Double);
    box->SetTitle(headline);
    // The headline column is 20 wide, or as wide as its text needs where the
    // font grows faster than the scale (the blank after "X" would otherwise
    // turn into an ellipsis).
    const int needed = ControlPaint::MeasureTextItem(headline, parent->font()).width() + DpiHelper::ToDevice(3);
    // The wider of the two wins: at a scale of 1, a headline 19 wide needs 19 + 3 = 22 and gets
    // 22, while one 10 wide gets 20.
    box->SetTitleWidth(std::max(DpiHelper::ToDevice(20), needed));
    box->setGeometry(QRect(DpiHelper::ToDevice(at), DpiHelper::ToDevice(QSize(130, 20))));
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QString coordinateText(const TextBoxWithHeadline& box)
{
    // A blank box gives an empty text instead of a 0, so that a missing coordinate stays distinct
    // from zero.
    return box.Value().isEmpty() ? QString() : Platform::FormatNumber(box.ValueDouble(), QStringLiteral("G"));
}

} // namespace

DropDownFormPoint::DropDownFormPoint(QWidget* owner) : DropDownForm(owner)
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Platform::SystemColors::Window());
    setPalette(pal);
    SetClientSize(DpiHelper::ToDevice(QSize(133, 62)));
    const QPoint origin = ClientRectangle().topLeft();
    xValue = makeCoordinateBox(this, QStringLiteral("X "), QPoint(2, 1));
    yValue = makeCoordinateBox(this, QStringLiteral("Y"), QPoint(2, 21));
    zValue = makeCoordinateBox(this, QStringLiteral("Z"), QPoint(2, 41));
    for (ValueBox* box : { xValue, yValue, zValue })
        box->move(box->pos() + origin);
    setTabOrder(xValue, yValue);
    setTabOrder(yValue, zValue);
}

DropDownFormPoint::~DropDownFormPoint() = default;

void DropDownFormPoint::SetCellData(
    const QRect& cellBounds, const QString& value, const ValueChangedEventHandler& handler)
{
    eventHandler = handler;
    // The form is widened to the cell but never narrowed, and this comes first because the
    // placement below uses the current size.
    if (cellBounds.width() > width())
        resize(cellBounds.width(), height());
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
    if (value.isEmpty()) {
        for (ValueBox* box : { xValue, yValue, zValue })
            box->SetValue(QString());
        return;
    }
    const Math::Point p = Math::Point::Parse(value);
    xValue->SetValueDouble(p.X);
    yValue->SetValueDouble(p.Y);
    zValue->SetValueDouble(p.Z);
}

void DropDownFormPoint::SetCellDataForEmpty(
    const QRect& cellBounds, const QString& value, const ValueChangedEventHandler& handler)
{
    // The shared setup stores the handler, places the form and fills all three boxes; the second
    // parse below then blanks the coordinates that the text does not give.
    SetCellData(cellBounds, value, handler);
    if (value.isEmpty())
        return;
    bool hasX = false, hasY = false, hasZ = false;
    const Math::Point p = Math::Point::Parse(value, hasX, hasY, hasZ);
    const auto apply = [](ValueBox* box, bool has, double v) {
        if (has)
            box->SetValueDouble(v);
        else
            box->SetValue(QString());
    };
    apply(xValue, hasX, p.X);
    apply(yValue, hasY, p.Y);
    apply(zValue, hasZ, p.Z);
}

void DropDownFormPoint::MoveFocusByEnterKey(MoveFocusByEnterKeyGroupList& list)
{
    // All three boxes join the same group, 0, in the order X, Y, Z.
    list.Add(xValue, 0);
    list.Add(yValue, 0);
    list.Add(zValue, 0);
}

bool DropDownFormPoint::ProcessDialogKey(QKeyEvent& e)
{
    // Enter simply closes the form; the values are read from the boxes in OnClosed.
    return PickerFormDetail::HandleCommitKeys(*this, e, escape, [this] { close(); })
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormPoint::OnClosed()
{
    QPointer<DropDownFormPoint> self(this);
    DropDownForm::OnClosed();
    // The guarded pointer is tested first, since the other two conditions read members of a form
    // that may be gone.
    if (!self || escape || !eventHandler)
        return;
    const bool hasX = !xValue->Value().isEmpty();
    const bool hasY = !yValue->Value().isEmpty();
    const bool hasZ = !zValue->Value().isEmpty();
    QString result;
    if (EnabledEmpty) {
        // Three blank boxes report nothing, so the handler is not called and cannot use this to
        // clear a value.
        if (!hasX && !hasY && !hasZ)
            return;
        // Both commas are written even around blanks, which keeps each coordinate in its position:
        // X 1 and Z 3 with Y blank give "1,,3".
        result = coordinateText(*xValue) + u',' + coordinateText(*yValue) + u',' + coordinateText(*zValue);
    } else {
        // Without EnabledEmpty a point must be complete; a single blank box means that nothing is
        // reported.
        if (!hasX || !hasY || !hasZ)
            return;
        result = Math::Point { xValue->ValueDouble(), yValue->ValueDouble(), zValue->ValueDouble() }.ToString();
    }
    PickerFormDetail::Report(eventHandler, result);
}

} // namespace Orvane::Forms::Controls
