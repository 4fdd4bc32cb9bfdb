/*
 * Sizes drop-down tree forms and keeps string lists in the host settings for the picker forms. The
 * sizing part measures node rectangles and follows a form's resize events through an event filter.
 * The settings part stores a list as one count entry plus entries numbered from 0, and its reader
 * and writer take the stored length from the same capped count.
 */
#include "Forms/Controls/pickers/PickerFormDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/trees/TreeView.h"
#include "host/DpiHelper.h"
#include "host/SettingsProvider.h"
#include "platform/SystemInformation.h"

#include <QEvent>

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace Orvane::Forms::Controls::PickerFormDetail {

namespace {

class ClientFiller final : public QObject {
public:
    ClientFiller(DropDownForm& form, QWidget* child) : QObject(&form), form_(form), child_(child) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The QPointer turns null when the child is deleted first, so a later resize skips it.
        if (watched == &form_ && event->type() == QEvent::Resize && child_)
            child_->setGeometry(form_.ClientRectangle());
        // False passes the event on, so the form still handles its own resize.
        return false;
    }

private:
    DropDownForm& form_;
    QPointer<QWidget> child_;
};

} // namespace

void FillClientArea(DropDownForm& form, QWidget* child)
{
    child->setGeometry(form.ClientRectangle());
    // The form is the filter's parent and deletes it. The filter sees later resizes only, hence
    // the direct setGeometry before it.
    form.installEventFilter(new ClientFiller(form, child));
}

QRect TreeFormBounds(const DropDownForm& form, const QList<TreeNode>& choosable, const QRect& cellBounds)
{
    int m = 0;
    for (const TreeNode& n : choosable)
        if (const QRect b = n.Bounds(); !b.isEmpty())
            m = std::max(m, b.x() + b.width());
    const int frame = form.width() - form.ClientRectangle().width();
    // With a frame of 2, a scroll bar of 17, no scaling and m = 200 this gives 225; a cell 300
    // wide raises the result to 300.
    const int w
        = frame + Application::DpiHelper::ToDevice(6) + Platform::SystemInformation::VerticalScrollBarWidth() + m;
    return ControlPaint::GetDropDownBounds(cellBounds, QSize(std::max(w, cellBounds.width()), form.height()));
}

int StoredCount(const QString& countKey)
{
    auto& settings = Application::Parameters();
    const int count = settings.GetInt32(countKey, 0);
    if (count <= 0)
        return 0;
    // A stored count of 1000000 in settings with 40 keys comes back as 40.
    return std::min<qsizetype>(count, settings.Keys().size());
}

QStringList ReadIndexedStrings(const QString& countKey, const QString& key, bool distinct)
{
    auto& settings = Application::Parameters();
    QStringList texts;
    QSet<QString> seen;
    const int count = StoredCount(countKey);
    for (int i = 0; i < count; ++i) {
        const QString text = settings.GetString(key + QString::number(i), QString());
        if (text.isEmpty())
            continue;
        if (distinct) {
            if (seen.contains(text))
                continue;
            seen.insert(text);
        }
        texts.append(text);
    }
    return texts;
}

void WriteIndexedStrings(const QString& countKey, const QString& key, const QStringList& texts)
{
    auto& settings = Application::Parameters();
    // Must be read before the new count overwrites it. Going from 5 texts to 3 removes entries 3
    // and 4.
    const int old = StoredCount(countKey);
    for (int i = static_cast<int>(texts.size()); i < old; ++i)
        settings.Remove(key + QString::number(i));
    settings.SetInt32(countKey, static_cast<int>(texts.size()));
    for (int i = 0; i < texts.size(); ++i)
        settings.SetString(key + QString::number(i), texts.at(i));
}

void SetupFormTree(TreeView& tree, int indent)
{
    tree.setFrameShape(QFrame::NoFrame);
    tree.SetHideSelection(false);
    tree.SetIndent(Application::DpiHelper::ToDevice(indent));
    tree.SetItemHeight(Application::DpiHelper::ToDevice(16));
}

} // namespace Orvane::Forms::Controls::PickerFormDetail
