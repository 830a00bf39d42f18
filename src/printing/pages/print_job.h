#pragma once

#include <QImage>
#include <QList>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/error.h"
#include "printing/pages/letterhead.h"
#include "printing/pages/page.h"

class QPagedPaintDevice;

/// Which way a page lies on the paper.
enum class PageOrientation { Portrait, Landscape };

/// What a page says about itself at the top.
struct PageHead {
    enum class Layout {
        Form,   ///< system, climate and the user's form header
        Plain,  ///< a wide title with date and time
        Bare,   ///< no head and no foot: the page is the body, as a window laid out for paper draws itself
    };

    QString title;
    std::optional<QString> subtitle;
    Layout layout = Layout::Form;
    /// A wide sheet asks for landscape; the paper turns for this page alone.
    PageOrientation orientation = PageOrientation::Portrait;
};

/// Where a printout's pages go: paper (a printer or a PDF file), or a preview or count on the screen.
enum class PrintTarget { Paper, Screen };

/// The step bar of a print run, which fills as the sheet being printed puts its items on paper: against the
/// items that the same sheet put on its last page when it was printed before, or 100 for a sheet never
/// printed.
struct PrintSteps {
    /// The items remembered for a sheet, by its form index from 0 to 255.
    std::function<std::int16_t&(int form)> remembered;
    /// Shows the filled share of the bar, above 0 and at most 1.
    std::function<void(float share)> shown;
};

/// Hands out framed and numbered pages as a printout asks for them, so there are never blank ones.
class PrintJob {
public:
    /// Starts a page, turned as asked, and gives its printable area as a canvas.
    using Feed = std::function<Canvas(PageOrientation)>;

    /// `pageTotal` is 0 while it is not known.
    PrintJob(const Letterhead& letterhead, Feed feed, int pageTotal = 0,
             PrintTarget target = PrintTarget::Screen)
        : own_(letterhead),
          letterhead_(&letterhead),
          feed_(std::move(feed)),
          pageTotal_(pageTotal),
          target_(target) {}
    /// Its pages count their items through the job itself.
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    /// The page serves until the next one is begun.
    Page newPage(const PageHead& head);
    int pageCount() const { return pageCount_; }
    /// 0 while it is not known.
    int pageTotal() const { return pageTotal_; }
    /// Whether this is the first run of a printout, which only counts its pages.
    bool counting() const { return pageTotal_ == 0; }
    PrintTarget target() const { return target_; }
    const Letterhead& letterhead() const { return *letterhead_; }
    /// Pages begun from now on carry `letterhead`, which must outlive them; nullptr gives back the job's own.
    void setLetterhead(const Letterhead* letterhead) { letterhead_ = letterhead ? letterhead : &own_; }

    // The items on paper, for a step bar. Each cell and box of a page, all but the check boxes, and each text
    // written on its canvas is one; they count from each page frame on.

    /// The bar that the items move; none, while they are only counted.
    void showSteps(const PrintSteps* steps) { steps_ = steps; }
    /// The sheet that prints next, by its form index.
    void setFormIndex(int form) { PrintFormIndex_ = form; }
    int PrintItemCount() const { return PrintItemCount_; }
    /// Remembers the items of the sheet's last page for the bar of its next print.
    void storeItemCount();

private:
    const Letterhead& own_;
    const Letterhead* letterhead_;
    Feed feed_;
    int pageTotal_;
    PrintTarget target_;
    int pageCount_ = 0;
    const PrintSteps* steps_ = nullptr;
    const std::function<void()> step_ = [this] { PrintProgressStep(); };
    int PrintFormIndex_ = 0;
    std::int16_t PrintItemCount_ = 0;

    /// One more item on paper.
    void PrintProgressStep();
};

/// Lets the windows handle what is waiting, between the parts of a long sheet that goes to paper. A preview
/// is drawn while its window lays out its pages, and a count asks nothing: there, nothing is handled.
void PrintDoEvents(const PrintJob& job);

/// A sheet or a report. It is run twice, first to count its pages, so it must change nothing.
using Printout = std::function<void(PrintJob&)>;

/// A printer or PDF writer that refuses a page: the job cannot go on.
class PrinterFailure : public Error {
public:
    using Error::Error;
};

/// A printout that the user stopped after being told why a sheet failed.
class PrintStopped : public Error {
public:
    using Error::Error;
};

/// The number of pages that a printout takes on the standard paper.
int pageCountOf(const Letterhead& letterhead, const Printout& printout);

/// Prints on a printer or PDF writer, or on the preview's printer. Stops with a PrinterFailure as soon as the
/// device fails.
void printOn(QPagedPaintDevice& device, const Letterhead& letterhead, const Printout& printout,
             PrintTarget target = PrintTarget::Paper);
void printToPdf(const QString& path, const Letterhead& letterhead, const Printout& printout);
/// The pages as A4 pictures, for previews.
QList<QImage> printToImages(const Letterhead& letterhead, const Printout& printout, int dotsPerInch = 110);

/// Gives a printer or PDF writer the paper that the logical page is made for.
void useStandardPaper(QPagedPaintDevice& device);
