/*
 * Provides the small integer box for typing a colour number, hiding the real widget behind a plain
 * class. The wrapper forwards text, caret and colour calls to a headline box that draws itself in
 * the given colours. The parent widget owns that box, so the wrapper must not be used once the
 * parent is gone.
 */
#include "Forms/Controls/palettes/PaletteNumberBoxDetail.h"

#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"
#include "host/DpiHelper.h"

#include <QLineEdit>
#include <QPalette>

namespace Orvane::Forms::Controls::PaletteDetail {

// A headline box whose face takes the palette's colours (black or white paper).
class NumberValueBox final : public TextBoxWithHeadline {
public:
    explicit NumberValueBox(QWidget* parent) : TextBoxWithHeadline(parent) { }

    void SetColors(const QColor& back, const QColor& fore)
    {
        back_ = back;
        fore_ = fore;
        QPalette p = palette();
        // All three groups get the same colours, so the box looks the same when its window is
        // inactive or the box is disabled.
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            p.setColor(group, QPalette::Window, back);
            p.setColor(group, QPalette::WindowText, fore);
            p.setColor(group, QPalette::Base, back);
            p.setColor(group, QPalette::Text, fore);
        }
        setPalette(p);
        if (QLineEdit* editor = Editor())
            editor->setPalette(p);
        update();
    }

protected:
    void OnDrawItem(DrawItemEventArgs& e) override
    {
        // Until SetColors has run, back_ is invalid and the standard drawing applies.
        if (!back_.isValid()) {
            ValueBox::OnDrawItem(e);
            return;
        }
        // The arguments are rebuilt with the box's own colours, and the background is filled first
        // because the base then draws over it.
        DrawItemEventArgs own(e.Graphics(), e.Font(), e.Bounds(), e.Index(), e.State(), fore_, back_);
        own.DrawBackground();
        ValueBox::OnDrawItem(own);
    }

private:
    QColor back_;
    QColor fore_;
};

PaletteNumberBox::PaletteNumberBox(QWidget* parent, const QString& headline, int headlineWidth)
    : box_(new NumberValueBox(parent))
{
    box_->setObjectName(QStringLiteral("numberBox"));
    box_->SetValueType(ValueType::Integer);
    box_->SetLabelText(headline);
    box_->SetHeadlineWidth(Application::DpiHelper::ToDevice(headlineWidth));
    box_->SetMaxLength(4);
    box_->setAccessibleName(headline);
}

QWidget* PaletteNumberBox::Widget() const
{
    return box_;
}

QString PaletteNumberBox::Text() const
{
    return box_->Value();
}

void PaletteNumberBox::SetText(const QString& text)
{
    box_->SetValue(text);
}

void PaletteNumberBox::SelectAll()
{
    box_->SelectAll();
}

void PaletteNumberBox::MoveCaretToEnd()
{
    // The caret goes to the text length, so for "12" it stands at 2; the zero length then clears
    // the selection.
    box_->SetSelectionStart(static_cast<int>(box_->Value().size()));
    box_->SetSelectionLength(0);
}

void PaletteNumberBox::SetColors(const QColor& back, const QColor& fore)
{
    box_->SetColors(back, fore);
}

void PaletteNumberBox::SetTextChangedHandler(std::function<void()> handler)
{
    // Each call adds a connection and replaces none. With the box as context, the connection ends
    // when the box is destroyed.
    QObject::connect(box_, &ValueBox::ValueChanged, box_, std::move(handler));
}

} // namespace Orvane::Forms::Controls::PaletteDetail
