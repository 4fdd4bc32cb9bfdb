#pragma once

#include "Forms/Controls/buttons/ButtonProperties.h"
#include "platform/TextRenderer.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QPainter;

namespace Orvane::Forms::Controls {

// The library's standard push button: an owner-drawn label showing an icon
// (from the host's image stores by key, or a colour swatch), a text and
// optionally a drop-down mark; it can act as a toggle. In the default flat
// style it draws no border until the pointer is over it.
//
// Like a tool button it takes no keyboard focus by default; given a focus
// policy (a dialog's button), it shows the focus and Space or Enter click it.
// `ButtonClick` is raised when the left button is released over
// it, `CheckedChange` when `Checked` changes (before the `ButtonClick` of the
// click that toggled it). The pointer makes it hot on entering; a press that
// arrives with no move before it (a tap) finds it hot all the same.
//
// CausesValidation: when set, a left press first asks the button's form
// (its top-level window) to validate its children through
// Orvane::Platform::ValidateChildren (platform/Validation.h); a form that
// installed a validator refusing the values makes the button ignore the press.
class FlatButton : public QLabel, public ButtonProperties {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "ButtonClick")

    // Window-system properties shown in the designer, by category.
    Q_CLASSINFO("objectName", "0.名前")
    Q_CLASSINFO("geometry", "1.配置")
    Q_CLASSINFO("pos", "1.配置")
    Q_CLASSINFO("size", "1.配置")
    Q_CLASSINFO("enabled", "2.スタイル")
    Q_CLASSINFO("visible", "2.スタイル")
    Q_CLASSINFO("palette", "9.その他")
    Q_CLASSINFO("minimumSize", "9.その他")
    Q_CLASSINFO("maximumSize", "9.その他")
    Q_CLASSINFO("acceptDrops", "9.その他")

    Q_PROPERTY(bool FlatStyle READ FlatStyle WRITE SetFlatStyle)
    Q_CLASSINFO("FlatStyle", "2.スタイル")
    Q_PROPERTY(bool DropDownButton READ DropDownButton WRITE SetDropDownButton)
    Q_CLASSINFO("DropDownButton", "2.スタイル")
    Q_PROPERTY(bool DropDownButtonFlatStyle READ DropDownButtonFlatStyle WRITE SetDropDownButtonFlatStyle)
    Q_CLASSINFO("DropDownButtonFlatStyle", "2.スタイル")
    Q_PROPERTY(bool DropDownMarkAlignmentBottom READ DropDownMarkAlignmentBottom WRITE SetDropDownMarkAlignmentBottom)
    Q_CLASSINFO("DropDownMarkAlignmentBottom", "2.スタイル")
    Q_PROPERTY(int DdropDownMarkButtonSize READ DdropDownMarkButtonSize WRITE SetDdropDownMarkButtonSize)
    Q_CLASSINFO("DdropDownMarkButtonSize", "2.スタイル")

    Q_PROPERTY(bool ShowText READ ShowText WRITE SetShowText)
    Q_CLASSINFO("ShowText", "3.テキスト")
    Q_PROPERTY(QString ButtonText READ ButtonText WRITE SetButtonText)
    Q_CLASSINFO("ButtonText", "3.テキスト")
    Q_PROPERTY(TextAlignment TextHorizontalAlignment READ TextHorizontalAlignment WRITE SetTextHorizontalAlignment)
    Q_CLASSINFO("TextHorizontalAlignment", "3.テキスト")
    Q_PROPERTY(TextAlignment TextVerticalAlignment READ TextVerticalAlignment WRITE SetTextVerticalAlignment)
    Q_CLASSINFO("TextVerticalAlignment", "3.テキスト")
    Q_PROPERTY(bool ClipText READ ClipText WRITE SetClipText)
    Q_CLASSINFO("ClipText", "3.テキスト")
    Q_PROPERTY(bool TextSingleLine READ TextSingleLine WRITE SetTextSingleLine)
    Q_CLASSINFO("TextSingleLine", "3.テキスト")

    Q_PROPERTY(bool ShowImage READ ShowImage WRITE SetShowImage)
    Q_CLASSINFO("ShowImage", "4.アイコン")
    Q_PROPERTY(QString ButtonImageKey READ ButtonImageKey WRITE SetButtonImageKey)
    Q_CLASSINFO("ButtonImageKey", "4.アイコン")
    Q_PROPERTY(bool LargeImage READ LargeImage WRITE SetLargeImage)
    Q_CLASSINFO("LargeImage", "4.アイコン")
    Q_PROPERTY(bool ShowColorIcon READ ShowColorIcon WRITE SetShowColorIcon)
    Q_CLASSINFO("ShowColorIcon", "4.アイコン")
    Q_PROPERTY(QColor IconColor READ IconColor WRITE SetIconColor)
    Q_CLASSINFO("IconColor", "4.アイコン")
    Q_PROPERTY(bool Vertical READ Vertical WRITE SetVertical)
    Q_CLASSINFO("Vertical", "4.アイコン")
    Q_PROPERTY(bool ImageToRight READ ImageToRight WRITE SetImageToRight)
    Q_CLASSINFO("ImageToRight", "4.アイコン")
    Q_PROPERTY(int ImageOffset READ ImageOffset WRITE SetImageOffset)
    Q_CLASSINFO("ImageOffset", "4.アイコン")

    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked NOTIFY CheckedChange)
    Q_CLASSINFO("Checked", "5.チェック")
    Q_PROPERTY(bool CheckOnClick READ CheckOnClick WRITE SetCheckOnClick)
    Q_CLASSINFO("CheckOnClick", "5.チェック")
    Q_PROPERTY(bool ShowDisableChecked READ ShowDisableChecked WRITE SetShowDisableChecked)
    Q_CLASSINFO("ShowDisableChecked", "5.チェック")

    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "8.ヘルプ")

    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_CLASSINFO("BackColor", "9.その他")
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_CLASSINFO("ForeColor", "9.その他")
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE SetCausesValidation)
    Q_CLASSINFO("CausesValidation", "9.その他")

    // The label's own: whether '&' marks a mnemonic (shown underlined) or is
    // drawn literally.
    Q_PROPERTY(bool UseMnemonic READ UseMnemonic WRITE SetUseMnemonic)

    // Hidden from the designer.
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize DESIGNABLE false)
    Q_PROPERTY(bool CaptionButtonMode READ CaptionButtonMode WRITE SetCaptionButtonMode DESIGNABLE false)

    // The label's text is the button's text under the label's name.
    Q_PROPERTY(QString text READ ButtonText WRITE SetButtonText DESIGNABLE false)
    // Label settings the button's own properties replace (text placement,
    // wrapping, margins, interaction): read-only here, so a property write or
    // a form layout cannot set a value the painting would silently ignore.
    Q_PROPERTY(Qt::Alignment alignment READ alignment DESIGNABLE false)
    Q_PROPERTY(bool wordWrap READ wordWrap DESIGNABLE false)
    Q_PROPERTY(Qt::TextFormat textFormat READ textFormat DESIGNABLE false)
    Q_PROPERTY(int margin READ margin DESIGNABLE false)
    Q_PROPERTY(int indent READ indent DESIGNABLE false)
    Q_PROPERTY(bool scaledContents READ hasScaledContents DESIGNABLE false)
    Q_PROPERTY(bool openExternalLinks READ openExternalLinks DESIGNABLE false)
    Q_PROPERTY(Qt::TextInteractionFlags textInteractionFlags READ textInteractionFlags DESIGNABLE false)

public:
    // The painting state.
    enum class ButtonState : std::int32_t { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };
    Q_ENUM(ButtonState)
    enum class TextAlignment : std::int32_t { Auto = 0, Near = 1, Center = 2, Far = 3 };
    Q_ENUM(TextAlignment)

    // The rectangles a paint uses, in client coordinates (exclusive
    // right/bottom rule). `image` is the icon slot (image or colour swatch),
    // `mark` the drop-down mark area.
    struct Bounds {
        QRect text;
        QRect image;
        QRect mark;
    };

    // Everything the layout depends on, so a test (or a subclass) can lay out
    // without a widget. `imageSize` is the size of the image actually shown,
    // or empty when there is none (unknown key, no image).
    struct LayoutOptions {
        bool showText = true;
        bool showImage = false;
        bool showColorIcon = false;
        bool largeImage = false;
        bool vertical = false;
        bool imageToRight = false;
        int imageOffset = 0; // logical pixels
        bool dropDownButton = false;
        bool dropDownMarkAlignmentBottom = false;
        int dropDownMarkButtonSize = 0; // device pixels; 0 or less: scroll-bar width
        std::optional<QSize> imageSize;
    };

    // Everything one paint of the face uses: the button's settings and
    // state with its caption, image and colours. The button paints itself
    // from it, and a control that draws buttons without widgets of their own
    // (the cells of a command drop-down) paints each of them the same way.
    // `layout.imageSize` is taken from `image`.
    struct Face {
        LayoutOptions layout;
        ButtonState state = ButtonState::Normal;
        bool checked = false;
        bool flatStyle = true;
        bool dropDownButtonFlatStyle = true;
        bool showDisableChecked = false;
        QColor iconColor;
        TextAlignment textHorizontalAlignment = TextAlignment::Auto;
        TextAlignment textVerticalAlignment = TextAlignment::Auto;
        bool clipText = false;
        bool textSingleLine = false;
        bool useMnemonic = true;
        QString text;
        QPixmap image;
        QFont font;
        QColor backColor;
        QColor foreColor;
    };

    explicit FlatButton(QWidget* parent = nullptr);
    ~FlatButton() override;

    // Paints `face` over `client`; `plainText` selects the caption-button
    // text rules. `caption` keeps the shaped caption between paints.
    static void DrawFace(
        QPainter& painter, const QRect& client, const Face& face, ButtonFace::Caption& caption, bool plainText = false);
    // The painting state: Disabled, else Pressed when checked, else
    // Hot/Pressed while the pointer is over it, else Normal.
    static ButtonState PaintState(bool enabled, bool checked, bool hot, bool mouseDown);

    // The layout of `client` by the button's rules.
    static Bounds GetBounds(const QRect& client, const LayoutOptions& options);
    // The layout of the current client area and settings.
    Bounds GetBounds() const;
    LayoutOptions CurrentLayoutOptions() const;

    // The state the next paint uses: Disabled, else Pressed when checked,
    // else Hot/Pressed while the pointer is over it, else Normal.
    ButtonState PaintState() const;

    // The text rectangle of the current client area.
    QRect GetTextBounds() const;
    // How many pixels the text, laid out on one line, is wider than the text
    // rectangle; 0 when it fits.
    int GetTextOverLength() const;

    // The image to draw: none unless ShowImage; then the label's own pixmap
    // when one is set, else the store's image for ButtonImageKey (large or
    // small store; design-time stand-ins when the host has no stores).
    virtual QPixmap GetButtonImage() const;

    // FlatStyle, ShowText, ButtonText, ShowImage, ButtonImageKey, LargeImage,
    // Vertical, Checked, CheckOnClick, HelpTopic, BackColor, ForeColor,
    // UseMnemonic and AutoSize are read (and most set) through
    // ButtonProperties.
    bool DropDownButton() const { return dropDownButton; }
    void SetDropDownButton(bool value);
    bool DropDownButtonFlatStyle() const { return dropDownButtonFlatStyle; }
    void SetDropDownButtonFlatStyle(bool value);
    bool DropDownMarkAlignmentBottom() const { return dropDownMarkAlignmentBottom; }
    void SetDropDownMarkAlignmentBottom(bool value);
    int DdropDownMarkButtonSize() const { return dropDownMarkButtonSize; }
    void SetDdropDownMarkButtonSize(int value);

    TextAlignment TextHorizontalAlignment() const { return textHorizontalAlignment; }
    void SetTextHorizontalAlignment(TextAlignment value);
    TextAlignment TextVerticalAlignment() const { return textVerticalAlignment; }
    void SetTextVerticalAlignment(TextAlignment value);
    bool ClipText() const { return clipText; }
    void SetClipText(bool value);
    bool TextSingleLine() const { return textSingleLine; }
    void SetTextSingleLine(bool value);

    bool ShowColorIcon() const { return showColorIcon; }
    void SetShowColorIcon(bool value);
    // An invalid colour draws no swatch.
    QColor IconColor() const { return iconColor; }
    void SetIconColor(const QColor& value);
    bool ImageToRight() const { return imageToRight; }
    void SetImageToRight(bool value);
    int ImageOffset() const { return imageOffset; }
    void SetImageOffset(int value);

    // Raises CheckedChange only when the value changes.
    void SetChecked(bool value);
    bool ShowDisableChecked() const { return showDisableChecked; }
    void SetShowDisableChecked(bool value);

    bool CausesValidation() const { return causesValidation; }
    void SetCausesValidation(bool value);
    void SetUseMnemonic(bool value);

    bool CaptionButtonMode() const { return captionButtonMode; }
    void SetCaptionButtonMode(bool value);

    // The default size: 80 x 22, scaled.
    QSize sizeHint() const override;

    // The label's text accessors are ButtonText under their Qt names, so both
    // spellings agree (a call through a QLabel pointer reaches the label's own
    // text, which the button does not draw).
    QString text() const { return ButtonText(); }

public slots:
    void setText(const QString& value) { SetButtonText(value); }
    // Clears the text and the label's image.
    void clear();

signals:
    void ButtonClick();
    void CheckedChange();

protected:
    // Toggles Checked when CheckOnClick, then raises ButtonClick.
    virtual void OnButtonClick();
    virtual void OnCheckedChange();

    bool IsHot() const { return hot; }
    bool IsMouseDown() const { return mouseDown; }

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Space, Return and Enter click a button the host made focusable.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The label's setters that the button's own properties replace; hidden so
    // that nothing compiles that the painting would silently ignore.
    using QLabel::setAlignment;
    using QLabel::setIndent;
    using QLabel::setMargin;
    using QLabel::setMovie;
    using QLabel::setNum;
    using QLabel::setOpenExternalLinks;
    using QLabel::setPicture;
    using QLabel::setScaledContents;
    using QLabel::setSelection;
    using QLabel::setTextFormat;
    using QLabel::setTextInteractionFlags;
    using QLabel::setWordWrap;

    // The whole face, drawn on `painter` over `client`; `plainText` selects
    // the caption-button text rules.
    void PaintFace(QPainter& painter, const QRect& client, bool plainText);
    LayoutOptions OptionsFor(const QPixmap& image) const;

    bool dropDownButtonFlatStyle = true;
    bool dropDownButton = false;
    bool dropDownMarkAlignmentBottom = false;
    TextAlignment textHorizontalAlignment = TextAlignment::Auto;
    TextAlignment textVerticalAlignment = TextAlignment::Auto;
    bool clipText = false;
    bool showDisableChecked = false;
    bool showColorIcon = false;
    QColor iconColor;
    bool textSingleLine = false;
    bool imageToRight = false;
    int imageOffset = 0;
    int dropDownMarkButtonSize = 0;
    bool hot = false;
    bool mouseDown = false;
    bool captionButtonMode = false;
    bool causesValidation = false;
};

} // namespace Orvane::Forms::Controls
