#pragma once

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "host/DocumentObjects.h"

#include <optional>

namespace Orvane::Forms::Controls {

// A button that picks a zone of a zone category by index: it shows the
// zone's name and colour swatch and opens a column of zone buttons. Without
// zones it opens nothing; an index outside the zones shows no name and no
// swatch.
class ZoneComboBox : public FlatButton, public IAccessibleValue {
    Q_OBJECT
public:
    explicit ZoneComboBox(QWidget* parent = nullptr);
    ~ZoneComboBox() override;

    const std::optional<Tools::ZoneCategory>& ZoneCategory() const { return zoneCategory; }
    void SetZoneCategory(const std::optional<Tools::ZoneCategory>& value);
    // -1 for none; a change updates the swatch, repaints and raises
    // SelectedChanged.
    int Selected() const { return selected; }
    void SetSelected(int value);
    // The chosen zone's name, or empty. Setting it selects the zone of that
    // name (none without a category) without an event.
    QString SelectedText() const;
    void SetSelectedText(const QString& value);
    std::optional<Tools::ZoneData> SelectedZoneData() const;
    int Count() const { return zoneCategory ? zoneCategory->Count() : 0; }

    QString GetButtonText() const override { return SelectedText(); }
    QPixmap GetButtonImage() const override { return QPixmap(); }

    // What assistive technology reads: the box as a combo box with the text it shows.
    QString AccessibleDefaultName() const override { return QStringLiteral("Zone"); }
    QString AccessibleValue() const override { return SelectedText(); }

signals:
    void SelectedChanged();

protected:
    void OnButtonClick() override;

private:
    void UpdateIconColor();

    std::optional<Tools::ZoneCategory> zoneCategory;
    int selected = -1;
};

} // namespace Orvane::Forms::Controls
