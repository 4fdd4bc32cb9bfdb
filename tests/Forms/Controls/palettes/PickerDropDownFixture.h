#pragma once

// A picker in a shown, active window, opened as a user opens it.

#include "support/OrvaneTest.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace Orvane::Test {

template <class Box, class Form, class Base = OrvaneTest> class PickerDropDownFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 400, 400);
        box = new Box(window.get());
        box->move(10, 10);
        window->show();
        Focus(box);
    }
    void TearDown() override
    {
        window.reset();
        Base::TearDown();
    }
    // The window active and the widget focused, as after a user's click.
    static void Focus(QWidget* w)
    {
        QApplication::setActiveWindow(w->window());
        w->setFocus();
        ProcessEvents();
    }
    // The picker's open form, if one is open (a closed one may still wait
    // for its deferred deletion).
    Form* OpenForm() const
    {
        for (Form* form : box->template findChildren<Form*>(QString(), Qt::FindDirectChildrenOnly))
            if (!form->IsClosed())
                return form;
        return nullptr;
    }
    // A click on the box opens its drop-down.
    Form* Open()
    {
        Click(box, box->BoxBounds().center());
        ProcessEvents();
        return OpenForm();
    }

    std::unique_ptr<QWidget> window;
    Box* box = nullptr;
};

} // namespace Orvane::Test
