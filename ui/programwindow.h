// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/webpages.h"
#include "platform/desktop.h"

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

namespace beadstar {

class CommandGuard;
class LinkLabel;

// What the main and result windows share: the Help and Donate menus and the
// pair of banners at the bottom, of which one is in front.
struct ProgramWindowParts
{
    QAction* onlineHelpAction;
    QAction* visitUsAction;
    QAction* updateAction;
    QAction* aboutAction;
    QAction* donateAction;
    LinkLabel* coBrandBanner;
    LinkLabel* fullBrandBanner;
};

// Both windows' forms name these parts alike.
template <typename Form>
ProgramWindowParts programWindowParts(const Form& form)
{
    return {form.onlineHelpAction, form.visitUsAction, form.updateAction,   form.aboutAction,
            form.donateAction,     form.coBrandBanner, form.fullBrandBanner};
}

// Gives the banners their texts, with the co-brand banner in front, and
// connects the menus and banners to their pages and to About through the
// window's guard.
void setUpProgramWindowParts(Desktop& desktop, const ProgramWindowParts& parts, CommandGuard& guard);

// The keys of Exit: the desktop's own for quitting a program, and Ctrl+Q
// where the desktop's keyboard scheme has none, as every Linux desktop
// quits with it.
QList<QKeySequence> quitShortcuts();

// Draws a number from the desktop's generator and brings the chosen banner
// to the front. Returns what it chose.
BannerChoice chooseBanner(Desktop& desktop, QWidget& coBrandBanner, QWidget& fullBrandBanner);

} // namespace beadstar
