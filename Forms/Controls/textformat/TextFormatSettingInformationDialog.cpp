/*
 * Builds the question in code: an information icon beside a column of text lines, with the check
 * box and the two answer buttons below. The constructor creates and lays out every widget, then
 * fixes the window size from the finished layout. The buttons are wired to accept and reject, so
 * the answer reaches the caller as the dialog's result code. The check box is reached through
 * IsNext and SetIsNext, and its state lives in the widget alone. The position is worked out at
 * each show, since the owner may have moved by then.
 */
#include "Forms/Controls/textformat/TextFormatSettingInformationDialog.h"

#include "Forms/Controls/buttons/CheckBox.h"
#include "host/DpiHelper.h"
#include "host/Images.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

TextFormatSettingInformationDialog::TextFormatSettingInformationDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("文字のサイズ"));
    setWindowFlags((windowFlags() | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
        & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));
    // Comes before the children and the size hint at the end, because both depend on the font in
    // force.
    DpiHelper::SetupDefaultFont(this);

    auto* grid = new QGridLayout(this);
    const int margin = DpiHelper::ToDevice(12);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(margin);
    grid->setVerticalSpacing(DpiHelper::ToDevice(8));

    auto* icon = new QLabel(this);
    const int iconSize = DpiHelper::ToDevice(32);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(DpiHelper::ToDevice(2));
    lines->addWidget(new QLabel(QStringLiteral("文字のサイズが50mmを超えています。"), this));
    lines->addWidget(new QLabel(QStringLiteral("実寸の大きさで作図できるように、基準縮尺を1/1に設定しますか？"), this));
    // The third line names the ribbon button by its icon.
    auto* ribbon = new QHBoxLayout;
    ribbon->setSpacing(DpiHelper::ToDevice(2));
    ribbon->addWidget(new QLabel(QStringLiteral("また、「文字の書式」リボンにある"), this));
    auto* button = new QLabel(this);
    button->setObjectName(QStringLiteral("pictureBoxTextFormatDetail"));
    // Without the image the label stays in the row empty, and the sentence around it still reads
    // in order.
    if (const QPixmap* image = Application::SmallImages().Item(QStringLiteral("TextFormatDetail")))
        button->setPixmap(*image);
    ribbon->addWidget(button);
    ribbon->addWidget(new QLabel(QStringLiteral("ボタンを押すと出てくる"), this));
    // Takes up the spare width, so the text pieces and the icon stay together as one sentence.
    ribbon->addStretch();
    lines->addLayout(ribbon);
    lines->addWidget(new QLabel(QStringLiteral("「詳細」ダイアログの「その他」タブで基準縮尺を変更できます。"), this));
    grid->addLayout(lines, 0, 1);

    auto* bottom = new QHBoxLayout;
    nextBox = new CheckBox(QStringLiteral("次回から表示しない"), this);
    yesButton = new QPushButton(QStringLiteral("はい"), this);
    noButton = new QPushButton(QStringLiteral("いいえ"), this);
    yesButton->setDefault(true);
    for (QPushButton* b : { yesButton, noButton })
        b->setMinimumSize(DpiHelper::ToDevice(QSize(75, 23)));
    bottom->addWidget(nextBox);
    bottom->addStretch();
    bottom->addWidget(yesButton);
    bottom->addWidget(noButton);
    grid->addLayout(bottom, 1, 0, 1, 2);
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);

    // The design size, or what the texts need in a larger font.
    grid->activate();
    // Width and height are compared separately: where the scaled design size is 389 x 130, a hint
    // of 420 x 120 gives 420 x 130.
    setFixedSize(sizeHint().expandedTo(DpiHelper::ToDevice(QSize(389, 130))));
}

TextFormatSettingInformationDialog::~TextFormatSettingInformationDialog() = default;

bool TextFormatSettingInformationDialog::IsNext() const
{
    return nextBox->isChecked();
}

void TextFormatSettingInformationDialog::SetIsNext(bool value)
{
    nextBox->setChecked(value);
}

void TextFormatSettingInformationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the owner's window.
    if (QWidget* owner = parentWidget()) {
        QRect frame = frameGeometry();
        // The owner may be a control inside a window, so its top-level window is used. Both
        // rectangles include the frame, which matches move(), as that places the frame's corner.
        frame.moveCenter(owner->window()->frameGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace Orvane::Forms::Controls
