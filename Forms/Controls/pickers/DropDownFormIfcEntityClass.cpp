/*
 * Lets the user choose between an automatic class and one picked in a schema tree, and packs the
 * result into one text. SetData fills the automatic and manual pairs and sets the two buttons,
 * whose toggled signals run OnChoiceChanged; that keeps them exclusive and enables the tree
 * through ApplyChoice. Selecting a node rewrites the manual pair, which ClassValue then reads
 * instead of the node's own text. The data has to be set before the form is shown for OnShown to
 * find the starting node from the pairs. OnClosed saves the size first and then reports.
 */
#include "Forms/Controls/pickers/DropDownFormIfcEntityClass.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/RadioButton.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/pickers/TreePickerDetail.h"
#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/LanguageText.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/SettingsProvider.h"
#include "platform/Deferred.h"

#include <QPointer>
#include <QRadioButton>

#include <vector>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

const QString kAbstract = QStringLiteral("Abstract");
const QString kEntityClass = QStringLiteral("EntityClass");
const QString kEntityType = QStringLiteral("EntityType");
const QString kAutoText = QStringLiteral("自動");

// Abstract wins over the entity type. The result is the node's image key and also how the
// selection and click handlers tell the kinds of node apart.
QString kindOf(const Tools::IfcEntityInfo& info)
{
    if (info.IsAbstract)
        return kAbstract;
    return info.EntityType == 1 ? kEntityType : kEntityClass;
}

Tools::IfcEntityInfo recordOf(const TreeNode& node)
{
    return node.Tag().value<Tools::IfcEntityInfo>();
}

} // namespace

const QString DropDownFormIfcEntityClass::WidthKey = QStringLiteral("DropDownFormIfcEntityClass.w");
const QString DropDownFormIfcEntityClass::HeightKey = QStringLiteral("DropDownFormIfcEntityClass.h");

DropDownFormIfcEntityClass::DropDownFormIfcEntityClass(Tools::IfcSchemaVersionInfo::Versions version, QWidget* owner)
    : DropDownForm(owner),
      radioButtonAuto(new RadioButton(kAutoText, this)),
      radioButtonSelect(new RadioButton(QStringLiteral("要素クラス / 要素タイプの選択"), this)),
      treeViewEntityClass(new PlatformTreeView(this))
{
    SetFormBorderStyle(BorderStyle::SizableToolWindow);
    SetClientSize(DpiHelper::ToDevice(QSize(418, 368)));
    // Both choices may be off (an empty value), so exclusivity is kept here.
    radioButtonAuto->setAutoExclusive(false);
    radioButtonSelect->setAutoExclusive(false);
    radioButtonAuto->setChecked(true);
    treeViewEntityClass->SetHideSelection(false);
    treeViewEntityClass->SetItemHeight(DpiHelper::ToDevice(16));
    treeViewEntityClass->SetIndent(DpiHelper::ToDevice(19));
    setTabOrder(radioButtonAuto, radioButtonSelect);
    setTabOrder(radioButtonSelect, treeViewEntityClass);
    BuildTree(version);
    // The signals are connected further down, so checking the button above ran no handler. This
    // call disables the tree to match the automatic choice.
    ApplyChoice();
    connect(radioButtonAuto, &QRadioButton::toggled, this,
        [this](bool checked) { OnChoiceChanged(radioButtonAuto, checked); });
    connect(radioButtonSelect, &QRadioButton::toggled, this,
        [this](bool checked) { OnChoiceChanged(radioButtonSelect, checked); });
    connect(treeViewEntityClass, &PlatformTreeView::AfterSelect, this, [this](const TreeViewEventArgs& e) {
        const TreeNode node = e.Node();
        // A class clears the type, since an empty type is what marks a class in the value; a type
        // takes its class from the parent node. An abstract node matches neither branch and leaves
        // the last pair standing.
        if (node.ImageKey() == kEntityClass) {
            manualEntityClass = node.Text();
            manualEntityType.clear();
        } else if (node.ImageKey() == kEntityType && !node.Parent().IsNull()) {
            manualEntityClass = node.Parent().Text();
            manualEntityType = node.Text();
        }
    });
    connect(treeViewEntityClass, &PlatformTreeView::NodeMouseClick, this, [this](const TreeNodeMouseClickEventArgs& e) {
        const TreeNode node = e.Node();
        if (e.Button() != Qt::LeftButton || node.IsNull() || !node.Bounds().contains(e.Location()))
            return;
        // Selecting an abstract node does not set the manual pair, so the click moves on to its
        // first child.
        if (node.ImageKey() == kAbstract && node.Nodes().Count() > 0)
            treeViewEntityClass->SetSelectedNode(node.FirstNode());
        // After the click has finished.
        TreePickerDetail::CloseLater(*this);
    });
    // The null event skips the base handler and just runs the layout.
    resizeEvent(nullptr);
}

DropDownFormIfcEntityClass::~DropDownFormIfcEntityClass() = default;

void DropDownFormIfcEntityClass::BuildTree(Tools::IfcSchemaVersionInfo::Versions version)
{
    const Tools::IfcEntityInfos* infos = Application::IfcEntityInfosDic(version);
    if (!infos)
        return;
    treeViewEntityClass->BeginUpdate();
    // Depth first with a stack of our own: a deep schema cannot exhaust the call stack.
    struct Pending {
        const Tools::IfcEntityInfo* info;
        TreeNodeCollection into;
    };
    std::vector<Pending> stack;
    // Pushed in reverse because the stack returns the last entry first: roots A and B go in as B,
    // A, so A and its whole subtree are added before B. Roots without child classes are left out;
    // deeper entries are not filtered.
    for (auto it = infos->Values.crbegin(); it != infos->Values.crend(); ++it)
        if (it->ChildClassCount > 0)
            stack.push_back({ &*it, treeViewEntityClass->Nodes() });
    while (!stack.empty()) {
        Pending p = stack.back();
        stack.pop_back();
        TreeNode node = p.into.Add(p.info->Id, p.info->Id, kindOf(*p.info));
        // A copy is trimmed because the pointers on the stack lead into the host's own table,
        // which must stay whole while the tree is built. The Id left in the record is what
        // FindNode compares.
        Tools::IfcEntityInfo record = *p.info;
        record.Values.clear(); // the children are the child nodes
        node.SetTag(QVariant::fromValue(record));
        for (auto it = p.info->Values.crbegin(); it != p.info->Values.crend(); ++it)
            stack.push_back({ &*it, node.Nodes() });
    }
    treeViewEntityClass->EndUpdate();
    // Every node starts expanded.
    treeViewEntityClass->ExpandAll();
}

void DropDownFormIfcEntityClass::SetData(
    const QString& isAutoSelectStr, const QString& autoEntityClassType, const QString& manualEntityClassType)
{
    if (isAutoSelectStr.isEmpty()) {
        // Both buttons change with OnChoiceChanged silenced, so ApplyChoice is called by hand
        // afterwards and disables the tree.
        settingChoice = true;
        radioButtonAuto->setChecked(false);
        radioButtonSelect->setChecked(false);
        settingChoice = false;
        ApplyChoice();
        initValue = isAutoSelectStr;
        return;
    }
    // The flag is the text before the first bar, so a full value such as "True|A|B" is accepted as
    // well as a plain "True".
    SetIsAutoSelect(Math::StringConvert::ToBoolean(isAutoSelectStr.split(u'|').first()));
    const QStringList autoParts = autoEntityClassType.split(u'|');
    // A text with fewer than two parts leaves the earlier pair as it was; parts after the second
    // are ignored.
    if (autoParts.size() >= 2) {
        autoEntityClass = autoParts.at(0);
        autoEntityType = autoParts.at(1);
    }
    const QStringList manualParts = manualEntityClassType.split(u'|');
    if (manualParts.size() >= 2) {
        manualEntityClass = manualParts.at(0);
        manualEntityType = manualParts.at(1);
    }
    // The type is the more specific name, so the label shows the class only when there is no type.
    const QString& shown = !autoEntityType.isEmpty() ? autoEntityType : autoEntityClass;
    radioButtonAuto->setText(
        shown.isEmpty() ? kAutoText : LanguageText::DropDownFormIfcEntityClass::Text01 + shown + QStringLiteral(" )"));
    radioButtonAuto->adjustSize();
}

bool DropDownFormIfcEntityClass::IsAutoSelect() const
{
    return radioButtonAuto->isChecked();
}

// On a form already shown, turning the automatic choice on also closes it, because OnChoiceChanged
// does not tell a call from a user's click.
void DropDownFormIfcEntityClass::SetIsAutoSelect(bool value)
{
    radioButtonAuto->setChecked(value);
    radioButtonSelect->setChecked(!value);
}

bool DropDownFormIfcEntityClass::IsManualSelect() const
{
    return radioButtonSelect->isChecked();
}

void DropDownFormIfcEntityClass::SetIsManualSelect(bool value)
{
    SetIsAutoSelect(!value);
}

void DropDownFormIfcEntityClass::OnChoiceChanged(QRadioButton* button, bool checked)
{
    if (settingChoice)
        return;
    // One choice at a time: checking one unchecks the other.
    QRadioButton* other = button == radioButtonAuto ? radioButtonSelect : radioButtonAuto;
    if (checked && other->isChecked()) {
        // Unchecking the other button raises its own toggled signal and would enter this method
        // again; the flag makes that inner call return at once.
        settingChoice = true;
        other->setChecked(false);
        settingChoice = false;
    }
    ApplyChoice();
    // The IsShown test lets the constructor's caller and SetData turn the automatic choice on
    // without closing a form that is not open yet.
    if (IsShown() && radioButtonAuto->isChecked())
        close();
}

void DropDownFormIfcEntityClass::ApplyChoice()
{
    const bool manual = radioButtonSelect->isChecked();
    treeViewEntityClass->setEnabled(manual);
    // After the showing or the click has placed the keyboard focus.
    if (manual && IsShown())
        Platform::BeginInvoke(treeViewEntityClass, [tree = treeViewEntityClass] { tree->setFocus(); });
}

// With a type given, the text must match the type and the parent's record must hold the class, so
// a type name found under another class is passed over. Without a type, the first node with the
// class's text is returned.
TreeNode DropDownFormIfcEntityClass::FindNode(const QString& entityClass, const QString& entityType) const
{
    const QString key = entityType.isEmpty() ? entityClass : entityType;
    TreeNode found;
    VisitPreOrder(treeViewEntityClass->Nodes(), [&](const TreeNode& n) {
        if (n.Text() == key
            && (entityType.isEmpty() || (!n.Parent().IsNull() && recordOf(n.Parent()).Id == entityClass))) {
            found = n;
            return TreeVisit::Stop;
        }
        return TreeVisit::Descend;
    });
    return found;
}

void DropDownFormIfcEntityClass::OnShown()
{
    DropDownForm::OnShown();
    if (!radioButtonAuto->isChecked() && !radioButtonSelect->isChecked())
        return;
    ApplyChoice();
    // The pairs are never mixed: one non-empty manual string is enough to take both from the
    // manual pair. A type without a class selects nothing.
    const bool manualGiven = !manualEntityClass.isEmpty() || !manualEntityType.isEmpty();
    const QString& cls = manualGiven ? manualEntityClass : autoEntityClass;
    const QString& type = manualGiven ? manualEntityType : autoEntityType;
    if (cls.isEmpty())
        return;
    if (const TreeNode node = FindNode(cls, type))
        treeViewEntityClass->SetSelectedNode(node);
}

// Automatic with class A and type B gives "True|A|B"; a picked class C without a type gives
// "False|C|", keeping the last bar so that the text still splits into three parts.
QString DropDownFormIfcEntityClass::ClassValue() const
{
    if (radioButtonAuto->isChecked())
        return QStringLiteral("True|") + autoEntityClass + u'|' + autoEntityType;
    if (radioButtonSelect->isChecked() && !treeViewEntityClass->SelectedNode().IsNull())
        return QStringLiteral("False|") + manualEntityClass + u'|' + manualEntityType;
    return initValue;
}

void DropDownFormIfcEntityClass::CalcBounds(const QRect& cellBounds)
{
    auto& settings = Application::Parameters();
    int w = settings.GetInt32(WidthKey, 434);
    int h = settings.GetInt32(HeightKey, 384);
    // A stored size that is no size falls back to the default.
    if (w <= 0 || h <= 0) {
        w = 434;
        h = 384;
    }
    // With the default size and a cell 500 pixels wide, the form becomes 500 by 384.
    w = std::max(w, cellBounds.width());
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, QSize(w, h)));
}

bool DropDownFormIfcEntityClass::ProcessDialogKey(QKeyEvent& e)
{
    return PickerFormDetail::HandleCommitKeys(*this, e, escape, [this] { close(); })
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormIfcEntityClass::OnClosed()
{
    // The base class may destroy the form while closing; the guard keeps the lines below from
    // touching its members then.
    QPointer<DropDownFormIfcEntityClass> self(this);
    DropDownForm::OnClosed();
    if (!self)
        return;
    auto& settings = Application::Parameters();
    // Saved ahead of the Escape test so that a cancelled form keeps its new size too. In Qt,
    // width() and setGeometry both leave out the window frame, so the size does not grow from one
    // opening to the next.
    settings.SetInt32(WidthKey, width());
    settings.SetInt32(HeightKey, height());
    if (escape || !eventHandler || (!radioButtonAuto->isChecked() && !radioButtonSelect->isChecked()))
        return;
    PickerFormDetail::Report(eventHandler, ClassValue());
}

void DropDownFormIfcEntityClass::resizeEvent(QResizeEvent* event)
{
    if (event)
        DropDownForm::resizeEvent(event);
    const QRect c = ClientRectangle();
    radioButtonAuto->move(c.topLeft() + DpiHelper::ToDevice(QPoint(12, 12)));
    radioButtonAuto->adjustSize();
    radioButtonSelect->move(c.topLeft() + DpiHelper::ToDevice(QPoint(12, 34)));
    radioButtonSelect->adjustSize();
    // Anchored on all four sides: the margins of the layout stay.
    const QPoint treeAt = c.topLeft() + DpiHelper::ToDevice(QPoint(30, 56));
    // Both margins come to 12 before scaling. At a scale of 1, a client area of 418 by 368 leaves
    // the tree 418 - 12 - 30 = 376 wide and 368 - 12 - 56 = 300 high.
    const int right = DpiHelper::ToDevice(418 - 30 - 376);
    const int bottom = DpiHelper::ToDevice(368 - 56 - 300);
    // The lower bound of 0 keeps a very small form from giving the tree a negative size.
    treeViewEntityClass->setGeometry(QRect(treeAt,
        QSize(std::max(0, c.x() + c.width() - right - treeAt.x()),
            std::max(0, c.y() + c.height() - bottom - treeAt.y()))));
}

} // namespace Orvane::Forms::Controls
