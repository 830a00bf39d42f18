#pragma once

#include <QImage>
#include <QList>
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

private:
    const Letterhead& own_;
    const Letterhead* letterhead_;
    Feed feed_;
    int pageTotal_;
    PrintTarget target_;
    int pageCount_ = 0;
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
