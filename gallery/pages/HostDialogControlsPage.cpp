// Controls of the host's own dialogs: layer thumbnails in the three tile
// sizes, add-in tiles, grid-line balloon pickers, the bitmap-skinned touch
// controls with the tooltip window, the circuit-number editor and the
// property selector. The line at the bottom shows the last events.
#include "Gallery.h"

#include "Forms/Controls/buttons/AddinSettingButton.h"
#include "Forms/Controls/buttons/ArchiBaseLineBalloonButton.h"
#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/ElectricCircuitNumberInfoButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/ImageButton.h"
#include "Forms/Controls/buttons/ImageCheckButton.h"
#include "Forms/Controls/buttons/ImageTrackBar.h"
#include "Forms/Controls/buttons/SelectPropertyButton.h"
#include "Forms/Controls/buttons/ToolTip.h"
#include "Forms/Controls/lists/LayerThumbnailListView.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/ElectricCircuit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Application::DpiHelper;
using SizeType = LayerThumbnailListView::ThumbnailSizeType;

// A layer of the sample drawing as a tile; the tile's icons toggle its states.
class SampleLayerItem final : public LayerThumbnailListViewItem {
public:
    // Takes its own copy of the layer, so a layer shown in two lists has separate states in each.
    // Inside the initialiser's parentheses the name means the parameter, outside it means the
    // member.
    explicit SampleLayerItem(Orvane::SampleHost::SampleLayerThumbnail layer) : layer(std::move(layer)) { }
    QImage ThumbnailImage() const override { return layer.Thumbnail; }
    QString ImageKey() const override { return layer.ImageKey; }
    QString Name() const override { return layer.Name; }
    int EntityCount() const override { return layer.EntityCount; }
    // Returns the current state rather than a stored copy. Watch changes it between 2 and 0, and
    // the tile shows the change once the list repaints.
    int Display() const override { return layer.Display; }
    int Search() const override { return layer.Search; }
    // Print and paint have fixed answers here, and Watch connects nothing for them, so they stay
    // at 2 while display and search can change.
    int Print() const override { return 2; }
    int Paint() const override { return 2; }
    bool ParentDisplay() const override { return layer.ParentDisplay; }
    bool ParentSearch() const override { return layer.ParentSearch; }
    bool ParentPrint() const override { return true; }
    bool ParentPaint() const override { return true; }
    bool DisabledDisplay() const override { return layer.DisabledDisplay; }
    bool DisabledSearch() const override { return layer.DisabledSearch; }
    bool DisabledPrint() const override { return false; }
    bool DisabledPaint() const override { return false; }
    QColor MaskBackColor() const override { return QColor(0xF7, 0xF8, 0xFA); }

    // Public because the click handlers in Watch write the new state straight into it.
    Orvane::SampleHost::SampleLayerThumbnail layer;
};

// Builds every group of controls in the constructor and connects their signals to handlers that
// end in one log line. Local lambdas such as addList, addBalloon and addTrack make the repeated
// controls; they capture by reference and run only during construction, while the signal handlers
// they connect capture by value because they live on. In most groups the initial state is set
// before the signal is connected, so setting up logs nothing. The handlers also play the host's
// part: they flip layer states, refuse add-in changes and keep the histories. Log needs the label,
// which is created before the first control.
class HostDialogControlsPage final : public QWidget {
public:
    HostDialogControlsPage()
    {
        DpiHelper::SetupDefaultFont(this);
        const double scale = DpiHelper::Scale();
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Click the eye and magnifier of a tile, double-click a picture; toggle add-ins; pick balloon ends; "
            "press the skinned buttons and drag the sliders; edit a circuit number; pick a property or one "
            "from the history."));
        intro->setWordWrap(true);
        outer->addWidget(intro);
        // Made early for the handlers, but added to the layout near the end so that it appears
        // under the groups.
        log = new QLabel(QStringLiteral("Events appear here."));

        // --- Layer thumbnails in the three sizes ---
        auto* layers = new QGroupBox(QStringLiteral("Layer thumbnails: small, medium and large tiles"));
        auto* layersRow = new QHBoxLayout(layers);
        const auto sample = Orvane::SampleHost::SampleLayerThumbnails();
        // Shows count layers starting at first; tiles says how many columns and rows of tiles the
        // list should have room for, not how many it holds.
        auto addList = [&](SizeType type, int first, int count, QSize tiles) {
            auto* list = new LayerThumbnailListView;
            list->SetSizeType(type);
            list->setObjectName(QStringLiteral("layers/%1").arg(int(type)));
            // The second bound covers a short sample: with six layers or fewer, the large list,
            // which starts at index 6, simply stays empty.
            for (int i = first; i < first + count && i < sample.size(); ++i) {
                auto item = std::make_shared<SampleLayerItem>(sample[i]);
                list->Add(item, sample[i].Group, i == first);
            }
            // Read after the size type is set, so that the measure belongs to the chosen kind of
            // tile.
            const QSize tile = list->TileSize();
            // Room for the tiles plus 24 logical pixels across and 44 for each row of tiles. The
            // small list with 2 by 3 tiles is thus two tiles plus 24 wide and three tiles plus 132
            // high.
            list->setFixedSize(tile.width() * tiles.width() + DpiHelper::ToDevice(24),
                tile.height() * tiles.height() + DpiHelper::ToDevice(44) * tiles.height());
            Watch(list);
            layersRow->addWidget(list, 0, Qt::AlignTop);
        };
        addList(SizeType::Small, 0, static_cast<int>(sample.size()), QSize(2, 3));
        // The layers at index 3 and 6 also appear in the small list, through separate items, so
        // clicking an icon in one list leaves the other unchanged.
        addList(SizeType::Medium, 3, 1, QSize(1, 1));
        addList(SizeType::Large, 6, 1, QSize(1, 1));
        layersRow->addStretch();
        outer->addWidget(layers);

        auto* middle = new QHBoxLayout;
        outer->addLayout(middle);

        // --- Add-in tiles ---
        auto* addins = new QGroupBox(QStringLiteral("Add-in tiles"));
        auto* addinsColumn = new QVBoxLayout(addins);
        auto* refuse = new CheckBox(QStringLiteral("The host refuses changes"));
        addinsColumn->addWidget(refuse);
        auto* addinsRow = new QHBoxLayout;
        addinsColumn->addLayout(addinsRow);
        for (const auto& addin : Orvane::SampleHost::SampleAddins()) {
            auto* tile = new AddinSettingButton;
            // The order matters: the unscaled size goes in first, ScaleControl then works from it,
            // and setFixedSize freezes the result so that the layout cannot stretch the tile.
            tile->resize(150, 140);
            tile->ScaleControl(QSizeF(scale, scale));
            tile->setFixedSize(tile->size());
            tile->setWindowTitle(QStringLiteral("Add-ins"));
            tile->SetAddinText(addin.Text);
            tile->SetAddinImageKey(addin.ImageKey);
            tile->SetAddinUrl(addin.Url);
            tile->SetChecked(addin.Installed);
            tile->SetIsAddinButtonTextShow(addin.Installed);
            // Turns null if the check box is destroyed before the tile, and the handler then
            // counts that as not refusing.
            QPointer<QCheckBox> refusing(refuse);
            QObject::connect(tile, &AddinSettingButton::InstallButtonClick, this,
                [this, tile, refusing](AddinSettingButtonInstallButtonClickEventArgs& e) {
                    // Written on every click, with true or false, before the log line reads it
                    // back through e.Cancel().
                    e.SetCancel(refusing && refusing->isChecked());
                    // Passing the three texts in one arg call replaces them in a single pass, so a
                    // percent sign in an add-in's text is not taken for a placeholder.
                    Log(QStringLiteral("InstallButtonClick: %1 -> %2%3")
                            .arg(tile->AddinText().section(u'\n', -1),
                                tile->Checked() ? QStringLiteral("installed") : QStringLiteral("removed"),
                                e.Cancel() ? QStringLiteral(" (refused)") : QString()));
                });
            addinsRow->addWidget(tile);
        }
        addinsRow->addStretch();
        middle->addWidget(addins);

        // --- Balloon pickers ---
        auto* balloons = new QGroupBox(QStringLiteral("Grid-line balloons"));
        auto* balloonGrid = new QGridLayout(balloons);
        // Creates one picker with its caption above it. The setup function runs at once and before
        // the connection, so the initial sides are not logged. The caption is copied into the
        // handler because the parameter is gone by the time a side is clicked.
        auto addBalloon = [&](int column, const QString& caption, QSize size,
                              const std::function<void(ArchiBaseLineBalloonButton&)>& setup) {
            auto* b = new ArchiBaseLineBalloonButton;
            b->setFixedSize(DpiHelper::ToDevice(size));
            setup(*b);
            QObject::connect(b, &ArchiBaseLineBalloonButton::CheckedChanged, this, [this, b, caption] {
                // Sides have three states, so a plain yes or no would lose the partly checked one.
                auto mark = [](Qt::CheckState s) {
                    return s == Qt::Checked  ? QStringLiteral("on")
                        : s == Qt::Unchecked ? QStringLiteral("off")
                                             : QStringLiteral("mixed");
                };
                Log(QStringLiteral("%1: top %2, bottom %3, left %4, right %5")
                        .arg(caption, mark(b->TopCheckState()), mark(b->BottomCheckState()), mark(b->LeftCheckState()),
                            mark(b->RightCheckState())));
            });
            balloonGrid->addWidget(new QLabel(caption), 0, column);
            balloonGrid->addWidget(b, 1, column, Qt::AlignTop | Qt::AlignLeft);
        };
        addBalloon(0, QStringLiteral("Free"), QSize(66, 66), [](ArchiBaseLineBalloonButton& b) {
            b.SetTopChecked(true);
            b.SetLeftChecked(true);
        });
        addBalloon(1, QStringLiteral("Select mode"), QSize(66, 66), [](ArchiBaseLineBalloonButton& b) {
            b.SetBottomChecked(true);
            b.SetSelectMode(true);
        });
        addBalloon(2, QStringLiteral("Mixed sides"), QSize(66, 66), [](ArchiBaseLineBalloonButton& b) {
            // A mixed side needs the check-state setter, since the plain checked setter takes just
            // on or off. The log shows such a side as "mixed".
            b.SetTopCheckState(Qt::PartiallyChecked);
            b.SetRightCheckState(Qt::PartiallyChecked);
            b.SetBottomChecked(true);
        });
        addBalloon(3, QStringLiteral("Two balloons"), QSize(66, 66), [](ArchiBaseLineBalloonButton& b) {
            b.SetTwoBalloonMode(true);
            b.SetLeftChecked(true);
        });
        addBalloon(4, QStringLiteral("Large"), QSize(132, 132), [](ArchiBaseLineBalloonButton& b) {
            b.SetTopChecked(true);
            b.SetRightCheckState(Qt::PartiallyChecked);
        });
        middle->addWidget(balloons);
        middle->addStretch();

        auto* lower = new QHBoxLayout;
        outer->addLayout(lower);

        // --- Skinned touch controls and the tooltip window ---
        auto* skins = new QGroupBox(QStringLiteral("Skinned touch controls"));
        auto* skinGrid = new QGridLayout(skins);
        const auto plain = Orvane::SampleHost::SampleImageButtonSkin(false);
        const auto rocker = Orvane::SampleHost::SampleImageButtonSkin(true);
        // Copies the skin's bitmaps and pressed areas into a new button and puts its caption in
        // row 0 and the button in row 1 of the given column.
        auto addButton = [&](int column, const QString& caption, const Orvane::SampleHost::SampleButtonSkin& skin) {
            auto* b = new ImageButton;
            b->ImageUp = skin.Up;
            b->ImageHover = skin.Hover;
            b->ImageDowns = skin.Downs;
            b->RectDowns = skin.RectDowns;
            // Sizes the widget in logical pixels: a bitmap of 224 by 88 pixels with a device pixel
            // ratio of 2 gives 112 by 44. Using the raw pixel size would make it twice as large on
            // such a display.
            b->setFixedSize(skin.Up.deviceIndependentSize().toSize());
            QObject::connect(b, &ImageButton::ButtonClick, this, [this, caption] { Log(caption + ": ButtonClick"); });
            skinGrid->addWidget(new QLabel(caption), 0, column);
            skinGrid->addWidget(b, 1, column, Qt::AlignTop | Qt::AlignLeft);
        };
        addButton(0, QStringLiteral("Button"), plain);
        addButton(1, QStringLiteral("Rocker"), rocker);
        auto* broken = new ImageButton; // no bitmaps: the outline stands in
        // Without a bitmap there is nothing to take a size from, so it is given by hand.
        broken->setFixedSize(DpiHelper::ToDevice(QSize(112, 44)));
        skinGrid->addWidget(new QLabel(QStringLiteral("Missing bitmap")), 0, 2);
        skinGrid->addWidget(broken, 1, 2, Qt::AlignTop | Qt::AlignLeft);

        const auto checkSkin = Orvane::SampleHost::SampleImageCheckButtonSkin();
        auto* check = new ImageCheckButton;
        // Six bitmaps: up, hover and down, once for the unchecked and once for the checked state.
        check->ImageUp = checkSkin.Up;
        check->ImageHover = checkSkin.Hover;
        check->ImageDown = checkSkin.Down;
        check->ImageCheckUp = checkSkin.CheckUp;
        check->ImageCheckHover = checkSkin.CheckHover;
        check->ImageCheckDown = checkSkin.CheckDown;
        // Set before the connection below, so the initial state does not appear as an event.
        check->SetChecked(true);
        // The size comes from the Up bitmap alone, so the other five have to suit the same
        // dimensions.
        check->setFixedSize(checkSkin.Up.deviceIndependentSize().toSize());
        QObject::connect(check, &ImageCheckButton::CheckChanged, this, [this, check] {
            Log(QStringLiteral("CheckChanged: %1")
                    .arg(check->Checked() ? QStringLiteral("on") : QStringLiteral("off")));
        });
        skinGrid->addWidget(new QLabel(QStringLiteral("Toggle")), 2, 0);
        skinGrid->addWidget(check, 3, 0, Qt::AlignTop | Qt::AlignLeft);

        // The direction chooses both the skin and the bar's own mode, and passing one flag to both
        // keeps them in step.
        auto addTrack = [&](int row, int column, bool horizontal, double value) {
            const auto skin = Orvane::SampleHost::SampleImageTrackBarSkin(horizontal);
            auto* bar = new ImageTrackBar;
            bar->ImageBack = skin.Back;
            bar->ImageBackHover = skin.BackHover;
            bar->ImageVal = skin.Val;
            bar->ImageValHover = skin.ValHover;
            bar->TrackSize = skin.TrackSize;
            bar->IsHorizontal = horizontal;
            // The range is in place before the value is set, so 35 and 70 are already within 0 to
            // 100 when the bar receives them.
            bar->Minimum = 0;
            bar->Maximum = 100;
            bar->SetBarValue(value);
            bar->setFixedSize(skin.Size);
            QObject::connect(bar, &ImageTrackBar::ValueChanged, this, [this, bar, horizontal] {
                // The value is written with one decimal, so 35 reads 35.0.
                Log(QStringLiteral("%1 slider: %2")
                        .arg(horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical"))
                        .arg(bar->BarValue(), 0, 'f', 1));
            });
            skinGrid->addWidget(bar, row, column, Qt::AlignTop | Qt::AlignLeft);
        };
        skinGrid->addWidget(new QLabel(QStringLiteral("Sliders")), 2, 1);
        addTrack(3, 1, true, 35);
        addTrack(3, 2, false, 70);

        auto* tipButton = new FlatButton;
        tipButton->SetButtonText(QStringLiteral("Show tooltip at the pointer"));
        tipButton->setFixedSize(DpiHelper::ToDevice(QSize(190, 24)));
        // The page is the parent and so deletes the tooltip; the click handler reuses this one
        // object for each showing.
        tip = new ToolTip(this);
        QObject::connect(tipButton, &FlatButton::ButtonClick, this,
            [this] { tip->Show(QStringLiteral("配管 25A  SGP  L=1,250 mm")); });
        // Spans the three columns below the toggle and the sliders, so the wide button does not
        // stretch one column.
        skinGrid->addWidget(tipButton, 4, 0, 1, 3, Qt::AlignLeft);
        lower->addWidget(skins);

        // --- Circuit number and property selection ---
        auto* records = new QGroupBox(QStringLiteral("Circuit number and property"));
        auto* recordsColumn = new QVBoxLayout(records);
        auto* circuit = new ElectricCircuitNumberInfoButton;
        // Scales from the size the control gives itself, so no resize comes first as it does for
        // the add-in tiles. The next line then freezes the result.
        circuit->ScaleControl(QSizeF(scale, scale));
        circuit->setFixedSize(circuit->size());
        circuit->SetCircuitTypeSetting(Orvane::SampleHost::CircuitTypeSetting());
        circuit->SetParentBoardNameList(Orvane::SampleHost::SampleBoardNames());
        // Counts down because an added number goes to the front of the history, so the finished
        // list reads 1 to 12.
        for (int n = 12; n >= 1; --n)
            circuit->AddCircuitNumberNameHistory(QString::number(n));
        circuit->SetCircuitNumberSubScriptList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        Orvane::Tools::ElectricCircuitNumberInfoEx info;
        info.ParentBoardName = QStringLiteral("L-1");
        info.CircuitType = Orvane::Tools::ElectricCircuitType::Lighting;
        info.CircuitNumberName = QStringLiteral("3");
        info.CircuitNumberSubScript = QStringLiteral("a");
        // Comes after the boards, types and subscripts have been supplied, and before the handler
        // is connected, so the starting record of board L-1, number 3 and subscript a is not
        // logged as a change.
        circuit->SetCircuitNumberInfo(info);
        QObject::connect(circuit, &ElectricCircuitNumberInfoButton::CircuitNumberInfoChanged, this,
            [this, circuit](QWidget* sender) {
                // Which part changed is read from the control's ChangedControl member, as the
                // signal passes just the sender. It is logged as its numeric value.
                Log(QStringLiteral("CircuitNumberInfoChanged from %1 (%2)")
                        .arg(sender->objectName())
                        .arg(int(circuit->ChangedControl)));
            });
        QObject::connect(circuit, &ElectricCircuitNumberInfoButton::LoadDropDownButtonClicked, this, [this, circuit] {
            // Takes the number without its subscript: with the starting record, 3 goes to the
            // front of the history and the letter a is left out.
            const QString number = circuit->CircuitNumberInfo().CircuitNumberName;
            circuit->AddCircuitNumberNameHistory(number);
            Log(QStringLiteral("Detail button: %1 moved to the front of the history").arg(number));
        });
        recordsColumn->addWidget(circuit);

        auto* selector = new SelectPropertyButton;
        // Fixes the size the control has after construction; unlike the circuit editor, it gets no
        // ScaleControl call from the page.
        selector->setFixedSize(selector->size());
        // Categories, custom properties, external names, zones and tree settings come from
        // separate sample sources; the board titles are given here in place.
        selector->CategoryItems().AddRange(Orvane::SampleHost::SampleCategoryNames());
        selector->CustomPropertySettings = Orvane::SampleHost::SampleCustomPropertySettings();
        selector->LoadedExternalPropertyNames = Orvane::SampleHost::SampleLoadedExternalPropertyNames();
        selector->ZoneCategories = Orvane::SampleHost::SampleZoneCategories();
        selector->EntityTreeSettingNames = Orvane::SampleHost::SampleEntityTreeSettingNames();
        selector->AddElBoardManagementPrimaryTableItemTitles(
            { QStringLiteral("盤名"), QStringLiteral("回路数"), QStringLiteral("主幹容量") });
        selector->SetHistoryKey(QStringLiteral("Gallery.PropertyHistory"));
        QObject::connect(selector, &SelectPropertyButton::PropertyUpdated, this, [this, selector] {
            // Recording the pick is left to the page: this call puts the newly chosen property
            // into the history that the intro text offers for picking.
            selector->AddHistory();
            Log(QStringLiteral("PropertyUpdated: [%1] %2").arg(selector->CategoryName(), selector->PropertyName()));
        });
        QObject::connect(selector, &SelectPropertyButton::SpuitButtonClicked, this,
            [this] { Log(QStringLiteral("SpuitButtonClicked")); });
        recordsColumn->addWidget(selector);
        recordsColumn->addStretch();
        lower->addWidget(records);
        lower->addStretch();

        outer->addWidget(log);
        // Takes up the spare height, so the groups and the log line stay together at the top when
        // the window grows.
        outer->addStretch();
    }

private:
    // Connects one list's icon clicks and double clicks. The items are the model: a click changes
    // the layer stored in the item, and the list then reads it again through Display or Search.
    void Watch(LayerThumbnailListView* list)
    {
        // Turns 2 into 0 and any other value into 2. The list is not told that its item changed,
        // so the viewport is updated here; without that the old icon would stay until the next
        // repaint.
        auto toggled = [list](int& state) {
            state = state == 2 ? 0 : 2;
            list->viewport()->update();
        };
        QObject::connect(list, &LayerThumbnailListView::DisplayClick, this,
            [this, toggled](const LayerThumbnailListViewItemEventArgs& e) {
                // The unchecked cast holds because addList puts nothing but SampleLayerItem into
                // these lists; another item type would need a checked cast. A null item stays null
                // through the cast and is caught by the next test.
                auto* item = static_cast<SampleLayerItem*>(e.Item().get());
                // A disabled icon ignores the click altogether: no change of state and no log
                // line.
                if (!item || item->layer.DisabledDisplay)
                    return;
                toggled(item->layer.Display);
                Log(QStringLiteral("DisplayClick: %1 (tile %2)").arg(item->Name()).arg(e.Index()));
            });
        // Works like the display handler but on the search state with its own disabled flag, so
        // the two icons of a tile switch independently.
        QObject::connect(list, &LayerThumbnailListView::SearchClick, this,
            [this, toggled](const LayerThumbnailListViewItemEventArgs& e) {
                auto* item = static_cast<SampleLayerItem*>(e.Item().get());
                if (!item || item->layer.DisabledSearch)
                    return;
                toggled(item->layer.Search);
                Log(QStringLiteral("SearchClick: %1 (tile %2)").arg(item->Name()).arg(e.Index()));
            });
        QObject::connect(
            list, &LayerThumbnailListView::ItemDoubleClick, this, [this](const LayerThumbnailListViewItemEventArgs& e) {
                // Needs just the base class's Name, so there is no cast, and an event without an
                // item logs an empty name.
                Log(QStringLiteral("ItemDoubleClick: %1").arg(e.Item() ? e.Item()->Name() : QString()));
            });
    }

    // Replaces the previous text, so the label shows the latest event alone.
    void Log(const QString& text) { log->setText(text); }

    QLabel* log = nullptr;
    ToolTip* tip = nullptr;
};

} // namespace

ORVANE_GALLERY_PAGE(75, "Host dialog controls", [] { return new HostDialogControlsPage; });
