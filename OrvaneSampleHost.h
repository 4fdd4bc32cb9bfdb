#pragma once

// The embedded default host: realistic CAD tables, settings in an INI file,
// icon stores, command dispatch, the drop-down form manager and a message box.
#include <QImage>
#include <QList>
#include <QPair>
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
