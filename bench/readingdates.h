// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <cstddef>
#include <iterator>

namespace beadstar::bench {

// A birth date as the main window's lists hold it: positions from 0.
struct BirthDate
{
    int dayPosition;
    int monthPosition;
};

// The birth dates of the benchmarks' readings, in turn: across the year, so
// that every sign and both one- and two-bead reports are among them. The
// program and the floor read the same ones.
constexpr BirthDate kBirthDates[] = {{4, 0},  {14, 1}, {20, 2}, {29, 3}, {9, 4},   {24, 5},
                                     {0, 6},  {27, 7}, {2, 8},  {30, 9}, {12, 10}, {25, 11},
                                     {19, 0}, {18, 1}, {21, 3}, {21, 6}, {21, 9},  {21, 11}};

inline const BirthDate& birthDateOfRound(std::size_t round)
{
    return kBirthDates[round % std::size(kBirthDates)];
}

// The year list's position of a round's birth year: 1980 onwards.
inline int yearPositionOfRound(std::size_t round)
{
    return 80 + static_cast<int>(round % 50);
}

inline constexpr char16_t kReaderName[] = u"Asha Verma";

} // namespace beadstar::bench
