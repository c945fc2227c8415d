#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace beadstar::testing {

// Clicks a label or button the way a user does, in its middle.
inline void ClickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The action of a menu bar entry or menu item, found by object name.
inline QAction* FindAction(QWidget& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

// The menu bar's top-level entries as the user reads them.
inline QStringList MenuBarTexts(const QMenuBar& bar)
{
    QStringList texts;
    for (const QAction* action : bar.actions())
        texts << action->text();
    return texts;
}

inline QStringList MenuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The object names of a menu's entries, separators included, in order.
inline QStringList MenuObjectNames(const QMenu& menu)
{
    QStringList names;
    for (const QAction* action : menu.actions())
        names << action->objectName();
    return names;
}

struct ModalOutcome
{
    bool seen = false;        // a modal window opened
    bool closedByKey = false; // the key alone closed it
};

// Runs check on the modal window that act opens, then presses key in it.
inline ModalOutcome WithModalWindow(const std::function<void()>& act, const std::function<void(QWidget&)>& check,
                                    Qt::Key key)
{
    ModalOutcome outcome;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        outcome.seen = true;
        check(*modal);
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, key);
        outcome.closedByKey = !modal->isVisible();
        // A key that does not close it must not hang the test.
        if (modal->isVisible())
            modal->close();
    });
    act();
    return outcome;
}

// What a screen reader announces for widget: its accessible name, or what Qt
// derives from it (a label's text, a button's caption).
inline QString AnnouncedName(QWidget& widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every widget in window that a screen reader could announce only by type.
inline QStringList UnnamedForScreenReaders(const QWidget& window)
{
    QStringList unnamed;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")) ||
            child->objectName() == QLatin1String("centralwidget") || child->objectName() == QLatin1String("menubar") ||
            child->objectName().startsWith(QLatin1String("tab")) ||
            child->objectName().startsWith(QLatin1String("mnu")))
            continue;
        if (AnnouncedName(*child).isEmpty())
            unnamed << child->objectName();
    }
    return unnamed;
}

} // namespace beadstar::testing
