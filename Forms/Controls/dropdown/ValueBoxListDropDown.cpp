#include "Forms/Controls/dropdown/ValueBoxListDropDown.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/dropdown/DropDownFormListBoxWithCategory.h"
#include "Forms/Controls/dropdown/TextItemWidthBatch.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/ValueBoxItemWithCategory.h"
#include "host/DpiHelper.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPointer>

#include <cmath>
#include <optional>

namespace Orvane::Forms::Controls {

namespace {

bool isCategoryItem(const QVariant& item)
{
    return item.metaType() == QMetaType::fromType<ValueBoxItemWithCategory>();
}

// What the widths of a box's plain text rows depend on.
struct RowWidthKey {
    quint64 revision = 0;
    QFont font;
    double scale = 0.0;
    QStringList displayTexts;
    QStringList suffixTexts;
    QString formatString;
    Controls::ValueType valueType = Controls::ValueType::Text;
    QChar passwordChar;
    QLocale locale;

    bool operator==(const RowWidthKey& o) const
    {
        return revision == o.revision && font == o.font && scale == o.scale && displayTexts == o.displayTexts
            && suffixTexts == o.suffixTexts && formatString == o.formatString && valueType == o.valueType
            && passwordChar == o.passwordChar && locale == o.locale;
    }
};

// The widest row of a box, kept on the box (and gone with it) until
// something the widths depend on changes.
class RowWidthCache final : public QObject {
public:
    explicit RowWidthCache(QObject* box) : QObject(box) { }
    std::optional<RowWidthKey> key;
    int width = 0;

    static RowWidthCache* Of(ValueBox& box)
    {
        for (QObject* child : box.children())
            if (auto* cache = dynamic_cast<RowWidthCache*>(child))
                return cache;
        return new RowWidthCache(&box);
    }
};

// How much wider the list font sets a text than the box's own font.
double fontWidthRatio(const QFont& to, const QFont& from)
{
    if (to == from)
        return 1.0;
    const QString sample = QStringLiteral("Sample text 0123456789");
    const double base = QFontMetricsF(from).horizontalAdvance(sample);
    return base > 0.0 ? QFontMetricsF(to).horizontalAdvance(sample) / base : 1.0;
}

} // namespace

int ValueBoxListDropDown::MeasureItems(ValueBox& box)
{
    // The rows are drawn in the list's font: measured in it as well.
    const QFont listFont = Application::DpiHelper::DefaultFont();
    // Plain text rows measured by the box itself depend only on what the key
    // holds; rows a handler or a subclass measures are measured every time.
    const bool plainText = !box.OwnerDrawItem() && !box.IsShowImage() && !box.IsShowColor();
    RowWidthCache* cache = nullptr;
    RowWidthKey key;
    if (plainText) {
        key = RowWidthKey { box.Items().Revision(), listFont, Application::DpiHelper::Scale(), box.DispleyTexts(),
            box.SuffixTexts(), box.FormatString(), box.ValueType(), box.PasswordChar(), QLocale() };
        cache = RowWidthCache::Of(box);
        if (cache->key == key)
            return cache->width;
    }

    TextItemWidthBatch batch(listFont);
    box.textWidthBatch = &batch;
    const int count = box.Items().Count();
    batch.SetTextSource([&box](int index) { return box.rowText(index); });
    QPointer<ValueBox> alive(&box);
    for (int i = 0; i < count; ++i) {
        Platform::MeasureItemEventArgs e(i, box.ItemHeight());
        box.OnMeasureItem(e);
        if (!alive)
            return 0;
        batch.Report(i, e.ItemWidth());
    }
    box.textWidthBatch = nullptr;
    int width = batch.MaxWidth();
    if (box.OwnerDrawItem()) {
        // A MeasureItem handler measures in the box's font.
        width = static_cast<int>(std::ceil(width * fontWidthRatio(listFont, box.font())));
    }
    if (cache) {
        cache->key.reset();
        if (batch.ForeignReports() == 0) {
            cache->key = key;
            cache->width = width;
        }
    }
    return width;
}

DropDownForm* ValueBoxListDropDown::Open(ValueBox& box)
{
    const QRect boxBounds = box.BoxBounds();
    const QRect cellBounds(box.mapToGlobal(boxBounds.topLeft()), boxBounds.size());
    const ValueBoxItems& items = box.Items();
    ValueBox* opener = &box;
    DropDownForm* opened = nullptr;

    if (items.Count() > 0 && isCategoryItem(items.Item(0))) {
        auto* form = new DropDownFormListBoxWithCategory(opener);
        QString category;
        for (int i = 0; i < items.Count(); ++i) {
            const QVariant item = items.Item(i);
            if (isCategoryItem(item)) {
                const auto entry = item.value<ValueBoxItemWithCategory>();
                category = entry.Category;
                form->AddItem(entry.Category, entry.Name);
            } else {
                // An item of another kind in a category list stays in the
                // current category, so that flat indexes keep matching the
                // box's items.
                form->AddItem(category, ValueBox::GetItemValue(item));
            }
        }
        form->SetSelectedIndex(box.SelectedIndex());
        QObject::connect(form, &DropDownFormListBoxWithCategory::Selected, opener,
            [opener](const SelectedIndexEventArgs& e) { opener->DropDownListSelected(e.Index()); });
        form->CalcBounds(cellBounds);
        opened = form;
    } else {
        // Measured first: a MeasureItem handler may delete the box.
        const QPointer<ValueBox> alive(opener);
        const int itemWidth = box.DropDownListItemWidth();
        if (!alive)
            return nullptr;
        auto* form = new DropDownFormListBox(opener);
        form->SetMinimumHeight(box.DropDownMinimumHeight());
        form->SetMaximumHeight(box.DropDownMaximumHeight());
        form->SetDropDownOwnerDrawItems(items.Count(), itemWidth, box.ItemHeight());
        form->SetSelectedIndex(box.DropDownListSelectedIndex());
        // The rows are the box's own list items (no ComboBoxEdit state).
        QObject::connect(form, &DropDownFormListBox::DrawItem, opener,
            [opener](Platform::DrawItemEventArgs& e) { opener->OnDrawItem(e); });
        QObject::connect(form, &DropDownFormListBox::Selected, opener,
            [opener](const SelectedIndexEventArgs& e) { opener->DropDownListSelected(e.Index()); });
        form->CalcBounds(cellBounds);
        opened = form;
    }
    QObject::connect(opened, &DropDownForm::Closed, opener, [opener] { opener->DropDownListClosed(); });
    // A list combo box is all button; the other styles open from the button part.
    opened->SetOpenerButton(opener,
        box.Style() == ValueBoxStyle::ListComboBox ? boxBounds : ControlPaint::GetComboBoxButtonBounds(boxBounds));
    const QPointer<DropDownForm> shown(opened);
    opened->Show(opener);
    if (!shown)
        return nullptr; // gone with its box
    box.DropDownListShown();
    return opened;
}

} // namespace Orvane::Forms::Controls
