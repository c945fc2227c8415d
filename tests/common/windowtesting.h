// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace beadstar::testing {

// The control of window with that object name; a missing one ends the test
// run at once, since every later step would only fail confusingly.
template <typename T>
T* child(const QWidget& window, const QString& name)
{
    T* widget = window.findChild<T*>(name);
    if (widget == nullptr)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// Clicks a label or button the way a user does, in its middle.
inline void clickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The action of a menu bar entry or menu item, found by object name.
inline QAction* findAction(QWidget& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

// The menu bar's top-level entries as the user reads them.
inline QStringList menuBarTexts(const QMenuBar& bar)
{
    QStringList texts;
    for (const QAction* action : bar.actions())
        texts << action->text();
    return texts;
}

inline QStringList menuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The object names of a menu's entries, separators included, in order.
inline QStringList menuObjectNames(const QMenu& menu)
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
inline ModalOutcome withModalWindow(const std::function<void()>& act, const std::function<void(QWidget&)>& check,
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

// The result window's profile, row by row: the captions and the values
// beside them.
inline const QStringList kProfileCaptions{
    QStringLiteral("signCaption"),           QStringLiteral("elementCaption"),
    QStringLiteral("planetCaption"),         QStringLiteral("luckyNumberCaption"),
    QStringLiteral("luckyColorCaption"),     QStringLiteral("luckyDayCaption"),
    QStringLiteral("birthStoneCaption"),     QStringLiteral("qualityCaption"),
    QStringLiteral("compatibilityCaption"),  QStringLiteral("famousPersonsCaption"),
    QStringLiteral("positiveTraitsCaption"), QStringLiteral("negativeTraitsCaption")};
inline const QStringList kProfileValues{QStringLiteral("signValue"),          QStringLiteral("elementValue"),
                                        QStringLiteral("planetValue"),        QStringLiteral("luckyNumberValue"),
                                        QStringLiteral("luckyColorValue"),    QStringLiteral("luckyDayValue"),
                                        QStringLiteral("birthStoneValue"),    QStringLiteral("qualityValue"),
                                        QStringLiteral("compatibilityValue"), QStringLiteral("famousPersonsValue")};

// What a screen reader announces for widget: its accessible name, or what Qt
// derives from it (a label's text, a button's caption).
inline QString announcedName(QWidget& widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every widget in window that a screen reader could announce only by type.
inline QStringList unnamedForScreenReaders(const QWidget& window)
{
    QStringList unnamed;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Menus and tab pages are announced by their titles, the central
        // widget and the menu bar by their windows.
        const bool tabPage = child->parentWidget() && child->parentWidget()->parentWidget() &&
                             qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget());
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")) ||
            child->objectName() == QLatin1String("centralwidget") || qobject_cast<QMenuBar*>(child) ||
            qobject_cast<QMenu*>(child) || tabPage)
            continue;
        if (announcedName(*child).isEmpty())
            unnamed << child->objectName();
    }
    return unnamed;
}

// The classes of the visible top-level windows, without the namespace,
// sorted.
inline QStringList visibleWindows()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << QString::fromLatin1(window->metaObject()->className()).remove(QStringLiteral("beadstar::"));
    names.sort();
    return names;
}

} // namespace beadstar::testing
