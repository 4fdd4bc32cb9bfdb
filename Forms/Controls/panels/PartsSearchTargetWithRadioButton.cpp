/*
 * Puts two radio buttons above the general search panel and gives that panel the remaining height.
 * The constructor sets up the buttons in a small panel of their own, adds the search panel and
 * stores where the button panel ends; resizeEvent works from that stored position. Changes of
 * either button go out as signals without arguments, so a listener reads the new state back
 * through the Checked getters.
 */
#include "Forms/Controls/panels/PartsSearchTargetWithRadioButton.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "Forms/Controls/buttons/RadioButton.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"

#include <algorithm>

#include <QRadioButton>

namespace Orvane::Forms::Controls::PartsSearchTarget {

using Orvane::Application::DpiHelper;

PartsSearchTargetWithRadioButton::PartsSearchTargetWithRadioButton(QWidget* parent) : QWidget(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    resize(sizeHint());
    radioPanel = new QWidget(this);
    radioPanel->setObjectName(QStringLiteral("panelRadioButton"));
    radioPanel->setGeometry(DpiHelper::ToDevice(QRect(2, 2, 136, 20)));
    // Qt makes radio buttons exclusive among siblings, so both need the same parent, and
    // radioPanel keeps them apart from other radio buttons elsewhere.
    left = new RadioButton(QStringLiteral("区分"), radioPanel);
    left->setObjectName(QStringLiteral("radioButtonLeft"));
    left->move(DpiHelper::ToDevice(QPoint(3, 3)));
    // Checked before the connections below are made, so the initial state raises no signal.
    left->setChecked(true);
    left->setFocusPolicy(Qt::StrongFocus);
    right = new RadioButton(QStringLiteral("グループ"), radioPanel);
    right->setObjectName(QStringLiteral("radioButtonRight"));
    right->move(DpiHelper::ToDevice(QPoint(56, 3)));
    connect(left, &QRadioButton::toggled, this, &PartsSearchTargetWithRadioButton::LeftRadioButtonCheckedChanged);
    connect(right, &QRadioButton::toggled, this, &PartsSearchTargetWithRadioButton::RightRadioButtonCheckedChanged);
    general = PartsSearchTargetGeneral::AddTo(this);
    // Sized to their texts in the font just applied.
    left->adjustSize();
    right->adjustSize();
    // Measured from the fixed-size button panel and not from the buttons, so the length of their
    // texts does not move the search panel.
    top = Platform::Bottom(radioPanel->geometry());
    general->setGeometry(0, top, width(), std::max(height() - top, 0));
    connect(general, &PartsSearchTargetGeneral::DrawNode, this, &PartsSearchTargetWithRadioButton::DrawNode);
}

QSize PartsSearchTargetWithRadioButton::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(350, 400));
}

void PartsSearchTargetWithRadioButton::SetLeftRadioButtonText(const QString& value)
{
    left->setText(value);
    left->adjustSize();
}

void PartsSearchTargetWithRadioButton::SetRightRadioButtonText(const QString& value)
{
    right->setText(value);
    right->adjustSize();
}

bool PartsSearchTargetWithRadioButton::LeftRadioButtonChecked() const
{
    return left->isChecked();
}

bool PartsSearchTargetWithRadioButton::RightRadioButtonChecked() const
{
    return right->isChecked();
}

void PartsSearchTargetWithRadioButton::SetLeftRadioButtonChecked(bool value)
{
    // The pair is exclusive; unchecking one alone has to lift that for a moment.
    left->setAutoExclusive(value);
    // With true the button stays exclusive and Qt releases the other one. With false Qt would
    // refuse to uncheck the checked button of an exclusive group, hence the lifted flag; the other
    // button is left alone, so both can end up unchecked.
    left->setChecked(value);
    left->setAutoExclusive(true);
}

void PartsSearchTargetWithRadioButton::SetRightRadioButtonChecked(bool value)
{
    right->setAutoExclusive(value);
    right->setChecked(value);
    right->setAutoExclusive(true);
}

void PartsSearchTargetWithRadioButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Null until the constructor has built the search panel. Its height stops at zero when the
    // widget is shorter than `top`.
    if (general)
        general->resize(width(), std::max(height() - top, 0));
}

} // namespace Orvane::Forms::Controls::PartsSearchTarget
