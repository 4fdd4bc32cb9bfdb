#pragma once

#include "Forms/Controls/valuebox/ValueBoxItemWithCategory.h"
#include "Forms/Controls/valuebox/ValueBoxItems.h"
#include "Forms/Controls/valuebox/ValueMaxLength.h"
#include "host/Interfaces.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/Enums.h"
#include "platform/MeasureItemEventArgs.h"

#include <QChar>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QLineEdit;
class QMenu;
class QTimer;

namespace Orvane::Forms::Controls {

// The kind of value a value box holds; the value itself is always a text.
enum class ValueType : std::int16_t { Text = 0, Double = 1, Integer = 2 };

// The frame a value box paints.
//  TextBox      a text box frame, edited by typing
//  ComboBox     a text box frame with a drop-down button, edited by typing
//  ListComboBox as ComboBox, never edited; the whole box is the button
//  UpDownBox    a text box frame with two stacked step buttons, edited by typing
enum class ValueBoxStyle : std::int16_t { TextBox = 0, ComboBox = 1, ListComboBox = 2, UpDownBox = 3 };

namespace ValueBoxPaintDetail {
struct Layers;
} // namespace ValueBoxPaintDetail

class ValueBoxTextBox;
class TextItemWidthBatch;
class ValueBoxLineValidator;

// The library's single-line value entry and the base of every picker.
//
// The value is a text (Value); integer and floating-point views are derived
// from it. Outside editing the box paints the value itself - the display text
// of the selected item, the formatted number, a colour swatch or an image -
// and typing happens in an embedded frameless editor that is shown only while
// the box has the focus (never in ListComboBox style).
//
// Event order: setting Value raises ValueChanged before SelectedIndexChanged,
// so a ValueChanged handler still reads the old SelectedIndex. Edit mode ends
// (the editor loses the focus) with: the up-down clamp, Value brought into
// line with the items, the deferred ValueChanged (with
// DisabledValueChangedEventsWhileEditing), then ValueEditEnd. With that
// deferral on, each up/down step made while editing still reports one
// ValueChanged.
//
// Focus: edit mode lasts while the editor has the focus; meanwhile the
// editor is the box's focus proxy. Clicks on the frame or the step buttons
// keep the focus there; another window taking the focus ends edit mode, and
// coming back to this window starts it again. Shift+Tab from the editor goes
// on past the box. The box's focus policy stays as the host set it.
//
// Qt's own setters keep their meaning: setToolTip gives the tip shown while
// no overflow text is (ShowToolTipWhenOverflow); setAcceptDrops alone decides
// whether text may be dropped (the editor takes no drop itself).
//
// Handlers may delete the box (delete or deleteLater) from any event but the
// drawing and measuring ones (DrawItem, DrawTitle, MeasureItem), which run
// while the box paints or measures its rows.
//
// Painting: an unchanged frame, button part and face text are drawn from
// pictures kept on the box (dropped while it is hidden), which give the same
// pixels as painting them anew.
//
// Input rules:
// - A value set by code is kept whole, even when it is longer than MaxLength
//   or holds line breaks; MaxLength limits only what the user types or
//   pastes, and line breaks typed or pasted become spaces (one line).
// - Numeric boxes accept any text. The typed views return what
//   Orvane::Math::StringConvert yields for it (0 for a text that is not a
//   number, then clamped in UpDownBox style). Leaving edit mode in an
//   UpDownBox box rewrites a number in its standard form ("007" -> "7",
//   clamped to the limits) but keeps a text that is not a number as typed.
// - A box with a PasswordChar never paints its value or an item's text in
//   clear: its face shows one password character per character of the value,
//   and its list rows the same mask of each row's value.
//
// Subclasses change what is shown and what the drop-down opens by overriding
// the protected virtual operations.
class ValueBox : public QWidget, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "ValueChanged")

    // Window-system properties shown in the designer, by category.
    Q_CLASSINFO("objectName", "0.名前")
    Q_CLASSINFO("geometry", "1.配置")
    Q_CLASSINFO("pos", "1.配置")
    Q_CLASSINFO("size", "1.配置")
    Q_CLASSINFO("focusPolicy", "1.配置")
    Q_CLASSINFO("enabled", "2.スタイル")
    Q_CLASSINFO("visible", "2.スタイル")
    Q_CLASSINFO("acceptDrops", "9.その他")
    Q_CLASSINFO("minimumSize", "9.その他")
    Q_CLASSINFO("maximumSize", "9.その他")

    Q_PROPERTY(Orvane::Forms::Controls::ValueBoxStyle Style READ Style WRITE SetStyle)
    Q_CLASSINFO("Style", "2.スタイル")
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_CLASSINFO("ReadOnly", "2.スタイル")
    Q_PROPERTY(QChar PasswordChar READ PasswordChar WRITE SetPasswordChar)
    Q_CLASSINFO("PasswordChar", "2.スタイル")
    Q_PROPERTY(Orvane::Platform::HorizontalAlignment TextAlign READ TextAlign WRITE SetTextAlign)
    Q_CLASSINFO("TextAlign", "2.スタイル")
    Q_PROPERTY(bool BoxOnly READ BoxOnly WRITE SetBoxOnly)
    Q_CLASSINFO("BoxOnly", "2.スタイル")

    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_CLASSINFO("Title", "3.タイトル")
    Q_PROPERTY(int TitleWidth READ TitleWidth WRITE SetTitleWidth)
    Q_CLASSINFO("TitleWidth", "3.タイトル")
    Q_PROPERTY(bool TitleAlwaysEnabled READ TitleAlwaysEnabled WRITE SetTitleAlwaysEnabled)
    Q_CLASSINFO("TitleAlwaysEnabled", "3.タイトル")
    Q_PROPERTY(bool OwnerDrawTitle READ OwnerDrawTitle WRITE SetOwnerDrawTitle)
    Q_CLASSINFO("OwnerDrawTitle", "3.タイトル")

    Q_PROPERTY(QString Value READ Value WRITE SetValue NOTIFY ValueChanged)
    Q_CLASSINFO("Value", "4.値")
    Q_PROPERTY(Orvane::Forms::Controls::ValueType ValueType READ ValueType WRITE SetValueType)
    Q_CLASSINFO("ValueType", "4.値")
    Q_PROPERTY(QString FormatString READ FormatString WRITE SetFormatString)
    Q_CLASSINFO("FormatString", "4.値")
    Q_PROPERTY(QString EmptyValueDispleyText READ EmptyValueDispleyText WRITE SetEmptyValueDispleyText)
    Q_CLASSINFO("EmptyValueDispleyText", "4.値")
    Q_PROPERTY(bool EmptyValueDispleyGrayText READ EmptyValueDispleyGrayText WRITE SetEmptyValueDispleyGrayText)
    Q_CLASSINFO("EmptyValueDispleyGrayText", "4.値")
    Q_PROPERTY(int SelectedIndex READ SelectedIndex WRITE SetSelectedIndex NOTIFY SelectedIndexChanged)
    Q_CLASSINFO("SelectedIndex", "4.値")
    Q_PROPERTY(int UpDownPitch READ UpDownPitch WRITE SetUpDownPitch)
    Q_CLASSINFO("UpDownPitch", "4.値")
    Q_PROPERTY(int UpDownMinimum READ UpDownMinimum WRITE SetUpDownMinimum)
    Q_CLASSINFO("UpDownMinimum", "4.値")
    Q_PROPERTY(int UpDownMaximum READ UpDownMaximum WRITE SetUpDownMaximum)
    Q_CLASSINFO("UpDownMaximum", "4.値")
    Q_PROPERTY(bool DisabledValueChangedEventsWhileEditing READ DisabledValueChangedEventsWhileEditing WRITE
            SetDisabledValueChangedEventsWhileEditing)
    Q_CLASSINFO("DisabledValueChangedEventsWhileEditing", "4.値")
    Q_PROPERTY(bool ShowToolTipWhenOverflow READ ShowToolTipWhenOverflow WRITE SetShowToolTipWhenOverflow)
    Q_CLASSINFO("ShowToolTipWhenOverflow", "4.値")

    Q_PROPERTY(bool OwnerDropDown READ OwnerDropDown WRITE SetOwnerDropDown)
    Q_CLASSINFO("OwnerDropDown", "5.ドロップダウン")
    Q_PROPERTY(int DropDownMaximumHeight READ DropDownMaximumHeight WRITE SetDropDownMaximumHeight)
    Q_CLASSINFO("DropDownMaximumHeight", "5.ドロップダウン")
    Q_PROPERTY(int DropDownMinimumHeight READ DropDownMinimumHeight WRITE SetDropDownMinimumHeight)
    Q_CLASSINFO("DropDownMinimumHeight", "5.ドロップダウン")
    Q_PROPERTY(int DropDownWidth READ DropDownWidth WRITE SetDropDownWidth)
    Q_CLASSINFO("DropDownWidth", "5.ドロップダウン")

    Q_PROPERTY(QStringList DispleyTexts READ DispleyTexts WRITE SetDispleyTexts)
    Q_CLASSINFO("DispleyTexts", "6.アイテム")
    Q_PROPERTY(QStringList SuffixTexts READ SuffixTexts WRITE SetSuffixTexts)
    Q_CLASSINFO("SuffixTexts", "6.アイテム")
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_CLASSINFO("ItemHeight", "6.アイテム")
    Q_PROPERTY(bool OwnerDrawItem READ OwnerDrawItem WRITE SetOwnerDrawItem)
    Q_CLASSINFO("OwnerDrawItem", "6.アイテム")

    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "8.ヘルプ")

public:
    using HorizontalAlignment = Orvane::Platform::HorizontalAlignment;
    using DrawItemEventArgs = Orvane::Platform::DrawItemEventArgs;
    using MeasureItemEventArgs = Orvane::Platform::MeasureItemEventArgs;

    // The title column and the frame in client coordinates.
    struct Layout {
        QRect Title;
        QRect Frame;
    };
    // The layout for a client rectangle: with boxOnly the frame is the client
    // rectangle; otherwise a title column (measured with `font` when
    // titleWidth < 0, ending at x = titleWidth when > 0, none when 0 or when
    // the title is empty) and the frame right of it, inset by scaled 1.
    static Layout CalcLayout(
        const QRect& client, bool boxOnly, const QString& title, int titleWidth, const QFont& font);
    // Where the editor goes inside a frame, for an editor of the given height.
    static QRect CalcEditorBounds(const QRect& frame, ValueBoxStyle style, int editorHeight);

    explicit ValueBox(QWidget* parent = nullptr);
    ~ValueBox() override;

    QSize sizeHint() const override;

    // --- Style ---
    ValueBoxStyle Style() const { return style; }
    void SetStyle(ValueBoxStyle value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    // '\0' for none.
    QChar PasswordChar() const { return passwordChar; }
    void SetPasswordChar(QChar value);
    HorizontalAlignment TextAlign() const { return textAlign; }
    void SetTextAlign(HorizontalAlignment value);
    bool BoxOnly() const { return boxOnly; }
    void SetBoxOnly(bool value);

    // --- Title ---
    QString Title() const { return title; }
    void SetTitle(const QString& value);
    // -1 measures the title, 0 shows no title column, > 0 ends the column there.
    int TitleWidth() const { return titleWidth; }
    void SetTitleWidth(int value);
    bool TitleAlwaysEnabled() const { return titleAlwaysEnabled; }
    void SetTitleAlwaysEnabled(bool value) { titleAlwaysEnabled = value; }
    bool OwnerDrawTitle() const { return ownerDrawTitle; }
    void SetOwnerDrawTitle(bool value) { ownerDrawTitle = value; }

    // --- Value ---
    // Never null; a null text is stored as the empty text.
    QString Value() const;
    void SetValue(const QString& value);
    // The selected item's display text for Text boxes outside edit mode, the
    // value otherwise. Setting it selects the first item with that display
    // text (Text boxes) or stores it as the value.
    QString Text() const;
    void SetText(const QString& value);
    double ValueDouble() const;
    void SetValueDouble(double value);
    float ValueSingle() const;
    void SetValueSingle(float value);
    std::int32_t ValueInteger() const;
    void SetValueInteger(std::int32_t value);
    Controls::ValueType ValueType() const { return valueType; }
    void SetValueType(Controls::ValueType value);
    // A composite format with argument 0, e.g. "{0} mm" or "{0:0.##} %".
    QString FormatString() const { return formatString; }
    void SetFormatString(const QString& value)
    {
        formatString = value;
        update();
    }
    QString EmptyValueDispleyText() const { return emptyValueDispleyText; }
    void SetEmptyValueDispleyText(const QString& value)
    {
        emptyValueDispleyText = value;
        update();
    }
    bool EmptyValueDispleyGrayText() const { return emptyValueDispleyGrayText; }
    void SetEmptyValueDispleyGrayText(bool value)
    {
        emptyValueDispleyGrayText = value;
        update();
    }
    int SelectedIndex() const { return selectedIndex; }
    // An index outside the items selects nothing and empties the value.
    void SetSelectedIndex(int value);
    // Added by the up step, subtracted by the down step (a negative pitch
    // turns the directions round; the limits still hold in UpDownBox style).
    int UpDownPitch() const { return upDownPitch; }
    void SetUpDownPitch(int value) { upDownPitch = value; }
    // The lower limit applies when it differs from the maximum, the upper one
    // when it is greater than the minimum; both 0 clamp nothing.
    int UpDownMinimum() const { return upDownMinimum; }
    void SetUpDownMinimum(int value) { upDownMinimum = value; }
    int UpDownMaximum() const { return upDownMaximum; }
    void SetUpDownMaximum(int value) { upDownMaximum = value; }
    bool DisabledValueChangedEventsWhileEditing() const { return disabledValueChangedEventsWhileEditing; }
    void SetDisabledValueChangedEventsWhileEditing(bool value) { disabledValueChangedEventsWhileEditing = value; }
    bool ShowToolTipWhenOverflow() const { return showToolTipWhenOverflow; }
    void SetShowToolTipWhenOverflow(bool value) { showToolTipWhenOverflow = value; }
    // The selected item, or a null item.
    QVariant SelectedItem() const;
    // Selects the first item equal to `item`, or nothing.
    void SetSelectedItem(const QVariant& item);

    // --- Drop-down ---
    bool OwnerDropDown() const { return ownerDropDown; }
    void SetOwnerDropDown(bool value) { ownerDropDown = value; }
    int DropDownMaximumHeight() const { return dropDownMaximumHeight; }
    void SetDropDownMaximumHeight(int value) { dropDownMaximumHeight = value; }
    int DropDownMinimumHeight() const { return dropDownMinimumHeight; }
    void SetDropDownMinimumHeight(int value) { dropDownMinimumHeight = value; }
    // 0 = as wide as the widest item.
    int DropDownWidth() const { return dropDownWidth; }
    void SetDropDownWidth(int value) { dropDownWidth = value; }
    bool DroppedDown() const { return droppedDown; }

    // --- Items ---
    ValueBoxItems& Items() { return *items; }
    const ValueBoxItems& Items() const { return *items; }
    // Display text per item index (an empty list = none).
    QStringList DispleyTexts() const { return displeyTexts; }
    void SetDispleyTexts(const QStringList& value);
    // Appended to an item's display text in the drop-down list only.
    QStringList SuffixTexts() const { return suffixTexts; }
    void SetSuffixTexts(const QStringList& value) { suffixTexts = value; }
    // Any list (even an empty one) turns on image items; nullopt turns them off.
    const std::optional<QList<QPixmap>>& Images() const { return images; }
    void SetImages(const std::optional<QList<QPixmap>>& value);
    // Any list (even an empty one) turns on colour items; nullopt turns them off.
    const std::optional<QList<QColor>>& Colors() const { return colors; }
    void SetColors(const std::optional<QList<QColor>>& value);
    int ItemHeight() const { return itemHeight; }
    void SetItemHeight(int value) { itemHeight = value; }
    bool OwnerDrawItem() const { return ownerDrawItem; }
    void SetOwnerDrawItem(bool value);

    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }

    // The value of item `index` (empty outside the list) and its conversions.
    QString ItemValue(int index) const;
    std::int32_t ItemValueInteger(int index) const;
    float ItemValueSingle(int index) const;
    double ItemValueDouble(int index) const;

    // The frame rectangle in client coordinates.
    QRect BoxBounds() const;
    // The title column in client coordinates (width 0 when there is none).
    QRect TitleBounds() const;

    // --- The editor ---
    QString SelectedText() const;
    void SetSelectedText(const QString& value);
    int SelectionStart() const;
    void SetSelectionStart(int value);
    int SelectionLength() const;
    void SetSelectionLength(int value);
    int MaxLength() const { return maxLength; }
    void SetMaxLength(int value);
    // The box or its editor has the focus.
    bool Focused() const;
    // Edit mode: the editor is enabled and shown.
    bool IsEditing() const;
    QLineEdit* Editor() const;
    QMenu* ContextMenuStrip() const { return contextMenu; }

    // --- Operations ---
    void SelectAll();
    void Copy();
    void Paste();
    void Clear();
    int IndexOf(const QVariant& item) const;
    // First index whose item value equals `value` (exact); -1 for none.
    int IndexOfValue(const QString& value) const;
    int IndexOfDisplayText(const QString& text) const;
    bool ContainsValue(const QString& value) const { return IndexOfValue(value) >= 0; }
    // The first exact match, else the first item value starting with
    // `value`; -1 for none (an empty value finds item 0 of a non-empty list).
    int FindNearItem(const QString& value) const;
    // What the box shows for an index: the item's display text, or for no
    // item the empty-value text, password characters or the formatted value.
    QString GetDisplayText(int index) const;
    // The display text plus the item's suffix text.
    QString GetDisplayItemText(int index) const;
    void UpButton();
    void DownButton();
    void UpSelectedIndex(bool loop);
    void DownSelectedIndex(bool loop);
    // An empty text hides the tip; nothing is created for it.
    void SetToolTipText(const QString& text);
    QString GetHelpTopic() const override { return helpTopic; }
    // Scales the geometry and the pixel properties (TitleWidth when > 0,
    // DropDownWidth by the width factor; ItemHeight and the drop-down height
    // limits by the height factor), rounding halves to even.
    void ScaleControl(const QSizeF& factor);

    // The value of any item: empty for a null item, Value of a
    // ValueListItem or ValueBoxItemWithCategory, else its text form.
    static QString GetItemValue(const QVariant& item);

signals:
    void ValueChanged();
    // The same event as ValueChanged, under its other name.
    void TextChanged();
    void SelectedIndexChanged();
    void ValueEditEnd();
    void DropDown();
    void DropDownClosed();
    void DropDownSelected();
    void NextItem();
    void PrevItem();
    void MeasureItem(Orvane::Platform::MeasureItemEventArgs& e);
    void DrawItem(Orvane::Platform::DrawItemEventArgs& e);
    void DrawTitle(Orvane::Platform::DrawItemEventArgs& e);
    void CalculateOpening();
    void CalculateClosed();
    void CalculateSelected();
    // A click in the editor or on the box.
    void Click();

protected:
    // The extension points, in their fixed order.
    virtual bool IsShowImage() const;
    virtual QPixmap GetImage(int index) const;
    virtual bool IsShowColor() const;
    virtual QColor GetColor(int index) const;
    virtual void OnValueChanged();
    virtual void OnSelectedIndexChanged();
    virtual void OnValueEditEnd();
    // Hides an overflow tip, raises DropDown and, unless OwnerDropDown, opens
    // the list (OpenDropDownList).
    virtual void OnDropDown();
    virtual void OnDropDownClosed();
    virtual void OnDropDownSelected();
    virtual void OnNextItem();
    virtual void OnPrevItem();
    virtual void OnUp();
    virtual void OnDown();
    virtual void OnMeasureItem(MeasureItemEventArgs& e);
    virtual void OnDrawItem(DrawItemEventArgs& e);
    virtual void OnDrawTitle(DrawItemEventArgs& e);
    virtual void OnCalculateOpening();
    virtual void OnCalculateClosed();
    virtual void OnCalculateSelected();

    // Opens the box's own list drop-down; OnDropDown calls it after DropDown
    // when the owner does not handle the drop-down. The base opens the list
    // form (ValueBoxListDropDown), which sizes itself with
    // DropDownListItemWidth, starts on DropDownListSelectedIndex, calls
    // DropDownListShown, and reports back through DropDownListClosed and
    // DropDownListSelected. A subclass with a pop-up of its own overrides
    // this and uses the same plumbing.
    virtual void OpenDropDownList();
    // Opens the calculator after CalculateOpening, with the editor's text,
    // under the box; it reports back through CalculatorSelected and
    // CalculatorClosed.
    virtual void OpenCalculator(const QString& value);
    // Command keys without modifiers; true when the key was handled (then it
    // is consumed).
    virtual bool ProcessCmdKey(int key, Qt::KeyboardModifiers modifiers);

    // --- Drop-down plumbing ---
    // The list width: DropDownWidth, or the widest measured item plus the
    // item margins.
    int DropDownListItemWidth();
    // The row the list starts on: the near match of the value in ComboBox
    // style, else the selection.
    int DropDownListSelectedIndex() const;
    void DropDownListShown();
    // A row was chosen (-1 for none): selects it, then raises DropDownSelected.
    void DropDownListSelected(int index);
    // The list closed: raises DropDownClosed.
    void DropDownListClosed();
    // The calculator's result: stored as Value, then CalculateSelected.
    void CalculatorSelected(const QString& value);
    void CalculatorClosed();

    // The display formatting of a value text by FormatString and ValueType.
    QString FormatText(const QString& text) const;
    // Runs the opening rules of the context menu: false when the menu is
    // cancelled (ListComboBox, or the calculator opened instead). Otherwise
    // the four items are enabled by the editor's state.
    bool ContextMenuOpening();
    // One tick of the step-button auto-repeat (the timer calls it every 10 ms).
    void UpDownTimerTick();
    bool IsUpDownTimerActive() const;
    int UpDownTimerTickCounter() const { return upDownTimerTickCounter; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class ValueBoxTextBox;
    // The list drop-down opener reaches the drop-down plumbing and item drawing.
    friend class ValueBoxListDropDown;

    void beginEditMode();
    void endEditMode();
    void placeEditor();
    void onEditorTextChanged();
    void onEditorClick();
    void onMenuItemClicked(const QString& name);
    void onItemsCleared();
    // False when a ValueChanged handler deleted the box.
    bool setEditorText(const QString& text);
    // Puts value in the editor, then selects index, unless a ValueChanged
    // handler stored another value meanwhile.
    void storeValue(const QString& value, int index);
    void applyEditorMaxLength();
    void applyEditorEchoMode();
    bool updateHotState(const QPoint& point);
    QString maskedText(int length) const;
    QString faceText(int index) const;
    QString rowText(int index) const;
    QSize measureItem(int index, const QString& text, const QFont& font) const;
    void stopUpDownTimer();
    bool clampLimits(double& value) const;

    // Declaration order follows the control's documented state.
    ValueBoxTextBox* textBox = nullptr;
    std::optional<QString> textBeforeEditing;
    bool disabledValueChangedEventsWhileEditing = false;
    QString title;
    int titleWidth = -1;
    bool titleAlwaysEnabled = false;
    bool ownerDrawTitle = false;
    ValueBoxStyle style = ValueBoxStyle::TextBox;
    bool boxOnly = false;
    bool droppedDown = false;
    bool ownerDropDown = false;
    int dropDownWidth = 0;
    int dropDownMinimumHeight = 0;
    int dropDownMaximumHeight = 300;
    ValueBoxItems* items = nullptr;
    QStringList displeyTexts;
    QStringList suffixTexts;
    std::optional<QList<QPixmap>> images;
    std::optional<QList<QColor>> colors;
    QString formatString;
    Controls::ValueType valueType = Controls::ValueType::Text;
    QString emptyValueDispleyText;
    bool emptyValueDispleyGrayText = false;
    int selectedIndex = -1;
    int itemHeight = 16;
    bool ownerDrawItem = false;
    QTimer* upDownTimer = nullptr;
    int upDownTimerTickCounter = 0;
    int upDownPitch = 1;
    int upDownMinimum = 0;
    int upDownMaximum = 0;
    QString helpTopic;
    bool toolTipCreated = false;
    std::optional<QString> toolTipText;
    // The tip the host set with setToolTip, shown while no overflow text is.
    QString hostToolTip;
    bool settingToolTip = false;
    bool showToolTipWhenOverflow = false;
    bool hotBox = false;
    bool hotButton = false;
    bool hotUpButton = false;
    bool pushBox = false;
    bool pushButton = false;
    bool pushUpButton = false;

    // Qt-side plumbing.
    QMenu* contextMenu = nullptr;
    QChar passwordChar;
    HorizontalAlignment textAlign = HorizontalAlignment::Left;
    int maxLength = ValueMaxLength::Text;
    // Lets values set by code keep their line breaks.
    ValueBoxLineValidator* editorValidator = nullptr;
    // The editor losing the focus leaves edit mode to the box.
    bool holdEditEnd = false;
    // Set while the list drop-down measures the rows: plain text rows are
    // then measured together instead of one layout each.
    TextItemWidthBatch* textWidthBatch = nullptr;
    // Pictures of the frame and the face, so that an unchanged box repaints
    // cheaply; dropped while the box is hidden.
    std::unique_ptr<ValueBoxPaintDetail::Layers> paintLayers;
    // The box's own title drawing ran in this paint (nothing else painted
    // under the frame's edge).
    bool titlePaintedByBox = false;
    // The title's measured width, for the title and font it was measured with.
    struct TitleMeasure {
        QString title;
        QFont font;
        int width = 0;
    };
    mutable std::optional<TitleMeasure> titleMeasure;
    Layout currentLayout() const;

    // First index of each item value, rebuilt when the items change.
    mutable QHash<QString, int> valueIndex;
    mutable std::optional<quint64> valueIndexRevision;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::ValueType)
Q_DECLARE_METATYPE(Orvane::Forms::Controls::ValueBoxStyle)
