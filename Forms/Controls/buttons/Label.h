#pragma once

#include "host/Interfaces.h"

#include <QLabel>

namespace Orvane::Forms::Controls {

// The library's plain label: Qt's label, with a help topic and, on request,
// a path ellipsis - a long text loses characters in its middle, keeping as
// much as it can of its last part, as a file path is shortened.
class Label : public QLabel, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_PROPERTY(bool PathEllipsis READ PathEllipsis WRITE SetPathEllipsis)
    Q_CLASSINFO("PathEllipsis", "CaretLabel")
    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "CaretLabel")
    Q_PROPERTY(bool UseMnemonic READ UseMnemonic WRITE SetUseMnemonic)

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);
    ~Label() override;

    bool PathEllipsis() const { return pathEllipsis; }
    void SetPathEllipsis(bool value);
    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }
    QString GetHelpTopic() const override { return helpTopic; }
    // Whether '&' marks a mnemonic in the path-ellipsis drawing (true) or
    // is drawn as it is.
    bool UseMnemonic() const { return useMnemonic; }
    void SetUseMnemonic(bool value);

    // The text as the path-ellipsis drawing shows it in the current width.
    QString PathEllipsisText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString helpTopic;
    bool pathEllipsis = false;
    bool useMnemonic = true;
};

} // namespace Orvane::Forms::Controls
