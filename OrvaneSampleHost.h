#pragma once

// The embedded default host: realistic CAD tables, settings in an INI file,
// icon stores, command dispatch, the drop-down form manager and a message box.
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include "host/PartsID.h"

namespace Orvane::Tools {
class Colors;
class Widths;
class PatternsEx;
class HatchStyles;
class SpotPartsTree;
class ElectricBoardManagementInfo;
class FloorHeightSetting;
struct LayerInfo;
} // namespace Orvane::Tools

class QWidget;

namespace Orvane::SampleHost {

// Installs the sample host's providers in the facade, with settings in that
// file (created when missing). Call after the QApplication exists.
void Install(const QString& settingsFile);
// Removes the providers again (the facade falls back to its defaults).
void Uninstall();

// The factor DpiHelper::ToDevice applies (1 = 96 DPI, 2 = 192 DPI).
void SetScale(double factor);
// A fixed working area for every screen rectangle; an empty rectangle goes
// back to the real screens.
void SetWorkingArea(const QRect& area);

Orvane::Tools::Colors& Colors();
Orvane::Tools::Widths& Widths();
Orvane::Tools::PatternsEx& Patterns();
Orvane::Tools::HatchStyles& HatchStyles();
// The sample building's floors (B1F to RF, current floor 1F), a new table on
// every call.
std::shared_ptr<Orvane::Tools::FloorHeightSetting> FloorHeights();

// The window the sample main form runs commands for (nullptr: none).
void SetMainWindow(QWidget* window);
// Commands run through MainForm::OnCommand, oldest first (for tests and the
// gallery's log).
QStringList CommandLog();
void ClearCommandLog();
// Enabled/checked state the sample main form reports for a command.
void SetCommandState(const QString& command, bool enabled, bool checked);
// The errors shown through MessageBox::ShowError, as "caption: text".
QStringList ErrorLog();
void ClearErrorLog();
// The host's debug log (Message::Debug and the settings file's problems), as
// "[category] text", oldest first; the last 1000 entries are kept.
QStringList DebugLog();
void ClearDebugLog();
// Turns a named debug switch of the host on or off (and debug mode with it).
void SetDebugSwitch(const QString& name, bool on);
// The sample drawing's layers, spot-parts catalogue and board-management
// structure.
QList<Orvane::Tools::LayerInfo> Layers();
std::shared_ptr<Orvane::Tools::SpotPartsTree> SpotPartsCatalogue();
std::shared_ptr<Orvane::Tools::ElectricBoardManagementInfo> BoardManagementInfo();
// The folder with the sample report templates.
QString TemplatesFolder();
// The folder with the sample help pages (the host's help folder).
QString HelpFolder();

// A part of the sample parts catalogue: identifiers (parts of one kind share
// their base part), properties in display order, the property names whose
// name or value shows highlighted, and a picture (none for some parts).
struct CataloguePart {
    Orvane::Tools::PartsID ID;
    Orvane::Tools::PartsID BaseID;
    QList<QPair<QString, QString>> Properties;
    QSet<QString> HighlightNames;
    QSet<QString> HighlightValues;
    QImage Image;
};
// The first `count` parts of the catalogue: the kinds (fittings, valves,
// duct parts, equipment) in every size, then further series of them.
QList<CataloguePart> PartsCatalogue(int count = 24);
// The picture of a part kind at a size; PartsKindCount() kinds exist.
QImage PartsImage(int kind, const QSize& size);
int PartsKindCount();

} // namespace Orvane::SampleHost

// Sample data for the tree, special and document pickers.
#include "host/ConstructDivisionSetting.h"
#include "host/DocumentObjects.h"
#include "host/FireCompartmentPartsInfos.h"

namespace Orvane::SampleHost {

// Drawings attached to the sample document (one of them disabled, one
// without a group).
Orvane::Tools::ExternalReferenceSetting ExternalReferences();
// Layouts in tab groups, with their viewports.
QList<Orvane::Tools::DocumentInformation::Layout> DocumentLayouts();
Orvane::Tools::ConstructDivisionSetting ConstructDivisions();
Orvane::Tools::ZoneCategory Zones();
Orvane::Tools::FireCompartmentPartsInfos FireCompartmentParts();
// Equipment of the sample building by backslash path (\group\...\name).
QStringList EquipmentPaths();

} // namespace Orvane::SampleHost

// Sample data for tag editors and list views (the gallery and tests use it).
namespace Orvane::SampleHost {

// A tag the sample host offers: a colour tag (Rgb set), a label tag (Label)
// or an image tag (ImageKey set).
struct SampleTag {
    QString Text;
    unsigned Rgb = 0; // 0xRRGGBB; 0 for none
    bool Label = false;
    QString ImageKey;
};
QList<SampleTag> SampleTags();

// A row of a building-services parts list: cells, an icon key and the
// index of its group in SamplePartGroups(). Notes may hold links.
struct SamplePart {
    QStringList Cells; // name, size, material, note
    QString ImageKey;
    int Group = 0;
};
QStringList SamplePartGroups();
QList<SamplePart> SampleParts();

} // namespace Orvane::SampleHost

// Sample data for the host dialog controls: layer thumbnails, add-in tiles,
// skins of the touch controls, circuit types and the property catalogue.
namespace Orvane::Tools {
class ElectricCircuitTypeSetting;
class CustomPropertySettings;
class LoadedExternalPropertyNames;
} // namespace Orvane::Tools

namespace Orvane::SampleHost {

// A layer (or layer folder) of the sample drawing with its thumbnail (a null
// image for a layer without a preview) and its states.
struct SampleLayerThumbnail {
    QString Group;
    QString Name;
    QString ImageKey;
    int EntityCount = 0;
    int Display = 2;
    int Search = 2;
    bool ParentDisplay = true;
    bool ParentSearch = true;
    bool DisabledDisplay = false;
    bool DisabledSearch = false;
    QImage Thumbnail;
};
QList<SampleLayerThumbnail> SampleLayerThumbnails();

// An add-in of the add-in settings page.
struct SampleAddin {
    QString Text;
    QString ImageKey; // in the large store
    QString Url;
    bool Installed = false;
};
QList<SampleAddin> SampleAddins();

// Bitmaps of the skinned touch controls, at the host scale and the screen's
// pixel ratio. A rocker button has two pressed halves.
struct SampleButtonSkin {
    QPixmap Up;
    QPixmap Hover;
    QList<QPixmap> Downs;
    QList<QRect> RectDowns;
};
SampleButtonSkin SampleImageButtonSkin(bool rocker);
struct SampleCheckSkin {
    QPixmap Up, Hover, Down, CheckUp, CheckHover, CheckDown;
};
SampleCheckSkin SampleImageCheckButtonSkin();
struct SampleTrackSkin {
    QPixmap Back, BackHover, Val, ValHover;
    QRect TrackSize; // the thumb's place across the slider and its size
    QSize Size; // the control's size
};
SampleTrackSkin SampleImageTrackBarSkin(bool horizontal);

// The web pages the sample shell opened (headless runs only record them).
QStringList OpenedUrls();
void ClearOpenedUrls();
// Whether a control is registered for the host's touch gestures.
bool IsGestureRegistered(const QWidget* control);

// Circuit types with the user's own name for one of them, and board names.
std::shared_ptr<Orvane::Tools::ElectricCircuitTypeSetting> CircuitTypeSetting();
QStringList SampleBoardNames();
// What a property selector is given by its owner.
QStringList SampleZoneCategories();
QStringList SampleEntityTreeSettingNames();
std::shared_ptr<Orvane::Tools::CustomPropertySettings> SampleCustomPropertySettings();
std::shared_ptr<Orvane::Tools::LoadedExternalPropertyNames> SampleLoadedExternalPropertyNames();
// The categories an owner lists (the host's order without the two board tables).
QStringList SampleCategoryNames();

} // namespace Orvane::SampleHost
