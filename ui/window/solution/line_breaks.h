// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a line of the solution may break, as a textbook sets a long formula:
// before an operator, so that the continuation starts with it, or between
// the words of a sentence; never inside a number, between a number and its
// unit, nor between a mantissa and its power of ten ("1,592 · 10¹⁶").

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace velmira {

struct BreakPlace {
  qsizetype blank;  // the blank the break takes the place of
  int depth;        // in how many brackets it stands
};

std::vector<BreakPlace> BreakPlaces(const QString& line);

// The line set in lines of at most `width`, as `advance` measures a text,
// the lines after the first narrower by `hang`. A break inside brackets is
// taken only where the brackets would leave a line mostly empty; a piece
// wider than a whole line, which no rule breaks, is broken where it must
// be rather than cut.
QStringList SetAtWidth(const QString& line, qreal width, qreal hang,
                       const std::function<qreal(const QString&)>& advance);

}  // namespace velmira
