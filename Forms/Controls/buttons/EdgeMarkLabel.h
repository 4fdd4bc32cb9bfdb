#pragma once

#include <QLabel>

namespace Orvane::Forms::Controls {

// Shows an edge mark (the mark at a line's end) in a bordered box; with no
// mark name it is a plain label reading "なし".
class EdgeMarkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString EdgeMarkName READ EdgeMarkName WRITE SetEdgeMarkName)
    Q_PROPERTY(bool Reverse READ Reverse WRITE SetReverse)

public:
    explicit EdgeMarkLabel(QWidget* parent = nullptr);
    ~EdgeMarkLabel() override;

    QString EdgeMarkName() const { return edgeMarkName; }
    // Repaints at once.
    void SetEdgeMarkName(const QString& value);
    bool Reverse() const { return reverse; }
    void SetReverse(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString edgeMarkName;
    bool reverse = false;
};

} // namespace Orvane::Forms::Controls
