// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing through Qt Print Support's dialog, which also prints to a PDF
// file. It lives in a module of its own that the window loads the first time
// the user asks to print, so that the program does not load Qt Print Support
// at every start.

class QPrinter;
class QTextDocument;
class QWidget;

inline constexpr char kPrintModule[] = "velmira_print.so";
inline constexpr char kPrintFunction[] = "velmira_print_with_dialog";
inline constexpr char kPrintTranslationFunction[] = "velmira_print_translation";
inline constexpr char kPrintOnFunction[] = "velmira_print_on";

extern "C" {
// Shows the print dialog over `parent` and prints the document where the
// user chose; false where they cancelled or it failed.
bool velmira_print_with_dialog(QWidget* parent, QTextDocument* document);
// Prints the document on `printer`; where the printer or the file refuses
// it, says so in a box over `parent` and returns false. A PDF file is either
// written whole or not at all.
bool velmira_print_on(QWidget* parent, QPrinter* printer, QTextDocument* document);
// Installs the dialog's texts in Bulgarian, once; false where they could not
// be. Showing the dialog does it first.
bool velmira_print_translation();
}

// The loaded symbols as the window calls them, taken from the declarations.
using PrintWithDialog = decltype(&velmira_print_with_dialog);
using InstallPrintTranslation = decltype(&velmira_print_translation);
using PrintOn = decltype(&velmira_print_on);
