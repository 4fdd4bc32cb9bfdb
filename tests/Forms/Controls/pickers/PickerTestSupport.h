#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/TreeNode.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace Orvane::Test {

// The texts of a level of nodes, in order.
inline QStringList Texts(const Orvane::Forms::Controls::TreeNodeCollection& nodes)
{
    QStringList texts;
    for (const auto& n : nodes)
        texts << n.Text();
    return texts;
}

// A window with room for a picker, shown; pickers are made its children.
class PickerTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 500, 400);
        window->show();
        ProcessEvents();
    }
    void TearDown() override
    {
        window.reset();
        ProcessEvents();
        OrvaneTest::TearDown();
    }

    template <typename Box> Box* Make(const QRect& geometry = QRect(10, 10, 160, 22))
    {
        auto* box = new Box(window.get());
        box->setGeometry(geometry);
        box->show();
        ProcessEvents();
        return box;
    }

    // The open form of that type shown for `owner` (null for none).
    template <typename Form> static Form* OpenForm(QWidget* owner)
    {
        for (Form* form : owner->findChildren<Form*>(QString(), Qt::FindDirectChildrenOnly))
            if (!form->IsClosed())
                return form;
        return nullptr;
    }

    // A key as the user presses it in the focused part of a form.
    static void Key(QWidget* form, Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != form->window())
            target = form;
        QTest::keyClick(target, key);
        ProcessEvents();
    }

    // A key pressed on a box that has the keyboard focus.
    static void Press(QWidget* box, Qt::Key key)
    {
        box->activateWindow();
        box->setFocus();
        QTest::keyClick(box, key);
        ProcessEvents();
    }

    std::unique_ptr<QWidget> window;
};

} // namespace Orvane::Test
