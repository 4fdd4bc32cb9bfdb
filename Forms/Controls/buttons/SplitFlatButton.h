#pragma once

#include "Forms/Controls/buttons/ButtonProperties.h"
#include "Forms/Controls/buttons/FlatButton.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QMenu;

namespace Orvane::Forms::Controls {

class ContextMenuStrip;

// A flat button in two parts: the button part runs the action, the drop
// part - a strip with a drop-down mark at the right, or at the bottom when
// split vertically - opens a menu of alternatives. The parts track the
// pointer separately (the other part shows a plain frame while one is hot),
// are enabled separately and raise separate events: ButtonClick and
// DropDownButtonClick. The text lies in the button part or, for a large
// toolbar button with its caption under the icon, in the drop part.
//
// It looks like a FlatButton and shares its painting, but is not one: it
// has no drop-down mark of its own, no colour icon and its Checked raises
// no event. Like it, it is a label: it never takes the focus; a mnemonic in
// the label's text() presses the button part.
//
// The drop part can show the button's own items (AddDropDownItem) as a
// library menu under the button, through the host's ContextMenu::Show.
class SplitFlatButton : public QLabel, public ButtonProperties {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "ButtonClick")

    Q_CLASSINFO("objectName", "0.名前")
    Q_CLASSINFO("geometry", "1.配置")
    Q_CLASSINFO("pos", "1.配置")
    Q_CLASSINFO("size", "1.配置")
    Q_CLASSINFO("enabled", "2.スタイル")
    Q_CLASSINFO("visible", "2.スタイル")
    Q_CLASSINFO("minimumSize", "9.その他")
    Q_CLASSINFO("maximumSize", "9.その他")
    Q_CLASSINFO("acceptDrops", "9.その他")

    Q_PROPERTY(bool ButtonEnabled READ ButtonEnabled WRITE SetButtonEnabled)
    Q_CLASSINFO("ButtonEnabled", "2.スタイル")
    Q_PROPERTY(bool DropDownButtonEnabled READ DropDownButtonEnabled WRITE SetDropDownButtonEnabled)
    Q_CLASSINFO("DropDownButtonEnabled", "2.スタイル")
    Q_PROPERTY(bool FlatStyle READ FlatStyle WRITE SetFlatStyle)
    Q_CLASSINFO("FlatStyle", "2.スタイル")

    Q_PROPERTY(bool ShowText READ ShowText WRITE SetShowText)
    Q_CLASSINFO("ShowText", "3.テキスト")
    Q_PROPERTY(QString ButtonText READ ButtonText WRITE SetButtonText)
    Q_CLASSINFO("ButtonText", "3.テキスト")
    Q_PROPERTY(
        FlatButton::TextAlignment TextHorizontalAlignment READ TextHorizontalAlignment WRITE SetTextHorizontalAlignment)
    Q_CLASSINFO("TextHorizontalAlignment", "3.テキスト")
    Q_PROPERTY(
        FlatButton::TextAlignment TextVerticalAlignment READ TextVerticalAlignment WRITE SetTextVerticalAlignment)
    Q_CLASSINFO("TextVerticalAlignment", "3.テキスト")
    Q_PROPERTY(bool OverlapText READ OverlapText WRITE SetOverlapText)
    Q_CLASSINFO("OverlapText", "3.テキスト")

    Q_PROPERTY(bool ShowImage READ ShowImage WRITE SetShowImage)
    Q_CLASSINFO("ShowImage", "4.アイコン")
    Q_PROPERTY(QString ButtonImageKey READ ButtonImageKey WRITE SetButtonImageKey)
    Q_CLASSINFO("ButtonImageKey", "4.アイコン")
    Q_PROPERTY(bool LargeImage READ LargeImage WRITE SetLargeImage)
    Q_CLASSINFO("LargeImage", "4.アイコン")
    Q_PROPERTY(bool Vertical READ Vertical WRITE SetVertical)
    Q_CLASSINFO("Vertical", "4.アイコン")

    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_CLASSINFO("Checked", "5.チェック")
    Q_PROPERTY(bool CheckOnClick READ CheckOnClick WRITE SetCheckOnClick)
    Q_CLASSINFO("CheckOnClick", "5.チェック")

    Q_PROPERTY(int VerticalSplitSize READ VerticalSplitSize WRITE SetVerticalSplitSize)
    Q_CLASSINFO("VerticalSplitSize", "6.ドロップダウン")
    Q_PROPERTY(int HorizontalSplitSize READ HorizontalSplitSize WRITE SetHorizontalSplitSize)
    Q_CLASSINFO("HorizontalSplitSize", "6.ドロップダウン")
    Q_PROPERTY(bool SplitVertical READ SplitVertical WRITE SetSplitVertical)
    Q_CLASSINFO("SplitVertical", "6.ドロップダウン")
    Q_PROPERTY(bool TextInDropDown READ TextInDropDown WRITE SetTextInDropDown)
    Q_CLASSINFO("TextInDropDown", "6.ドロップダウン")

    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "8.ヘルプ")

    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(bool UseMnemonic READ UseMnemonic WRITE SetUseMnemonic)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize DESIGNABLE false)

public:
    // The painting state of one part. LowHot is the look of a part while the
    // pointer is over the other part.
    enum class ButtonState : std::int32_t { Normal = 0, Hot = 1, LowHot = 2, Pressed = 3, Disabled = 4 };
    Q_ENUM(ButtonState)
    // The flat button's alignments (same members and values).
    using TextAlignment = FlatButton::TextAlignment;

    // One entry of the button's own menu; the text "Separator" stands for a
    // separator line.
    struct DropDownItem {
        QString Text;
        QString ImageKey;
        std::function<void()> Click;
    };

    // Which part a point is over.
    enum class Part : std::int32_t { None = 0, Button = 1, DropDown = 2 };

    // The rectangles a paint uses, in client coordinates (exclusive rule).
    struct Bounds {
        QRect button; // the button part (where it reacts to the pointer)
        QRect buttonFrame; // the button part widened under the drop part's frame
        QRect dropDown; // the drop part
        QRect text;
        QRect image; // the icon, at its size
        QRect mark; // the drop-down mark, scaled 11 square
    };
    struct LayoutOptions {
        bool showText = true;
        bool showImage = false;
        bool largeImage = false;
        bool vertical = false;
        bool splitVertical = false;
        bool textInDropDown = false;
        bool overlapText = false;
        int splitSize = 0; // device pixels; 0 or less: the scroll-bar width
        std::optional<QSize> imageSize; // the label's own image, when set
    };

    explicit SplitFlatButton(QWidget* parent = nullptr);
    ~SplitFlatButton() override;

    static Bounds GetBounds(const QRect& client, const LayoutOptions& options);
    Bounds GetBounds() const;
    LayoutOptions CurrentLayoutOptions() const;
    Part PartAt(const QPoint& pos) const;

    // The states the next paint uses.
    ButtonState ButtonPartState() const;
    ButtonState DropDownPartState() const;
    // The part under the pointer and the part a held press began on.
    Part HotPart() const { return hotIndex; }
    Part MouseDownPart() const { return mouseDownIndex; }

    // The label's own pixmap when set; else the store's image for
    // ButtonImageKey (large or small; design-time stand-ins without
    // stores). Unlike the flat button's, it does not look at ShowImage.
    virtual QPixmap GetButtonImage() const;
    virtual QRect GetDropDownButtonRectangle() const;
    QRect GetTextBounds() const;
    int GetTextOverLength() const;

    // The button's own menu items.
    void AddDropDownItem(const QString& text, const QString& imageKey, std::function<void()> clickEventHandler);
    void AddDropDownSeparator();
    void ClearDropDown();
    const QList<DropDownItem>& DropDownItems() const { return dropDownItems; }
    // The menu the last drop click opened, while it exists.
    QMenu* CurrentDropDownMenu() const;

    bool ButtonEnabled() const { return buttonEnabled; }
    void SetButtonEnabled(bool value);
    bool DropDownButtonEnabled() const { return dropDownButtonEnabled; }
    void SetDropDownButtonEnabled(bool value);
    // FlatStyle, ShowText, ButtonText, ShowImage, ButtonImageKey, LargeImage,
    // Vertical, Checked, CheckOnClick, HelpTopic, BackColor, ForeColor,
    // UseMnemonic and AutoSize are read (and most set) through
    // ButtonProperties.
    TextAlignment TextHorizontalAlignment() const { return textHorizontalAlignment; }
    void SetTextHorizontalAlignment(TextAlignment value);
    TextAlignment TextVerticalAlignment() const { return textVerticalAlignment; }
    void SetTextVerticalAlignment(TextAlignment value);
    bool OverlapText() const { return overlapText; }
    void SetOverlapText(bool value);
    // Repaints; raises no event.
    void SetChecked(bool value);
    // Device pixels, stored as real numbers (scaling keeps the fraction) and
    // read back rounded to the nearest integer; 0 or less: the width of a
    // vertical scroll bar.
    int VerticalSplitSize() const;
    void SetVerticalSplitSize(int value);
    int HorizontalSplitSize() const;
    void SetHorizontalSplitSize(int value);
    bool SplitVertical() const { return splitVertical; }
    void SetSplitVertical(bool value);
    bool TextInDropDown() const { return textInDropDown; }
    void SetTextInDropDown(bool value);
    void SetUseMnemonic(bool value);

    // The label's text, whose mnemonic ('&' + letter) presses the button part.
    void SetText(const QString& text);

    // Scales the control for a new screen density: with every bound given
    // (`allBounds`), both split sizes by the factor's height, then the
    // position and size by the factor.
    void ScaleControl(const QSizeF& factor, bool allBounds = true);

    // The default size (scaled 80 x 22).
    QSize sizeHint() const override;

signals:
    void ButtonClick();
    void DropDownButtonClick();

protected:
    // Toggles Checked (without an event) when CheckOnClick and repaints at
    // once, then raises ButtonClick.
    virtual void OnButtonClick();
    // Raises DropDownButtonClick, then shows the item menu when there are items.
    virtual void OnDropDownButtonClick();
    // The mnemonic of text() pressed: runs OnButtonClick and returns true when
    // UseMnemonic is set, the control is enabled and in a window and the
    // character is the text's mnemonic; otherwise false.
    virtual bool ProcessMnemonic(QChar charCode);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DrawFrame(QPainter& painter, const QRect& bounds, ButtonState state) const;
    void UpdateMnemonic();
    void ReleaseMenu();
    static int SplitSizeOf(float stored);

    bool splitVertical = false;
    bool textInDropDown = false;
    TextAlignment textHorizontalAlignment = TextAlignment::Auto;
    TextAlignment textVerticalAlignment = TextAlignment::Auto;
    bool overlapText = false;
    bool buttonEnabled = true;
    bool dropDownButtonEnabled = true;
    Part hotIndex = Part::None;
    Part mouseDownIndex = Part::None;
    float verticalSplitSize = 0;
    float horizontalSplitSize = 0;
    QList<DropDownItem> dropDownItems;
    QPointer<ContextMenuStrip> dropDownMenu;
    int mnemonicShortcut = 0;
};

} // namespace Orvane::Forms::Controls
