#pragma once

// The pop-up is complete here: QPointer needs the type wherever this header is used.
#include "Forms/Controls/buttons/DropDownFormHelp.h"

#include <QLabel>
#include <QPointer>

namespace Orvane::Forms::Controls {

// A small help icon placed beside a setting: a press with any mouse button
// opens the help page PageName in a fresh pop-up under the icon. With the
// host's debug switch "ヒントファイル名の表示" on, its tooltip names the
// page file.
class HelpIcon : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString PageName READ PageName WRITE SetPageName)
    Q_CLASSINFO("PageName", "HelpIcon")
    Q_PROPERTY(bool EnabledBrowser READ EnabledBrowser WRITE SetEnabledBrowser)
    Q_CLASSINFO("EnabledBrowser", "HelpIcon")
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize DESIGNABLE false)

public:
    // The host's debug switch that shows page file names as tooltips.
    static const QString DebugSwitchName;

    explicit HelpIcon(QWidget* parent = nullptr);
    ~HelpIcon() override;

    QString PageName() const { return pageName; }
    void SetPageName(const QString& value);
    // Whether the pop-up's page takes input (links, scrolling).
    bool EnabledBrowser() const { return enabledBrowser; }
    void SetEnabledBrowser(bool value) { enabledBrowser = value; }
    bool AutoSize() const { return false; }
    void SetAutoSize(bool) { }

    // Opens the pop-up as a press does; null when PageName is empty.
    DropDownFormHelp* OpenHelp();
    // The pop-up opened last, while it is open.
    DropDownFormHelp* OpenedHelp() const { return opened; }

    // 16 x 16, scaled.
    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ShowFileNameTip();

    QString pageName;
    bool enabledBrowser = false;
    QPointer<DropDownFormHelp> opened;
};

} // namespace Orvane::Forms::Controls
