// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/systemdesktop.h"

namespace beadstar {

// The real desktop with one difference: the update reminder's question is
// answered No without a box, so a timed run never waits for a person.
class BenchDesktop : public SystemDesktop
{
public:
    bool askYesNo(MessageIcon icon, const QString& text) override;

    int questionsAsked() const { return m_questionsAsked; }

private:
    int m_questionsAsked = 0;
};

} // namespace beadstar
