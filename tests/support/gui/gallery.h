#pragma once

// Every window and printout joins the gallery with one line in its topic's tests:
//
//     GALLERY_WINDOW(Doors, new DoorDialog(workspace.project().building.doors, nullptr))
//     GALLERY_PRINTOUT(ConstructionSheet, (Strings(821), numberText(workspace.project().building.Bv_VOLYM)),
//                      [&](PrintJob& job) { PrintConstructionSheet(job, workspace.project().building); })
//
// It is made on the default office in each language, and must show no placeholder, cut off no caption and fit
// a screen of 1366×768. A printout has a page at least and shows each of the texts in parentheses, worked out
// in the language it is printed in once it has been printed: its title, and a figure of its run or a field of
// its project. Its pictures, one for each tab or page, go to gallery/ in the build folder.

#include <gmock/gmock.h>

#include <functional>

#include "printing/pages/print_job.h"
#include "support/gui/test_workspace.h"

void showInGallery(const QString& name, const std::function<QWidget*(TestWorkspace&)>& open);
void printInGallery(const QString& name, const std::function<Printout(TestWorkspace&)>& sheet,
                    const std::function<QStringList(TestWorkspace&)>& shows);

/// Whether the text holds `shown`, blanks and line breaks aside (a figure's thousands, a title's columns).
bool showsText(const QString& text, const QString& shown);

/// The texts of a PDF file, laid out as on its pages.
QString textOfPdf(const QString& path);
/// The texts of a printout, by way of a PDF file.
QString printedText(TestWorkspace& workspace, const Printout& printout);

/// A word of a printed page and where it stands, cm from the paper's top left corner.
struct PrintedWord {
    QString text;
    double left, top;
    int page;           ///< from 1
    double right = 0;   ///< cm
    double bottom = 0;  ///< cm
};
/// The words of a printout, page by page, by way of a PDF file.
QList<PrintedWord> printedWords(TestWorkspace& workspace, const Printout& printout);

/// How far the middle of the title on the first page, found by its first word, stands below the middle of the
/// climate-control system's cell to its right (0.1 to 0.55 cm down the head): 0.025 cm for a title on the
/// upper line of its box (0.1 to 0.6 cm), over a second line, and 0.275 cm for a title alone in the box (0.1
/// to 1.1).
double titleBelowSystemCell(TestWorkspace& workspace, const Printout& printout, const QString& titleWord);

/// Fails the test if the text holds a text number, an argument that was never filled in, or "nan".
void expectNoPlaceholder(const QString& text);
/// Fails the test for every placeholder or cut-off caption that the window shows.
void expectFinishedLook(QWidget& window);

#define GALLERY_WINDOW(name, ...)                                                                         \
    TEST(Gallery, name) {                                                                                 \
        showInGallery(#name,                                                                              \
                      []([[maybe_unused]] TestWorkspace& workspace) -> QWidget* { return __VA_ARGS__; }); \
    }

#define GALLERY_TEXTS(...) __VA_ARGS__

#define GALLERY_PRINTOUT(name, shows, ...)                                                                   \
    TEST(Gallery, name) {                                                                                    \
        printInGallery(                                                                                      \
            #name, []([[maybe_unused]] TestWorkspace& workspace) -> Printout { return __VA_ARGS__; },        \
            []([[maybe_unused]] TestWorkspace& workspace) -> QStringList { return {GALLERY_TEXTS shows}; }); \
    }
