#pragma once

#include "Forms/ControlPaint.h"

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QLabel;

namespace Orvane::Forms::Controls {

// An install click is about to change the add-in's state; a handler that
// refuses it sets Cancel.
class AddinSettingButtonInstallButtonClickEventArgs {
public:
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

private:
    bool cancel_ = false;
};

// The tile of one add-in on an add-in settings page: a large icon, a
// caption, an "Installed" marker that a click toggles (a handler of
// InstallButtonClick may refuse) and a help icon that opens the add-in's
// introduction page in the browser. Only web addresses (http, https) are
// opened; anything else is reported through the host's error box, as is a
// page that cannot be opened.
//
// The layout lengths follow the factor of the last ScaleControl of the whole
// control, (1, 1) until then. The tile takes the focus by Tab; Space or
// Enter then clicks it.
class AddinSettingButton : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "InstallButtonClick")

    Q_PROPERTY(QString AddinText READ AddinText WRITE SetAddinText)
    Q_CLASSINFO("AddinText", "AddinSettingButton")
    Q_PROPERTY(QString AddinImageKey READ AddinImageKey WRITE SetAddinImageKey)
    Q_CLASSINFO("AddinImageKey", "AddinSettingButton")
    Q_PROPERTY(QString AddinUrl READ AddinUrl WRITE SetAddinUrl)
    Q_CLASSINFO("AddinUrl", "AddinSettingButton")
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_CLASSINFO("Checked", "AddinSettingButton")
    Q_PROPERTY(bool IsAddinButtonTextShow READ IsAddinButtonTextShow WRITE SetIsAddinButtonTextShow)
    Q_CLASSINFO("IsAddinButtonTextShow", "AddinSettingButton")

public:
    // The parts in client coordinates: icon area, caption, installed marker
    // and help icon.
    struct Bounds {
        QRect Image;
        QRect Text;
        QRect Marker;
        QRect Help;
    };
    // The layout of a client rectangle with the control's padding and scale
    // factor.
    static Bounds GetBounds(const QRect& client, const QMargins& padding, const QSizeF& scaleFactor);

    explicit AddinSettingButton(QWidget* parent = nullptr);
    ~AddinSettingButton() override;

    QString AddinText() const { return addinText; }
    void SetAddinText(const QString& value);
    // The key of the icon in the host's large image store.
    QString AddinImageKey() const { return addinImageKey; }
    void SetAddinImageKey(const QString& value);
    QString AddinUrl() const { return addinUrl; }
    void SetAddinUrl(const QString& value);
    // Follows every click no handler refused; not drawn.
    bool Checked() const { return checked; }
    void SetChecked(bool value);
    // Shows or hides the installed marker.
    bool IsAddinButtonTextShow() const;
    void SetIsAddinButtonTextShow(bool value);

    // The window system's scaling of the control: bounds scaled by the factor;
    // a scaling of the whole control also becomes the layout's factor.
    void ScaleControl(const QSizeF& factor, bool wholeControl = true);
    QSizeF ScaleFactor() const { return scaleFactor; }

    Bounds GetBounds() const;
    // The painting state: Disabled, Pressed (hot and held), Hot or Normal.
    ButtonState PaintState() const;
    QLabel* InstalledMarker() const { return installedLabel; }
    QLabel* HelpIcon() const { return helpLabel; }

    // Opens AddinUrl in the browser; a failure goes to the host's error box.
    void OpenAddinPage();

signals:
    void InstallButtonClick(Orvane::Forms::Controls::AddinSettingButtonInstallButtonClickEventArgs& e);

protected:
    // Toggles Checked, raises InstallButtonClick and, unless a handler set
    // Cancel, toggles the installed marker (else Checked goes back).
    virtual void OnButtonClick();
    // The icon (null for an empty or unknown key) and the caption.
    virtual QPixmap GetButtonImage() const;
    virtual QString GetButtonText() const;
    void DrawBorder(QPainter& g, const QRect& client, ButtonState state);
    void DrawImage(QPainter& g, const QRect& imageBounds, ButtonState state);
    void DrawText(QPainter& g, const QRect& textBounds, ButtonState state);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutChildren();
    void SetHot(bool value);

    QString addinText;
    QString addinImageKey;
    QString addinUrl;
    bool checked = false;
    bool hot = false;
    bool mouseDown = false;
    bool helpPressed = false;
    QSizeF scaleFactor { 1.0, 1.0 };
    QLabel* installedLabel = nullptr;
    QLabel* helpLabel = nullptr;
};

} // namespace Orvane::Forms::Controls
