/*
 * Builds and runs the modal dialog that edits a text format and, when asked, dimension style, W×H
 * notation, decoration, scale and symbol directions. Six pages are built at construction whichever
 * are wanted, and the kept ones then go into the tab control, so the getters and setters of a
 * hidden page still have their widgets. An owner constructs the dialog, trims pages with the
 * Initilize methods, fills it through the setters, shows it, and reads the getters after OK. The
 * format and style last loaded stay as references, so reading back can tell a named set from a
 * customised one. While values are loaded skipEvent is up, which keeps the reactions meant for
 * user edits quiet.
 */
#include "Forms/Controls/textformat/TextFormatSettingDetailDialog.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/DropDownFormHelp.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/buttons/HelpIcon.h"
#include "Forms/Controls/buttons/Label.h"
#include "Forms/Controls/buttons/RadioButton.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/textformat/TextFormatSettingInformationDialog.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/ComboBox.h"
#include "Forms/Controls/valuebox/ComboBoxWithHeadline.h"
#include "Forms/Controls/valuebox/EdgeMarkComboBox.h"
#include "Forms/Controls/valuebox/FontComboBox.h"
#include "Forms/Controls/valuebox/PatternComboBox.h"
#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/WidthComboBox.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/Services.h"
#include "host/SettingsProvider.h"
#include "host/ValueLists.h"
#include "platform/Deferred.h"
#include "platform/Format.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Tools::MeasureStyleSetting;
using Tools::TextDecorationSetting;
using Tools::TextFormatSetting;
using Alignment = Tools::MeasureStyleSetting::Alignment;

// Serves both as the first row of the scale box and as the value stored for that row.
// StandardScale and OnScaleBoxLeft compare the box's value with this very text to recognise the
// choice, so the row and the comparisons must go on sharing the one constant.
const QString TextFormatSettingDetailDialog::ViewToDrawNowText = QStringLiteral("view to draw now");

namespace {

// The setting that stops the large-text question for good.
const QString kIgnoreScalingReal = QStringLiteral("CmdPanel.TextCreatePanelFormat.IgnoreScalingReal");
const QString kMillimetres = QStringLiteral("{0} mm");
// The box stores the denominator alone and this format adds the rest: a value of 50 reads as 1/50.
const QString kScaleFormat = QStringLiteral("1/{0}");

struct PageInfo {
    const char* name;
    const char* text;
    const char* iconKey;
};
// Indexed by the integer value of TabPageType, as pages[] is, so the rows must stand in the enum's
// order. A new page needs a row here and a new bound wherever 6 is written out: BuildLayout,
// KeepPages and TabPages.
const PageInfo kPageInfo[6] = {
    { "tabPageSize", "文字のサイズ", "TextFormatDetail" },
    { "tabPageMeasure", "寸法線のスタイル", "MeasureStyleDetail" },
    { "tabPageMeasureWH", "W×H表記", "MeasureStyleWxH" },
    { "tabPageDecoration", "デザイン", "DecorationDetail" },
    { "tabPageEtc", "その他", "EtceteraStyleDetail" },
    { "tabPageSymbol", "記号の方向", "ArchiBalloonPlane" },
};

// Positions in this code are written in design units and turned into device pixels here. The
// helpers below that take a QRect expect it converted already, while title widths are passed
// unconverted and scaled inside the helpers.
QRect scaled(int x, int y, int w, int h)
{
    return DpiHelper::ToDevice(QRect(x, y, w, h));
}

// For the Japanese texts held as plain char literals; reading them as Latin-1, as is done for
// object names, would garble them.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Returns the widget with its own type, so that a control can be created, named, placed and
// assigned in one expression. The name is read as Latin-1, so it has to stay plain ASCII.
template <class W> W* named(W* widget, const char* name, const QRect& bounds)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(bounds);
    return widget;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* label = named(new Label(text, parent), name, bounds);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    return named(new CheckBox(text, parent), name, bounds);
}

// Takes its position in design units and scales it itself, unlike the helpers around it; a
// position already passed through scaled() would be scaled twice.
HelpIcon* helpIcon(QWidget* parent, const char* name, const QString& pageName, int x, int y)
{
    auto* icon = named(new HelpIcon(parent), name, scaled(x, y, 16, 16));
    icon->SetPageName(pageName);
    return icon;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& title, const QRect& bounds)
{
    return named(new QGroupBox(title, parent), name, bounds);
}

// A numeric box with its title on the left (a text box, or a combo box of
// the given style): millimetres unless told.
ValueBox* numberBox(QWidget* parent, const char* name, const QString& title, int titleWidth, const QRect& bounds,
    ValueBoxStyle style = ValueBoxStyle::TextBox)
{
    // The cast gives both branches of the conditional one type; without it the two unrelated
    // pointer types would not compile.
    ValueBox* box = style == ValueBoxStyle::TextBox ? static_cast<ValueBox*>(new TextBoxWithHeadline(parent))
                                                    : new ComboBoxWithHeadline(parent);
    named(box, name, bounds);
    box->SetStyle(style);
    box->SetTitle(title);
    // The title width arrives in design units although bounds is already in device pixels.
    box->SetTitleWidth(DpiHelper::ToDevice(titleWidth));
    box->SetValueType(ValueType::Double);
    box->SetFormatString(kMillimetres);
    return box;
}

// A list box of a host value list: its items (names shown, values stored)
// or, with `namesOnly`, its names as plain items. A missing list leaves it
// empty.
ValueBox* listBox(QWidget* parent, const char* name, const QString& title, int titleWidth, const QRect& bounds,
    const QString& valueList, bool namesOnly)
{
    // Starts as a numeric list box and then takes back what numberBox set for numbers: with the
    // Double type and the millimetre format left in place, the names would be handled as lengths.
    auto* box = numberBox(parent, name, title, titleWidth, bounds, ValueBoxStyle::ListComboBox);
    box->SetValueType(ValueType::Text);
    box->SetFormatString(QString());
    const Tools::ValueList& list = Application::ValueLists().Item(valueList);
    // Plain names suit a list whose row number is itself the value, as with the digit count that
    // MeasureStyle reads by SelectedIndex. The other lists keep the whole item, so that the box
    // shows the name while Value() gives what is stored for it.
    for (const Tools::ValueListItem& item : list.Items())
        box->Items().Add(namesOnly ? QVariant(item.Name) : QVariant::fromValue(item));
    return box;
}

void addValues(ValueBox* box, const QString& valueList)
{
    box->Items().AddRange(Application::ValueLists().Item(valueList).GetValueArray());
}

// A picker with its title on the left.
template <class Box>
Box* picker(QWidget* parent, const char* name, const QString& title, int titleWidth, const QRect& bounds)
{
    auto* box = named(new Box(parent), name, bounds);
    // An empty title leaves the bare box, as for the two arrow marks, which share one caption on
    // their left.
    box->SetBoxOnly(title.isEmpty());
    box->SetTitle(title);
    box->SetTitleWidth(DpiHelper::ToDevice(titleWidth));
    return box;
}

// A toggle showing an image; flat, so that the pressed one stands out.
FlatButton* imageButton(QWidget* parent, const char* name, const QString& imageKey, const QRect& bounds)
{
    auto* button = named(new FlatButton(parent), name, bounds);
    button->SetShowImage(true);
    button->SetShowText(false);
    button->SetButtonImageKey(imageKey);
    return button;
}

FlatButton* dropDownButton(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* button = named(new FlatButton(parent), name, bounds);
    button->SetFlatStyle(false);
    button->SetButtonText(text);
    button->SetDropDownButton(true);
    return button;
}

// Every sibling of `item` whose top is below the item's top moves up.
void moveUpBelow(QWidget* item, int distance)
{
    // Tops are compared strictly, so whatever stands level with the item stays, and so does
    // anything above it. Child windows are passed over, since their positions are not relative to
    // this parent.
    if (!item->parentWidget() || distance == 0)
        return;
    for (QObject* child : item->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != item && !sibling->isWindow() && sibling->y() > item->y())
            sibling->move(sibling->x(), sibling->y() - distance);
    }
}

// Sets the state of the whole group, the clicked button included, so a click on the button already
// pressed leaves it pressed instead of releasing it. The group thereby has exactly one button
// down, as long as the pressed one is in the list.
void pressOne(const QList<FlatButton*>& buttons, FlatButton* pressed)
{
    for (FlatButton* button : buttons)
        button->SetChecked(button == pressed);
}

// The number shown in the note labels: the shortest form that reads back.
QString numberText(double value)
{
    return Platform::FormatNumber(value, QStringLiteral("G"));
}

// The position in this array is the row number in the symbol boxes: 0 is Plane, 1 Lean, 2
// VerticalLean. The item texts set in BuildSymbolPage and the columns of the image keys below
// follow the same order, and SymbolName and SetSymbolName translate by it, so all of them must be
// reordered together.
const char* const kSymbolNames[3] = { "Plane", "Lean", "VerticalLean" };
// The first index is the row on the symbol page, the second the choice within that row's box.
const char* const kSymbolImageKeys[3][3] = {
    { "ArchiXBalloonPlane", "ArchiXBalloonLean", "ArchiXBalloonVerticalLean" },
    { "ArchiYBalloonPlane", "ArchiYBalloonLean", "ArchiYBalloonVerticalLean" },
    { "ArchiBalloonPlane", "ArchiBalloonLean", "ArchiBalloonVerticalLean" },
};

} // namespace

// --- Construction ---

TextFormatSettingDetailDialog::TextFormatSettingDetailDialog(const QList<TabPageType>& kept, QWidget* parent)
    : QDialog(parent)
{
    // The pages must exist before KeepPages can hand them to the tab control.
    BuildLayout();
    KeepPages(kept);
}

TextFormatSettingDetailDialog::TextFormatSettingDetailDialog(bool measureStyle, bool paperSizeOnly,
    bool visibleStandardScale, bool visibleBillboard, bool visibleBackground, bool visibleArchiXType,
    bool visibleArchiYType, bool visibleArchiType, bool ArchiXYTextType, QWidget* parent)
    : QDialog(parent)
{
    // This form can show the size, dimension, scale and symbol pages; an owner that wants the W×H
    // or decoration page uses the constructor taking a page list. The size page is put in whatever
    // the flags say.
    BuildLayout();
    QList<TabPageType> kept { TabPageType::Size };
    if (measureStyle)
        kept << TabPageType::Measure;
    // One wanted row is enough to keep a page; the Initilize call further down then hides the rows
    // of that page that were not asked for.
    const bool etc = visibleStandardScale || visibleBillboard || visibleBackground;
    if (etc)
        kept << TabPageType::Etc;
    const bool symbol = visibleArchiXType || visibleArchiYType || visibleArchiType;
    if (symbol)
        kept << TabPageType::Symbol;
    KeepPages(kept);
    // The parameter hides the member of the same name, hence the explicit this.
    this->paperSizeOnly = paperSizeOnly;
    if (etc)
        InitilizeTabPageEtc(visibleStandardScale, visibleBillboard, visibleBackground);
    if (symbol)
        InitilizeTabPageArchi(visibleArchiXType, visibleArchiYType, visibleArchiType, ArchiXYTextType);
}

TextFormatSettingDetailDialog::~TextFormatSettingDetailDialog() = default;

void TextFormatSettingDetailDialog::BuildLayout()
{
    // Built last: the groups hold the boxes made below.
    const auto enterKeys = qScopeGuard([this] {
        MoveFocusByEnterKey(enterKeyList);
        enterKeyList.SetEndFocusControl(buttonOK);
        // Key presses go to the editor inside a box, not to the box, so the filter is put on the
        // editors. It lets eventFilter take Enter before the key travels up to the dialog, where
        // it would press the default button, OK, in the middle of filling in a group.
        for (const auto& group : enterKeyList.Groups())
            for (const QPointer<QWidget>& box : group.ControlList)
                if (auto* valueBox = qobject_cast<ValueBox*>(box.data()))
                    valueBox->Editor()->installEventFilter(this);
    });
    setWindowTitle(QStringLiteral("詳細"));
    setWindowFlags((windowFlags() | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
        & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));
    DpiHelper::SetupDefaultFont(this);
    // LayoutFrame repeats this size and the three rectangles below to work out how far the window
    // has grown or shrunk. A figure changed here must be changed there too, or the children jump
    // at the first resize.
    resize(DpiHelper::ToDevice(QSize(406, 363)));

    tabControl = named(new QTabWidget(this), "tabControl", scaled(12, 11, 384, 317));
    tabControl->setIconSize(DpiHelper::ToDevice(QSize(16, 16)));
    buttonOK = named(new QPushButton(QStringLiteral("OK"), this), "buttonOK", scaled(240, 334, 75, 23));
    buttonCancel = named(new QPushButton(QStringLiteral("キャンセル"), this), "buttonCancel", scaled(321, 334, 75, 23));
    buttonOK->setDefault(true);
    connect(buttonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);

    contextMenuStripLoad = new ContextMenuStrip(this);
    contextMenuStripLoad->setObjectName(QStringLiteral("contextMenuStripLoad"));

    // Every page begins as a hidden child of the dialog. KeepPages moves the wanted ones into the
    // tab control; the others stay behind hidden, still owned by the dialog, and their fields can
    // still be read and set.
    for (int i = 0; i < 6; ++i) {
        pages[i] = new QWidget(this);
        pages[i]->setObjectName(QLatin1String(kPageInfo[i].name));
        pages[i]->hide();
    }
    // The size page has to come before the scale page: BuildEtcPage ends by calling
    // OnSizeTextChanged, which reads the font, size and spacing boxes through TextFormat().
    BuildSizePage();
    BuildMeasurePage();
    BuildMeasureWHPage();
    BuildDecorationPage();
    BuildEtcPage();
    BuildSymbolPage();
}

void TextFormatSettingDetailDialog::BuildSizePage()
{
    QWidget* page = Page(TabPageType::Size);
    groupBoxText = group(page, "groupBoxText", QStringLiteral("文字の設定"), scaled(6, 4, 364, 78));
    comboBoxFont
        = picker<FontComboBox>(groupBoxText, "comboBoxFont", QStringLiteral("フォント"), 70, scaled(10, 18, 240, 22));
    buttonBold = imageButton(groupBoxText, "buttonBold", QStringLiteral("TextBold"), scaled(256, 18, 24, 22));
    buttonItalic = imageButton(groupBoxText, "buttonItalic", QStringLiteral("TextItalic"), scaled(282, 18, 24, 22));
    // Bold and italic are independent toggles, unlike the base position buttons, whose state
    // pressOne manages as a group.
    for (FlatButton* b : { buttonBold, buttonItalic })
        b->SetCheckOnClick(true);
    comboBoxSize = numberBox(
        groupBoxText, "comboBoxSize", QStringLiteral("サイズ"), 70, scaled(10, 46, 170, 22), ValueBoxStyle::ComboBox);
    addValues(comboBoxSize, QStringLiteral("TextSizePaper"));
    comboBoxSize->SetValueDouble(3.0);
    // The question a large size asks comes once the user is done typing.
    comboBoxSize->SetDisabledValueChangedEventsWhileEditing(true);
    comboBoxRatio = numberBox(
        groupBoxText, "comboBoxRatio", QStringLiteral("縦横比"), 60, scaled(186, 46, 170, 22), ValueBoxStyle::ComboBox);
    comboBoxRatio->SetFormatString(QStringLiteral("{0:0.##} ％"));
    addValues(comboBoxRatio, QStringLiteral("Percent"));
    // The box holds per cent while the record holds a factor, so 100 here corresponds to a
    // Magnification of 1.0.
    comboBoxRatio->SetValueDouble(100.0);

    groupBoxParagraph = group(page, "groupBoxParagraph", QStringLiteral("段落の設定"), scaled(6, 88, 364, 78));
    labelSpacing = caption(groupBoxParagraph, "labelSpacing", QStringLiteral("間隔"), scaled(10, 21, 44, 16));
    textBoxLineSpace
        = numberBox(groupBoxParagraph, "textBoxLineSpace", QStringLiteral("行間"), 50, scaled(56, 18, 146, 22));
    textBoxSpace = numberBox(groupBoxParagraph, "textBoxSpace", QStringLiteral("文字間"), 50, scaled(208, 18, 146, 22));
    labelMargin = caption(groupBoxParagraph, "labelMargin", QStringLiteral("余白"), scaled(10, 49, 44, 16));
    textBoxTopBottomMargin
        = numberBox(groupBoxParagraph, "textBoxTopBottomMargin", QStringLiteral("上下"), 50, scaled(56, 46, 146, 22));
    textBoxLeftRightMargin
        = numberBox(groupBoxParagraph, "textBoxLeftRightMargin", QStringLiteral("左右"), 50, scaled(208, 46, 146, 22));
    for (ValueBox* box : { textBoxLineSpace, textBoxSpace, textBoxTopBottomMargin, textBoxLeftRightMargin })
        box->SetValueDouble(0.0);

    buttonLoadSizeSet
        = dropDownButton(page, "buttonLoadSizeSet", QStringLiteral("サイズセットの読み込み"), scaled(6, 172, 170, 22));
    connect(buttonLoadSizeSet, &FlatButton::ButtonClick, this, [this] { ShowSizeSets(); });
    // Connected after the starting size has been set, because the handler writes the two notes of
    // the scale page and those labels do not exist yet. BuildEtcPage calls the handler once when
    // they do.
    connect(comboBoxSize, &ValueBox::ValueChanged, this, [this] { OnSizeTextChanged(); });
}

void TextFormatSettingDetailDialog::BuildMeasurePage()
{
    QWidget* page = Page(TabPageType::Measure);
    groupBoxMeasureValue = group(page, "groupBoxMeasureValue", QStringLiteral("寸法値"), scaled(6, 4, 364, 114));
    // Filled with names only, since the row number is the digit count: DigitNumber 2 selects the
    // third row.
    comboBoxDigitNumber = listBox(groupBoxMeasureValue, "comboBoxDigitNumber", QStringLiteral("小数点以下の桁数"), 120,
        scaled(10, 18, 220, 22), QStringLiteral("DigitNumber"), true);
    checkBoxNoZero = checkBox(groupBoxMeasureValue, "checkBoxNoZero", QStringLiteral("小数部分が 0 の場合は表示しない"),
        scaled(10, 44, 340, 18));
    checkBoxComma = checkBox(
        groupBoxMeasureValue, "checkBoxComma", QStringLiteral("桁区切り(，)を使用する"), scaled(10, 62, 340, 18));
    labelBasePosition
        = caption(groupBoxMeasureValue, "labelBasePosition", QStringLiteral("基準位置"), scaled(10, 87, 100, 16));
    buttonBaseTop
        = imageButton(groupBoxMeasureValue, "buttonBaseTop", QStringLiteral("SteelAlignVTop"), scaled(120, 84, 24, 22));
    buttonBaseCenter = imageButton(
        groupBoxMeasureValue, "buttonBaseCenter", QStringLiteral("SteelAlignVCenter"), scaled(144, 84, 24, 22));
    buttonBaseBottom = imageButton(
        groupBoxMeasureValue, "buttonBaseBottom", QStringLiteral("SteelAlignVBottom"), scaled(168, 84, 24, 22));
    // The lambdas take a copy of this list, so it outlives the function; a reference would dangle
    // at the first click.
    const QList<FlatButton*> base { buttonBaseTop, buttonBaseCenter, buttonBaseBottom };
    for (FlatButton* button : base)
        connect(button, &FlatButton::ButtonClick, this, [base, button] { pressOne(base, button); });
    // Presses a button before any style is loaded, so that the group never starts with none down.
    SetMeasureBasePosition(Alignment::Bottom);

    groupBoxLeader = group(page, "groupBoxLeader", QStringLiteral("引出し線"), scaled(6, 122, 364, 50));
    textBoxGap = numberBox(groupBoxLeader, "textBoxGap", QStringLiteral("ギャップ"), 70, scaled(10, 18, 150, 22));
    textBoxOffset
        = numberBox(groupBoxLeader, "textBoxOffset", QStringLiteral("オフセット"), 70, scaled(188, 18, 150, 22));
    helpIcon(groupBoxLeader, "helpIconGap", QStringLiteral("MeasureCreatePanel1_1"), 163, 21);
    helpIcon(groupBoxLeader, "helpIconOffset", QStringLiteral("MeasureCreatePanel1_2"), 341, 21);
    textBoxGap->SetValueDouble(1.6);
    textBoxOffset->SetValueDouble(1.6);

    groupBoxArrow = group(page, "groupBoxArrow", QStringLiteral("矢印"), scaled(6, 176, 364, 74));
    labelArrowStyle = caption(groupBoxArrow, "labelArrowStyle", QStringLiteral("スタイル"), scaled(10, 21, 60, 16));
    comboBoxArrow1 = picker<EdgeMarkComboBox>(groupBoxArrow, "comboBoxArrow1", QString(), 0, scaled(76, 18, 134, 22));
    comboBoxArrow2 = picker<EdgeMarkComboBox>(groupBoxArrow, "comboBoxArrow2", QString(), 0, scaled(216, 18, 134, 22));
    comboBoxArrow2->SetReverse(true);
    // Both marks start from the default of a fresh MeasureStyleSetting, so the dialog repeats no
    // mark name of its own.
    for (EdgeMarkComboBox* box : { comboBoxArrow1, comboBoxArrow2 })
        box->SetSelectedEdgeMarkName(MeasureStyleSetting().ArrowType1);
    // The first mark, chosen by the user, is the second's too.
    connect(comboBoxArrow1, &ValueBox::SelectedIndexChanged, this, [this] {
        // SetMeasureStyle brings a mark for each box and raises skipEvent while it loads them, so
        // the copying rests then. Afterwards a change of the second box alone leaves the first as
        // it is, which is how two different marks are chosen.
        if (!skipEvent)
            comboBoxArrow2->SetSelectedEdgeMarkName(comboBoxArrow1->SelectedEdgeMarkName());
    });
    textBoxArrowWidth
        = numberBox(groupBoxArrow, "textBoxArrowWidth", QStringLiteral("矢印の幅"), 56, scaled(6, 44, 116, 22));
    textBoxArrowLength
        = numberBox(groupBoxArrow, "textBoxArrowLength", QStringLiteral("矢印の長さ"), 68, scaled(122, 44, 116, 22));
    textBoxArrowDiameter
        = numberBox(groupBoxArrow, "textBoxArrowDiameter", QStringLiteral("丸の直径"), 56, scaled(238, 44, 116, 22));
    textBoxArrowWidth->SetValueDouble(1.6);
    textBoxArrowLength->SetValueDouble(3.0);
    textBoxArrowDiameter->SetValueDouble(0.8);

    buttonLoadStyleSet = dropDownButton(
        page, "buttonLoadStyleSet", QStringLiteral("スタイルセットの読み込み"), scaled(6, 256, 170, 22));
    connect(buttonLoadStyleSet, &FlatButton::ButtonClick, this, [this] { ShowStyleSets(); });
}

void TextFormatSettingDetailDialog::BuildMeasureWHPage()
{
    QWidget* page = Page(TabPageType::MeasureWH);
    checkBoxWordwrapWH
        = checkBox(page, "checkBoxWordwrapWH", QStringLiteral("折り返して表示する"), scaled(10, 10, 160, 18));
    helpIcon(page, "helpIconWordwrapWH", QStringLiteral("TextFormatSettingDetailDlg.WordwrapWH"), 172, 11);
    textBoxLineVacancyWH = numberBox(page, "textBoxLineVacancyWH", QStringLiteral("行間"), 50, scaled(10, 36, 160, 22));
    textBoxLineVacancyWH->SetValueDouble(0.0);
    labelBasePositionWH = caption(page, "labelBasePositionWH", QStringLiteral("基準位置"), scaled(10, 67, 60, 16));
    buttonTopWH = imageButton(page, "buttonTopWH", QStringLiteral("SteelAlignVTop"), scaled(76, 64, 24, 22));
    buttonCenterWH = imageButton(page, "buttonCenterWH", QStringLiteral("SteelAlignVCenter"), scaled(100, 64, 24, 22));
    buttonBottomWH = imageButton(page, "buttonBottomWH", QStringLiteral("SteelAlignVBottom"), scaled(124, 64, 24, 22));
    const QList<FlatButton*> base { buttonTopWH, buttonCenterWH, buttonBottomWH };
    for (FlatButton* button : base)
        connect(button, &FlatButton::ButtonClick, this, [base, button] { pressOne(base, button); });
    SetMeasureWHBasePosition(Alignment::Bottom);
    connect(checkBoxWordwrapWH, &QCheckBox::toggled, this, [this] { OnWordwrapChanged(); });
    // The box starts unchecked and toggled reports changes only, so the dependent fields are given
    // their disabled state by hand.
    OnWordwrapChanged();
}

void TextFormatSettingDetailDialog::BuildDecorationPage()
{
    QWidget* page = Page(TabPageType::Decoration);
    comboBoxDecoration = listBox(page, "comboBoxDecoration", QStringLiteral("装飾"), 70, scaled(10, 10, 220, 22),
        QStringLiteral("TextDecoration"), false);
    textBoxDecorationSize
        = numberBox(page, "textBoxDecorationSize", QStringLiteral("直径"), 70, scaled(10, 38, 160, 22));
    textBoxDecorationSize->SetValueDouble(0.0);
    checkBoxTentative = checkBox(page, "checkBoxTentative", QStringLiteral("仮表示"), scaled(10, 66, 100, 18));
    checkBoxFixPos = checkBox(page, "checkBoxFixPos", QStringLiteral("固定する"), scaled(120, 66, 100, 18));
    comboBoxColor = picker<ColorComboBox>(page, "comboBoxColor", QStringLiteral("色"), 70, scaled(10, 90, 220, 22));
    comboBoxColor->SetByPaper(true);
    comboBoxWidth = picker<WidthComboBox>(page, "comboBoxWidth", QStringLiteral("太さ"), 70, scaled(10, 118, 220, 22));
    comboBoxPattern
        = picker<PatternComboBox>(page, "comboBoxPattern", QStringLiteral("線種"), 70, scaled(10, 146, 220, 22));
    comboBoxViewType = listBox(page, "comboBoxViewType", QStringLiteral("表示"), 70, scaled(10, 174, 220, 22),
        QStringLiteral("RouteInfomationTextViewType"), false);
    connect(comboBoxDecoration, &ValueBox::ValueChanged, this, [this] { OnDecorationTypeChanged(); });
    // Sets the diameter box's state to match the starting decoration, for which no change need
    // have been reported.
    OnDecorationTypeChanged();
}

void TextFormatSettingDetailDialog::BuildEtcPage()
{
    QWidget* page = Page(TabPageType::Etc);
    groupBoxScale = group(page, "groupBoxScale", QStringLiteral("基準縮尺"), scaled(6, 4, 364, 102));
    radioButtonPaper = named(
        new RadioButton(QStringLiteral("用紙サイズ"), groupBoxScale), "radioButtonPaper", scaled(10, 18, 100, 20));
    labelPaperNote = caption(groupBoxScale, "labelPaperNote", QString(), scaled(28, 38, 330, 16));
    radioButtonReal = named(
        new RadioButton(QStringLiteral("実寸サイズ"), groupBoxScale), "radioButtonReal", scaled(10, 56, 100, 20));
    labelParenthesis = caption(groupBoxScale, "labelParenthesis", QStringLiteral("("), scaled(112, 58, 8, 16));
    comboBoxScale = named(new ComboBox(groupBoxScale), "comboBoxScale", scaled(120, 55, 100, 22));
    comboBoxScale->SetValueType(ValueType::Double);
    comboBoxScale->SetFormatString(kScaleFormat);
    // Items and texts grow in step, one display text per row. A list value of 50 is stored as 50
    // and shown as 1/50, while the first row has no number to format and is shown as it stands.
    QStringList texts { ViewToDrawNowText };
    comboBoxScale->Items().Add(ViewToDrawNowText);
    for (const QString& value : Application::ValueLists().Item(QStringLiteral("ScaleDenominator")).GetValueArray()) {
        comboBoxScale->Items().Add(value);
        texts << Platform::FormatComposite(kScaleFormat, value);
    }
    // The rows read as scales; the first is the view's own.
    comboBoxScale->SetDispleyTexts(texts);
    comboBoxScale->SetValue(QString());
    // This box belongs to no Enter group, so the loop in BuildLayout does not reach it; the filter
    // is needed here for its FocusIn handling.
    comboBoxScale->Editor()->installEventFilter(this);
    connect(comboBoxScale, &ValueBox::ValueEditEnd, this, [this] { OnScaleBoxLeft(); });
    labelRealNote = caption(groupBoxScale, "labelRealNote", QString(), scaled(28, 80, 330, 16));
    // The two choices are exclusive by hand, so that neither may be chosen.
    for (QRadioButton* radio : { radioButtonPaper, radioButtonReal }) {
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool on) {
            // Unchecking the other button makes it send toggled as well, which comes back here
            // with on false and goes no further than OnScaleRadioChanged. When a button is merely
            // unchecked nothing is switched on in its place, and that is what lets
            // SetUndecidedStandardScale leave both off.
            if (on)
                (radio == radioButtonPaper ? radioButtonReal : radioButtonPaper)->setChecked(false);
            OnScaleRadioChanged();
        });
    }
    // Until the owner gives a scale, neither is chosen and the box is empty.
    comboBoxScale->setEnabled(false);

    checkBoxBillboard
        = checkBox(page, "checkBoxBillboard", QStringLiteral("常に画面方向に向く"), scaled(10, 114, 200, 18));
    checkBoxBackground
        = checkBox(page, "checkBoxBackground", QStringLiteral("背景を透明にする"), scaled(10, 136, 200, 18));
    helpIcon(page, "helpIconBillboard", QStringLiteral("TextCreatePanel3_1"), 212, 115);
    helpIcon(page, "helpIconBackground", QStringLiteral("TextCreatePanel3_3"), 212, 137);
    // Writes the two notes for the first time, from the starting size set on the size page.
    OnSizeTextChanged();
}

void TextFormatSettingDetailDialog::BuildSymbolPage()
{
    QWidget* page = Page(TabPageType::Symbol);
    groupBoxSymbol = group(page, "groupBoxSymbol", QStringLiteral("記号の方向"), scaled(6, 4, 364, 100));
    const char* captions[3] = { "縦", "横", "円弧" };
    // Rows stand 28 units apart, the pitch InitilizeTabPageArchi gives back for a hidden row. In
    // the first row the caption is centred at 21 + 8 = 29 and the box at 18 + 11 = 29; that method
    // finds the widgets of a row by these matching centres, so a shift of one must be made to the
    // other.
    for (int row = 0; row < 3; ++row) {
        const QByteArray name = "labelSymbol" + QByteArray::number(row + 1);
        labelSymbol[row]
            = caption(groupBoxSymbol, name.constData(), utf8(captions[row]), scaled(10, 21 + 28 * row, 50, 16));
        const QByteArray boxName = "comboBoxSymbol" + QByteArray::number(row + 1);
        auto* box = named(new FlatComboBox(groupBoxSymbol), boxName.constData(), scaled(64, 18 + 28 * row, 200, 22));
        box->SetItemArray({ QStringLiteral("画面の向きに合わせる"), QStringLiteral("通り芯と平行にする"),
            QStringLiteral("通り芯と垂直にする") });
        box->SetItemImageKeyArray({ QLatin1String(kSymbolImageKeys[row][0]), QLatin1String(kSymbolImageKeys[row][1]),
            QLatin1String(kSymbolImageKeys[row][2]) });
        box->SetShowImage(true);
        box->SetItemWidth(60);
        box->SetSelected(0);
        comboBoxSymbol[row] = box;
    }
}

void TextFormatSettingDetailDialog::KeepPages(const QList<TabPageType>& kept)
{
    // Tabs appear in the order of the list given, not in the enum's order. A type outside the
    // table or listed twice is skipped, which keeps the array access in range and each page in one
    // tab.
    QList<TabPageType> order;
    for (TabPageType type : kept) {
        const int i = static_cast<int>(type);
        if (i < 0 || i >= 6 || order.contains(type))
            continue;
        order << type;
        // A missing image gives the tab an empty icon, not an error.
        const QPixmap* icon = Application::SmallImages().Item(QLatin1String(kPageInfo[i].iconKey));
        tabControl->addTab(pages[i], icon ? QIcon(*icon) : QIcon(), utf8(kPageInfo[i].text));
    }
    // Must follow the loop, because it looks for the dimension page among the tabs just added.
    ShrinkWithoutMeasurePage();
}

QList<TextFormatSettingDetailDialog::TabPageType> TextFormatSettingDetailDialog::TabPages() const
{
    // Tabs are matched to pages by widget, since a tab's index depends on which pages were kept.
    // With the size and symbol pages kept, tab 1 is the symbol page.
    QList<TabPageType> kept;
    for (int t = 0; t < tabControl->count(); ++t)
        for (int i = 0; i < 6; ++i)
            if (tabControl->widget(t) == pages[i])
                kept << static_cast<TabPageType>(i);
    return kept;
}

// The dimension page is the tallest: without it the window starts lower.
// (Done as soon as the pages are known, so that an owner placing the
// dialog by its size places it at the size it shows.)
void TextFormatSettingDetailDialog::ShrinkWithoutMeasurePage()
{
    if (tabControl->indexOf(Page(TabPageType::Measure)) < 0)
        resize(width(), height() - DpiHelper::ToDevice(115));
}

// Resizes the window so that the page with the least room to spare just fits its contents with a
// margin of 3 units. It measures widgets as they stand, so the Initilize methods have to run
// before the dialog is first shown for their hidden rows to count.
void TextFormatSettingDetailDialog::FitToPages()
{
    QWidget* current = tabControl->currentWidget();
    if (!current || !current->parentWidget())
        return;
    // Every page is as high as the page stack.
    const int pageHeight = current->parentWidget()->height();
    std::optional<int> smallest;
    for (int t = 0; t < tabControl->count(); ++t) {
        int lowest = 0;
        // Direct children are enough, because a group box encloses its own. The test is isHidden
        // and not isVisible: children of a tab that is not in front are not visible, yet they
        // still need their room once that tab is chosen.
        for (QObject* child : tabControl->widget(t)->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isWindow() && !w->isHidden())
                lowest = std::max(lowest, w->y() + w->height());
        }
        const int spare = pageHeight - lowest - DpiHelper::ToDevice(3);
        // The smallest spare height wins, so no page is cut off. With spares of 60 and 25 the
        // window loses 25; a page that overflows by 10 has a spare of -10, and subtracting that
        // makes the window 10 higher.
        smallest = smallest ? std::min(*smallest, spare) : spare;
    }
    if (smallest && height() - *smallest > 0)
        resize(width(), height() - *smallest);
}

void TextFormatSettingDetailDialog::LayoutFrame()
{
    // The pages grow and shrink with the window; the buttons keep to its
    // lower right corner.
    const QSize design = DpiHelper::ToDevice(QSize(406, 363));
    // Differences from the design size, negative when the window is smaller. At a scale of one, a
    // window lowered by 115 gives dh = -115: the tab control becomes 317 - 115 = 202 high and the
    // buttons move up from 334 to 219.
    const int dw = width() - design.width();
    const int dh = height() - design.height();
    tabControl->setGeometry(scaled(12, 11, 384, 317).adjusted(0, 0, dw, dh));
    buttonOK->setGeometry(scaled(240, 334, 75, 23).translated(dw, dh));
    buttonCancel->setGeometry(scaled(321, 334, 75, 23).translated(dw, dh));
}

void TextFormatSettingDetailDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutFrame();
}

void TextFormatSettingDetailDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitted at the first show and not again, so a size given to the dialog later is kept when it
    // is shown once more. The fitting waits for the show because it relies on the height of the
    // page stack as laid out in the window.
    if (fitted)
        return;
    fitted = true;
    FitToPages();
}

// --- Page set-up ---

void TextFormatSettingDetailDialog::InitilizeTabPageText(
    bool paperSizeOnly, bool visibleVMargin, bool visibleHMargin, bool visibleLnVacancy)
{
    this->paperSizeOnly = paperSizeOnly;
    // The left and right margin slides into the freed place, so the row has no gap at its start.
    // These switches only take fields away: a later call with true does not bring a hidden box
    // back.
    if (!visibleVMargin && !textBoxTopBottomMargin->isHidden()) {
        textBoxTopBottomMargin->hide();
        textBoxLeftRightMargin->move(textBoxTopBottomMargin->pos());
    }
    if (!visibleHMargin)
        textBoxLeftRightMargin->hide();
    // The caption belongs to both margin boxes and goes once neither is left. isHidden tells what
    // was hidden explicitly, so the answer is right before the dialog is on screen too.
    labelMargin->setVisible(!textBoxTopBottomMargin->isHidden() || !textBoxLeftRightMargin->isHidden());
    // The letter spacing box takes the place of the line spacing. It is itself never hidden here,
    // so the caption of this row can stay.
    if (!visibleLnVacancy && !textBoxLineSpace->isHidden()) {
        textBoxLineSpace->hide();
        textBoxSpace->move(textBoxLineSpace->pos());
    }
}

void TextFormatSettingDetailDialog::InitilizeTabPageMeasure(
    bool visibleBasePoint, bool visibleNoZero, bool visibleComma)
{
    // Adds up the height given back by the hidden rows; the group box and what lies under it are
    // then adjusted once by the total. The isHidden tests below keep a repeated call from closing
    // the same row twice.
    int closed = 0;
    if (!visibleNoZero && !checkBoxNoZero->isHidden()) {
        // Distances are read from the present positions, so the steps build on each other. In
        // design units, hiding this box moves the rest up by 62 - 44 = 18, which brings the comma
        // box to 44 and the base buttons to 66. Hiding the comma box as well then closes another
        // 66 - 44 = 22.
        const int distance = checkBoxComma->y() - checkBoxNoZero->y();
        checkBoxNoZero->hide();
        moveUpBelow(checkBoxNoZero, distance);
        closed += distance;
    }
    if (!visibleComma && !checkBoxComma->isHidden()) {
        const int distance = buttonBaseTop->y() - checkBoxComma->y();
        checkBoxComma->hide();
        moveUpBelow(checkBoxComma, distance);
        closed += distance;
    }
    if (!visibleBasePoint && !buttonBaseTop->isHidden()) {
        for (QWidget* w : { static_cast<QWidget*>(labelBasePosition), static_cast<QWidget*>(buttonBaseTop),
                 static_cast<QWidget*>(buttonBaseCenter), static_cast<QWidget*>(buttonBaseBottom) })
            w->hide();
        // The base position is the last row, so nothing moves up inside the group and its own
        // height is what is saved.
        closed += buttonBaseTop->height();
    }
    if (closed == 0)
        return;
    // The group closes round what is left, and what follows it moves up.
    const int groupBottom = groupBoxMeasureValue->y() + groupBoxMeasureValue->height();
    // With both check boxes gone, closed is 18 + 22 = 40 and the group shrinks from 114 to 74. The
    // groups and the button below it move up by the same 40; they are recognised by the bottom
    // edge taken before this resize.
    groupBoxMeasureValue->resize(groupBoxMeasureValue->width(), groupBoxMeasureValue->height() - closed);
    for (QObject* child : Page(TabPageType::Measure)->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w != groupBoxMeasureValue && w->y() >= groupBottom)
            w->move(w->x(), w->y() - closed);
    }
}

void TextFormatSettingDetailDialog::InitilizeTabPageMeasureWH(bool wordwrap, double lineSpacing, Alignment basePosition)
{
    SetMeasureWHWordwrap(wordwrap);
    SetMeasureWHLineVacancy(lineSpacing);
    SetMeasureWHBasePosition(basePosition);
}

void TextFormatSettingDetailDialog::InitilizeTabPageDecoration(const Tools::Colors* colors, std::int16_t layerColorNo,
    const Tools::Widths* widths, std::int16_t layerWidthNo, const Tools::PatternsEx* patterns,
    std::int16_t layerPatternNo)
{
    // Each picker is given its table before the layer number that goes with it. The dialog keeps
    // no pointer to the tables among its own steps here; it passes them straight on.
    comboBoxColor->SetColors(colors);
    comboBoxColor->SetLayerColorNo(layerColorNo);
    comboBoxWidth->SetWidths(widths);
    comboBoxWidth->SetLayerWidthNo(layerWidthNo);
    comboBoxPattern->SetPatterns(patterns);
    comboBoxPattern->SetLayerPatternNo(layerPatternNo);
}

void TextFormatSettingDetailDialog::InitilizeTabPageEtc(
    bool visibleStandardScale, bool visibleBillboard, bool visibleBackground)
{
    // Besides deciding the layout below, this flag is what AskLargeText looks at: without a scale
    // to offer, the question about large text is not asked.
    enabledStandardScale = visibleStandardScale;
    // The billboard and background rows, each with what stands beside it.
    auto row = [](QCheckBox* box) {
        // A neighbour belongs to the row when its top is within half the box's height. The help
        // icon at 115 is 1 away from the billboard box at 114 and so belongs to it, while the next
        // row at 136 is 22 away, well past the limit of 9.
        QList<QWidget*> widgets { box };
        for (QObject* child : box->parentWidget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && w != box && !w->isWindow() && std::abs(w->y() - box->y()) <= box->height() / 2)
                widgets << w;
        }
        return widgets;
    };
    auto moveRow = [&row](QCheckBox* box, int dy) {
        // The row is gathered once, before anything moves; looking for neighbours again after the
        // box has moved would miss them.
        for (QWidget* w : row(box))
            w->move(w->x(), w->y() - dy);
    };
    if (!visibleStandardScale && !groupBoxScale->isHidden()) {
        // Both rows rise to where the group stood: 114 - 4 = 110 units, which puts billboard at 4
        // and background at 26.
        const int distance = checkBoxBillboard->y() - groupBoxScale->y();
        groupBoxScale->hide();
        moveRow(checkBoxBillboard, distance);
        moveRow(checkBoxBackground, distance);
    }
    if (!visibleBillboard && !checkBoxBillboard->isHidden()) {
        // Measured after the move above, so it holds whether or not the scale group is there. It
        // is 22 units either way, since both rows moved by the same amount.
        const int distance = checkBoxBackground->y() - checkBoxBillboard->y();
        for (QWidget* w : row(checkBoxBillboard))
            w->hide();
        moveRow(checkBoxBackground, distance);
    }
    if (!visibleBackground)
        for (QWidget* w : row(checkBoxBackground))
            w->hide();
}

void TextFormatSettingDetailDialog::InitilizeTabPageArchi(
    bool visibleX, bool visibleY, bool visibleArc, bool ArchiXYText)
{
    // A row is its caption and what stands beside it.
    auto row = [this](int r) {
        // Centres are compared, not tops, because a caption is 16 high and a box 22. The tolerance
        // is half a caption, 8 units, against a pitch of 28, so neighbouring rows cannot be mixed
        // up. The caption matches itself and is therefore part of its own row.
        QList<QWidget*> widgets;
        const QLabel* label = labelSymbol[r];
        for (QObject* child : groupBoxSymbol->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isWindow()
                && std::abs(w->y() + w->height() / 2 - (label->y() + label->height() / 2)) <= label->height() / 2)
                widgets << w;
        }
        return widgets;
    };
    // The rows' pitch: what a hidden row gives back.
    const int distance = DpiHelper::ToDevice(28);
    const bool visible[3] = { visibleX, visibleY, visibleArc };
    // The three rows are collected before any of them moves. Once a hidden row has been closed,
    // the one below stands at the same height, and a search by position could no longer tell them
    // apart.
    QList<QWidget*> rows[3] = { row(0), row(1), row(2) };
    for (int r = 0; r < 3; ++r) {
        if (visible[r])
            continue;
        for (QWidget* w : rows[r])
            w->hide();
        // Each hidden row lifts those below it by one pitch, so the shifts add up: with the first
        // two hidden, the third rises by 56 and the group shrinks from 100 to 44.
        for (int below = r + 1; below < 3; ++below)
            for (QWidget* w : rows[below])
                w->move(w->x(), w->y() - distance);
        groupBoxSymbol->resize(groupBoxSymbol->width(), groupBoxSymbol->height() - distance);
    }
    if (ArchiXYText) {
        labelSymbol[0]->setText(QStringLiteral("X direction"));
        labelSymbol[1]->setText(QStringLiteral("Y direction"));
    }
    labelSymbol[2]->setVisible(visibleX && visibleY && visibleArc);
    if (visibleArc && !visibleX && !visibleY) {
        // The arc's row alone needs no caption column.
        const int captionWidth = rows[2].isEmpty() ? 0 : DpiHelper::ToDevice(50);
        // The box moves left by the 50 units of the caption column, from 64 to 14, and the group
        // narrows by as much, so the space on its right stays the same.
        groupBoxSymbol->resize(groupBoxSymbol->width() - captionWidth, groupBoxSymbol->height());
        for (QWidget* w : rows[2])
            if (w != labelSymbol[2])
                w->move(w->x() - captionWidth, w->y());
    }
}

void TextFormatSettingDetailDialog::SetPaperMode()
{
    // Fixes the choice at paper size: the disabled group keeps the user from changing it, and
    // StandardScale then answers 0.
    groupBoxScale->setEnabled(false);
    SetStandardScale(0.0);
}

void TextFormatSettingDetailDialog::VisibleParagraph(bool visible)
{
    groupBoxParagraph->setVisible(visible);
}

// --- Values ---

int TextFormatSettingDetailDialog::TabPageIndex() const
{
    // Counts the tabs that were kept, so the same number can mean different pages in two dialogs;
    // TabPages tells which page stands where.
    return tabControl->currentIndex();
}

void TextFormatSettingDetailDialog::SetTabPageIndex(int value)
{
    tabControl->setCurrentIndex(value);
}

TextFormatSetting TextFormatSettingDetailDialog::TextFormat() const
{
    TextFormatSetting format;
    // Name and Scaling have no field on the page and come from the format last loaded. Since
    // Scaling is copied, it cannot by itself make the result differ from the reference.
    format.FormatName = referenceFormat.FormatName;
    format.Scaling = referenceFormat.Scaling;
    format.FamilyName = comboBoxFont->FamilyName();
    format.Bold = buttonBold->Checked();
    format.Italic = buttonItalic->Checked();
    format.Space = textBoxSpace->ValueDouble();
    format.LineSpace = textBoxLineSpace->ValueDouble();
    format.TextSize = comboBoxSize->ValueDouble();
    // Per cent back to a factor: 80 in the box gives 0.8, the reverse of the step in
    // SetTextFormat.
    format.Magnification = comboBoxRatio->ValueDouble() * 0.01;
    format.LeftRightMargin = textBoxLeftRightMargin->ValueDouble();
    format.TopBottomMargin = textBoxTopBottomMargin->ValueDouble();
    // The name survives only while the fields still equal the loaded format. Changing a loaded
    // size of 3 to 3.5 gives a custom format without a name; typing 3 again brings the name back,
    // because the reference is left untouched by editing.
    if (format.EqualsData(referenceFormat)) {
        format.Custom = false;
    } else {
        format.Custom = true;
        format.FormatName.clear();
    }
    return format;
}

void TextFormatSettingDetailDialog::SetTextFormat(const std::optional<TextFormatSetting>& value)
{
    if (!value)
        return;
    // The reference is what was loaded, so that reading back tells whether
    // the fields still hold the named format.
    referenceFormat = *value;
    // Whatever the loaded record says, formats read back after this carry Scaling true.
    referenceFormat.Scaling = true;
    // The previous state is kept and put back at the end instead of simply clearing the flag, so a
    // load made while another has the flag up does not end the quiet early. Setting the size still
    // refreshes the notes on the scale page, but raises no question.
    const bool skipped = std::exchange(skipEvent, true);
    comboBoxFont->SetFamilyName(value->FamilyName);
    buttonBold->SetChecked(value->Bold);
    buttonItalic->SetChecked(value->Italic);
    textBoxSpace->SetValueDouble(value->Space);
    textBoxLineSpace->SetValueDouble(value->LineSpace);
    comboBoxSize->SetValueDouble(value->TextSize);
    comboBoxRatio->SetValueDouble(value->Magnification * 100.0);
    textBoxLeftRightMargin->SetValueDouble(value->LeftRightMargin);
    textBoxTopBottomMargin->SetValueDouble(value->TopBottomMargin);
    skipEvent = skipped;
}

bool TextFormatSettingDetailDialog::UndecidedTextSize() const
{
    // Undecided has no flag of its own: it is the empty size box, and so it ends as soon as a size
    // is typed or a format loaded. Ask this before relying on the TextSize of TextFormat().
    return comboBoxSize->Value().isEmpty();
}

void TextFormatSettingDetailDialog::SetUndecidedTextSize(bool value)
{
    // False does nothing, as there is no size here to put back; SetTextFormat supplies one.
    if (!value)
        return;
    const bool skipped = std::exchange(skipEvent, true);
    comboBoxSize->SetValue(QString());
    skipEvent = skipped;
}

MeasureStyleSetting TextFormatSettingDetailDialog::MeasureStyle() const
{
    MeasureStyleSetting style;
    style.StyleName = referenceStyle.StyleName;
    style.FormatName = referenceStyle.FormatName;
    style.Gap = textBoxGap->ValueDouble();
    style.Offset = textBoxOffset->ValueDouble();
    style.ArrowType1 = comboBoxArrow1->SelectedEdgeMarkName();
    style.ArrowType2 = comboBoxArrow2->SelectedEdgeMarkName();
    style.ArrowWidth = textBoxArrowWidth->ValueDouble();
    style.ArrowLength = textBoxArrowLength->ValueDouble();
    style.ArrowDiameter = textBoxArrowDiameter->ValueDouble();
    // The row number is the digit count itself, so the order of the host's list matters, not its
    // wording.
    style.DigitNumber = comboBoxDigitNumber->SelectedIndex();
    // The check box says that zero decimals are hidden, the record that they are shown, hence the
    // negation here and in SetMeasureStyle.
    style.ShowZero = !checkBoxNoZero->isChecked();
    style.ShowComma = checkBoxComma->isChecked();
    style.BasePosition = MeasureBasePosition();
    // The same rule as for the text format: the style name is kept while the fields equal the
    // loaded style and cleared as soon as one differs. FormatName is carried over in either case.
    if (style.EqualsData(referenceStyle)) {
        style.Custom = false;
    } else {
        style.Custom = true;
        style.StyleName.clear();
    }
    return style;
}

void TextFormatSettingDetailDialog::SetMeasureStyle(const std::optional<MeasureStyleSetting>& value)
{
    if (!value)
        return;
    // Later comparisons go against this copy, so a change to the owner's record does not affect
    // them.
    referenceStyle = *value;
    const bool skipped = std::exchange(skipEvent, true);
    textBoxGap->SetValueDouble(value->Gap);
    textBoxOffset->SetValueDouble(value->Offset);
    comboBoxArrow1->SetSelectedEdgeMarkName(value->ArrowType1);
    comboBoxArrow2->SetSelectedEdgeMarkName(value->ArrowType2);
    textBoxArrowWidth->SetValueDouble(value->ArrowWidth);
    textBoxArrowLength->SetValueDouble(value->ArrowLength);
    textBoxArrowDiameter->SetValueDouble(value->ArrowDiameter);
    comboBoxDigitNumber->SetSelectedIndex(value->DigitNumber);
    checkBoxNoZero->setChecked(!value->ShowZero);
    checkBoxComma->setChecked(value->ShowComma);
    SetMeasureBasePosition(value->BasePosition);
    skipEvent = skipped;
}

Alignment TextFormatSettingDetailDialog::MeasureBasePosition() const
{
    // Bottom is the answer when neither of the other two is pressed, matching
    // SetMeasureBasePosition, which presses Bottom for any value other than Top and Center.
    if (buttonBaseTop->Checked())
        return Alignment::Top;
    return buttonBaseCenter->Checked() ? Alignment::Center : Alignment::Bottom;
}

void TextFormatSettingDetailDialog::SetMeasureBasePosition(Alignment value)
{
    FlatButton* pressed = value == Alignment::Top ? buttonBaseTop
        : value == Alignment::Center              ? buttonBaseCenter
                                                  : buttonBaseBottom;
    pressOne({ buttonBaseTop, buttonBaseCenter, buttonBaseBottom }, pressed);
}

bool TextFormatSettingDetailDialog::MeasureWHWordwrap() const
{
    return checkBoxWordwrapWH->isChecked();
}

void TextFormatSettingDetailDialog::SetMeasureWHWordwrap(bool value)
{
    checkBoxWordwrapWH->setChecked(value);
}

double TextFormatSettingDetailDialog::MeasureWHLineVacancy() const
{
    return textBoxLineVacancyWH->ValueDouble();
}

void TextFormatSettingDetailDialog::SetMeasureWHLineVacancy(double value)
{
    textBoxLineVacancyWH->SetValueDouble(value);
}

Alignment TextFormatSettingDetailDialog::MeasureWHBasePosition() const
{
    if (buttonTopWH->Checked())
        return Alignment::Top;
    // Here the fallback is Center, unlike the dimension page, where it is Bottom;
    // SetMeasureWHBasePosition falls back the same way. The two pairs are not interchangeable.
    return buttonBottomWH->Checked() ? Alignment::Bottom : Alignment::Center;
}

void TextFormatSettingDetailDialog::SetMeasureWHBasePosition(Alignment value)
{
    FlatButton* pressed = value == Alignment::Bottom ? buttonBottomWH
        : value == Alignment::Top                    ? buttonTopWH
                                                     : buttonCenterWH;
    pressOne({ buttonTopWH, buttonCenterWH, buttonBottomWH }, pressed);
}

TextDecorationSetting TextFormatSettingDetailDialog::TextDecoration() const
{
    TextDecorationSetting decoration;
    // Both list boxes on this page hold whole items, so Value() gives the stored value and not the
    // name on show.
    decoration.DecorationType = comboBoxDecoration->Value();
    decoration.DecorationSize = textBoxDecorationSize->ValueDouble();
    decoration.IsTentative = checkBoxTentative->isChecked();
    decoration.IsFixPos = checkBoxFixPos->isChecked();
    decoration.Color = comboBoxColor->ColorNo();
    decoration.Width = comboBoxWidth->WidthNo();
    decoration.PenPattern = comboBoxPattern->PatternNo();
    decoration.ViewType = comboBoxViewType->Value();
    return decoration;
}

void TextFormatSettingDetailDialog::SetTextDecoration(const std::optional<TextDecorationSetting>& value)
{
    if (!value)
        return;
    const QString list = QStringLiteral("TextDecoration");
    // The box was filled from this list in the same order, so a position in the list is also a row
    // of the box. If the host lacks the list, the box is empty and its selection is left alone.
    if (Application::ValueLists().Contains(list))
        comboBoxDecoration->SetSelectedIndex(Application::ValueLists().Item(list).IndexOfValue(value->DecorationType));
    textBoxDecorationSize->SetValueDouble(value->DecorationSize);
    checkBoxTentative->setChecked(value->IsTentative);
    checkBoxFixPos->setChecked(value->IsFixPos);
    comboBoxColor->SetColorNo(value->Color);
    comboBoxWidth->SetWidthNo(value->Width);
    comboBoxPattern->SetPatternNo(value->PenPattern);
    comboBoxViewType->SetSelectedIndex(comboBoxViewType->IndexOfValue(value->ViewType));
}

void TextFormatSettingDetailDialog::SetEnabledStandardScale(bool value)
{
    enabledStandardScale = value;
    // Switching the group off also falls back to paper size, so a scale set earlier does not
    // linger behind a disabled control.
    groupBoxScale->setEnabled(value);
    if (!value)
        SetStandardScale(0.0);
}

double TextFormatSettingDetailDialog::StandardScale() const
{
    // Must be asked first: while paper size is chosen the scale box usually holds the view's text,
    // which the next test would report as -1.
    if (radioButtonPaper->isChecked())
        return 0.0;
    if (comboBoxScale->Value() == ViewToDrawNowText)
        return -1.0;
    const double scale = comboBoxScale->ValueDouble();
    // A denominator that is zero, negative or not a number counts as paper size, so the result is
    // 0, -1 or a positive scale. Neither radio button being chosen is not reported here;
    // UndecidedStandardScale tells that.
    return scale > 0.0 ? scale : 0.0;
}

void TextFormatSettingDetailDialog::SetStandardScale(double value)
{
    // Three cases: 0 or not a number chooses paper size, any negative value the view to be drawn,
    // a positive one its scale. A value of 50 chooses real size with 1/50 in the box and reads
    // back as 50, whereas -3 reads back as -1.
    if (value == 0.0 || std::isnan(value)) {
        radioButtonPaper->setChecked(true);
        radioButtonReal->setChecked(false);
        comboBoxScale->SetValue(ViewToDrawNowText);
    } else if (value < 0.0) {
        radioButtonReal->setChecked(true);
        comboBoxScale->SetValue(ViewToDrawNowText);
    } else {
        // Checking the button first enables the box and, if it was empty, fills it with the view's
        // text through OnScaleRadioChanged; the number set next replaces that.
        radioButtonReal->setChecked(true);
        comboBoxScale->SetValueDouble(value);
    }
}

bool TextFormatSettingDetailDialog::UndecidedStandardScale() const
{
    return !radioButtonPaper->isChecked() && !radioButtonReal->isChecked();
}

void TextFormatSettingDetailDialog::SetUndecidedStandardScale(bool value)
{
    // Only true acts. The undecided state is left by choosing a radio button or calling
    // SetStandardScale. With both buttons off, OnScaleRadioChanged disables the box and does not
    // refill it.
    if (!value)
        return;
    radioButtonPaper->setChecked(false);
    radioButtonReal->setChecked(false);
    comboBoxScale->SetSelectedIndex(-1);
}

bool TextFormatSettingDetailDialog::Billboard() const
{
    return checkBoxBillboard->isChecked();
}

void TextFormatSettingDetailDialog::SetBillboard(bool value)
{
    checkBoxBillboard->setChecked(value);
}

bool TextFormatSettingDetailDialog::Background() const
{
    // The box asks for a transparent background while the property means an opaque one, so the two
    // are opposites.
    return !checkBoxBackground->isChecked();
}

void TextFormatSettingDetailDialog::SetBackground(bool value)
{
    // Both ways: an opaque background unchecks the transparency box again.
    checkBoxBackground->setChecked(!value);
}

QString TextFormatSettingDetailDialog::SymbolName(int row) const
{
    const int selected = comboBoxSymbol[row]->Selected();
    // No selection gives an empty name. The row must be 0, 1 or 2, the rows of the symbol page; it
    // is not checked.
    return selected >= 0 && selected < 3 ? QLatin1String(kSymbolNames[selected]) : QString();
}

void TextFormatSettingDetailDialog::SetSymbolName(int row, const QString& value)
{
    // A name outside the three leaves the present selection as it is.
    for (int i = 0; i < 3; ++i)
        if (value == QLatin1String(kSymbolNames[i]))
            comboBoxSymbol[row]->SetSelected(i);
}

// Puts the numeric boxes into three chains for the Enter key: paragraph spacing and margins,
// leader line, arrow sizes. The order of adding is the order in which the focus moves, and it does
// not pass from one chain to another. The boxes must exist already, which is why BuildLayout calls
// this at its end.
void TextFormatSettingDetailDialog::MoveFocusByEnterKey(Orvane::Forms::MoveFocusByEnterKeyGroupList& list)
{
    for (ValueBox* box : { textBoxLineSpace, textBoxSpace, textBoxTopBottomMargin, textBoxLeftRightMargin })
        list.Add(box, 0);
    for (ValueBox* box : { textBoxGap, textBoxOffset })
        list.Add(box, 1);
    for (ValueBox* box : { textBoxArrowWidth, textBoxArrowLength, textBoxArrowDiameter })
        list.Add(box, 2);
}

// --- Reactions ---

void TextFormatSettingDetailDialog::OnSizeTextChanged()
{
    // An undecided size shows as a blank in the notes. They are rewritten before the test below,
    // so they follow a loaded format as well as a typed size.
    const QString size = UndecidedTextSize() ? QStringLiteral(" ") : numberText(TextFormat().TextSize);
    labelPaperNote->setText(QStringLiteral("( Display on any scale with size of %1mm )").arg(size));
    labelRealNote->setText(QStringLiteral("( Display with size of %1 mm in ").arg(size));
    if (skipEvent || UndecidedTextSize() || questionPending)
        return;
    // Asked after the event that changed the size: the change may come with
    // the focus moving on, which a modal question must not break into.
    questionPending = true;
    Platform::BeginInvoke(this, [this] {
        // Cleared before asking, so a change made later can raise a question of its own. The size
        // is read now and not when the change came: several changes in a row lead to one question,
        // about the last value, and a box emptied meanwhile to none.
        questionPending = false;
        if (!UndecidedTextSize())
            AskLargeText(comboBoxSize->ValueDouble());
    });
}

void TextFormatSettingDetailDialog::AskLargeText(double textSize)
{
    // Asks from a size of 50 upwards; the negated comparison also turns away a value that is not a
    // number. There is nothing to ask when no scale is offered, when the scale is 1/1 already, or
    // when the stored setting stops the question.
    if (!enabledStandardScale || !(textSize >= 50.0) || StandardScale() == 1.0
        || Application::Parameters().GetBoolean(kIgnoreScalingReal, false))
        return;
    // The owner may close this dialog while the question is up: nothing of
    // it is touched then.
    const QPointer<TextFormatSettingDetailDialog> self(this);
    const QPointer<TextFormatSettingInformationDialog> question = new TextFormatSettingInformationDialog(this);
    const int result = Application::ModalDialog::Show(question, this);
    // The question is a child of this dialog and goes with it, so both pointers are tested before
    // either is used again.
    if (!self || !question)
        return;
    // Accepting turns the text into real size at 1/1; any other answer leaves the scale unchanged.
    if (result == QDialog::Accepted)
        SetStandardScale(1.0);
    // Stored for either answer, and read before the question is deleted on the next line. Once
    // true is stored, the test at the top ends this method for later sizes too.
    Application::Parameters().SetBoolean(kIgnoreScalingReal, question->IsNext());
    delete question.data();
}

void TextFormatSettingDetailDialog::OnScaleRadioChanged()
{
    // A scale can be entered only under real size. An empty box gets the view's text as soon as
    // either button is chosen, so choosing real size without typing a number means the view to be
    // drawn, -1.
    comboBoxScale->setEnabled(radioButtonReal->isChecked());
    if (comboBoxScale->Value().isEmpty() && (radioButtonPaper->isChecked() || radioButtonReal->isChecked()))
        comboBoxScale->SetValue(ViewToDrawNowText);
}

bool TextFormatSettingDetailDialog::eventFilter(QObject* watched, QEvent* event)
{
    // OnScaleBoxLeft may have removed the format while the view's text was showing; it is put back
    // on entering the box, so that a number typed now reads as a scale.
    if (watched == comboBoxScale->Editor() && event->type() == QEvent::FocusIn)
        comboBoxScale->SetFormatString(kScaleFormat);
    // Returning true uses the key up. Keys that MoveFocusByEnter does not want go on to their
    // normal handling.
    if (event->type() == QEvent::KeyPress && MoveFocusByEnter(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool TextFormatSettingDetailDialog::MoveFocusByEnter(QObject* watched, const QKeyEvent& key)
{
    // Enter on the number pad carries the keypad modifier and is accepted; Enter with Shift, Ctrl
    // or Alt is left to others.
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* editor = qobject_cast<QWidget*>(watched);
    // Relies on the editor being a direct child of its ValueBox; with a widget in between, the box
    // would not be found and Enter would lose its effect here.
    auto* box = editor ? qobject_cast<ValueBox*>(editor->parentWidget()) : nullptr;
    int group = -1;
    if (!box)
        return false;
    // Two kinds of null are told apart by group: still -1 means the box is in no chain, as with
    // the scale box, and Enter is passed on; otherwise the box was the last of its chain.
    QWidget* next = enterKeyList.GetNext(box, group);
    if (!next && group < 0)
        return false; // not a box of the groups
    // At the end of a chain the keyboard goes to OK; Enter there accepts.
    if (!next)
        next = enterKeyList.GetEndFocusControl();
    if (next)
        next->setFocus(Qt::TabFocusReason);
    return true;
}

void TextFormatSettingDetailDialog::OnScaleBoxLeft()
{
    // The view's text is no number, so the 1/ format is dropped while it shows.
    if (comboBoxScale->Value() == ViewToDrawNowText) {
        comboBoxScale->SetFormatString(QString());
        return;
    }
    comboBoxScale->SetFormatString(kScaleFormat);
    // An entry that is not a positive number, 0 for instance, falls back to paper size, which also
    // moves the radio buttons and puts the view's text in the box.
    if (!(comboBoxScale->ValueDouble() > 0.0))
        SetStandardScale(0.0);
}

void TextFormatSettingDetailDialog::OnWordwrapChanged()
{
    const bool on = checkBoxWordwrapWH->isChecked();
    for (QWidget* w : { static_cast<QWidget*>(textBoxLineVacancyWH), static_cast<QWidget*>(labelBasePositionWH),
             static_cast<QWidget*>(buttonTopWH), static_cast<QWidget*>(buttonCenterWH),
             static_cast<QWidget*>(buttonBottomWH) })
        w->setEnabled(on);
}

void TextFormatSettingDetailDialog::OnDecorationTypeChanged()
{
    // The diameter matters to one decoration only. The comparison uses the stored value, so it
    // does not depend on the names the host shows.
    textBoxDecorationSize->setEnabled(comboBoxDecoration->Value() == QLatin1String("SizedCircle"));
}

void TextFormatSettingDetailDialog::ShowSizeSets()
{
    // Size sets and style sets share one menu, so it is emptied and refilled at each opening and
    // shows the list as it is at that moment. Without a list it stays empty.
    contextMenuStripLoad->clear();
    if (textFormats) {
        for (int i = 0; i < textFormats->Count(); ++i) {
            const TextFormatSetting& format = textFormats->Item(i);
            // Formats without Scaling are left out when the owner wants paper sizes only. The
            // index handed to LoadSizeSet is therefore the place in the full list, not the row in
            // the menu: if format 1 is skipped, the second row loads format 2.
            if (!format.Scaling && paperSizeOnly)
                continue;
            auto* item = new ToolStripMenuItem(format.FormatName, contextMenuStripLoad);
            connect(item, &ToolStripMenuItem::Click, this, [this, i] { LoadSizeSet(i); });
            contextMenuStripLoad->addAction(item);
        }
    }
    contextMenuStripLoad->SetOpener(buttonLoadSizeSet);
    Application::ContextMenu::Show(contextMenuStripLoad, buttonLoadSizeSet, QPoint(0, buttonLoadSizeSet->height()));
}

void TextFormatSettingDetailDialog::LoadSizeSet(int index)
{
    // The index was fixed when the menu was filled, and the list may have become shorter or been
    // taken away since, so it is tested again.
    if (!textFormats || index < 0 || index >= textFormats->Count())
        return;
    // The list may change while the question is up: work on a copy.
    const TextFormatSetting format = textFormats->Item(index);
    const QPointer<TextFormatSettingDetailDialog> self(this);
    if (!paperSizeOnly && groupBoxScale->isVisible())
        AskLargeText(format.TextSize);
    // The dialog may have been closed and deleted during a question, so it is touched only if it
    // still exists. SetTextFormat loads with skipEvent up, so the new size does not raise a
    // further question.
    if (self)
        SetTextFormat(format);
}

void TextFormatSettingDetailDialog::ShowStyleSets()
{
    contextMenuStripLoad->clear();
    if (measureStyles) {
        for (int i = 0; i < measureStyles->Count(); ++i) {
            auto* item = new ToolStripMenuItem(measureStyles->Item(i).StyleName, contextMenuStripLoad);
            // The list is looked at again when the row is clicked, not when the menu is built, so
            // a list that has shrunk or gone makes the click do nothing.
            connect(item, &ToolStripMenuItem::Click, this, [this, i] {
                if (measureStyles && i < measureStyles->Count())
                    SetMeasureStyle(measureStyles->Item(i));
            });
            contextMenuStripLoad->addAction(item);
        }
    }
    // The menu is shared, so it has to be told each time which button it opens from.
    contextMenuStripLoad->SetOpener(buttonLoadStyleSet);
    Application::ContextMenu::Show(contextMenuStripLoad, buttonLoadStyleSet, QPoint(0, buttonLoadStyleSet->height()));
}

} // namespace Orvane::Forms::Controls
