/*
 * Puts a caption above the general search panel and gives that panel the rest of the height. The
 * constructor builds the label first, then the panel, and measures where the label ends;
 * resizeEvent reuses that measure.
 */
#include "Forms/Controls/panels/PartsSearchTargetWithLabel.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "host/DpiHelper.h"
#include "platform/Geometry.h"

#include <algorithm>

#include <QLabel>

namespace Orvane::Forms::Controls::PartsSearchTarget {

using Orvane::Application::DpiHelper;

PartsSearchTargetWithLabel::PartsSearchTargetWithLabel(QWidget* parent) : QWidget(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    resize(sizeHint());
    label = new QLabel(QStringLiteral("labelText"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(DpiHelper::ToDevice(QPoint(6, 11)));
    general = PartsSearchTargetGeneral::AddTo(this);
    // Sized to its text in the font just applied.
    label->adjustSize();
    // Taken after adjustSize, since the label's height depends on the font that AddTo applied.
    // With a top of 30 and a height of 400 the panel gets 370.
    top = Platform::Bottom(label->geometry());
    general->setGeometry(0, top, width(), std::max(height() - top, 0));
    connect(general, &PartsSearchTargetGeneral::DrawNode, this, &PartsSearchTargetWithLabel::DrawNode);
}

QSize PartsSearchTargetWithLabel::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(350, 400));
}

void PartsSearchTargetWithLabel::SetLabelText(const QString& value)
{
    label->setText(value);
    label->adjustSize();
}

void PartsSearchTargetWithLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pointer stays null until the constructor has built the panel, so an earlier resize event
    // does nothing.
    if (general)
        general->resize(width(), std::max(height() - top, 0));
}

} // namespace Orvane::Forms::Controls::PartsSearchTarget
