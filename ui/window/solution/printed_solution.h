// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A solution as it leaves a window: copied as plain text, and printed as a
// worksheet with the drawing through the print module. "Решение" and
// "Задача с цилиндър" share them.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ui/form/solution/solution_text.h"

class QFont;
class QTextDocument;
class QWidget;

namespace velmira {

class Announcer;
class CylinderDrawing;

// One line per line, ending in a line break.
QString PlainLines(const std::vector<SolutionLine>& lines);

// The lines as paragraphs, styled by their role.
QString LinesHtml(const std::vector<SolutionLine>& lines);

// A line as rich text: the root's bar as an overline over what it covers.
QString LineHtml(const SolutionLine& line);

// As a worksheet begins: a line for the pupil's name and class, the title
// and the drawing; then `html`.
std::unique_ptr<QTextDocument> Worksheet(const QFont& font, const QString& title,
                                         const CylinderDrawing& drawing, const QString& html);

// "Копирай решението": `text` on the clipboard, confirmed to a screen reader.
void CopySolution(QWidget* window, const QString& text, Announcer* announcer);

// "Печат…": the print dialog over `window` for the document that `document`
// makes, or a box where printing cannot be loaded; nothing behind a modal box.
void PrintSolution(QWidget* window,
                   const std::function<std::unique_ptr<QTextDocument>()>& document);

}  // namespace velmira
