/*
 * Turns a printout into numbered pages on a printer, in a PDF or as pictures. A first run draws on
 * a throwaway image with a page total of 0, which marks it as counting; a second run then has the
 * real total for its footers. In both, a feed starts each page on the output at hand, and newPage
 * lays the centimetre page on the feed's canvas and frames it. The job carries the page number and
 * the letterhead in force from page to page, while the item count starts again with each.
 */
#include "printing/pages/print_job.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <deque>
#include <limits>

#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "printing/pages/page_frame.h"

namespace {

// Canvases are measured in 1/96 inch whatever the output; the feeds that draw scale their painter
// from this to the device's own dots.
constexpr double pixelsPerInch = 96;
constexpr double pixelsPerCm = pixelsPerInch / 2.54;
constexpr QSizeF logicalPage(19.7, 28.35);  ///< cm, upright
constexpr double bindingMargin = 1.4;       ///< cm

QPageLayout::Orientation paperOf(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

/// A4 with margins that leave just the logical page, upright or turned.
QPageLayout standardPaper(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    const QMarginsF margins =
        orientation == QPageLayout::Portrait ? QMarginsF(5, 6.5, 8, 7) : QMarginsF(6.5, 5, 7, 8);
    return {QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter};
}

/// Lays the logical page on the printable area: fitted to it, or in true centimetres.
Page BeginPrintPage(const Canvas& printable, const PrinterProp& printer, PageOrientation orientation) {
    const QSizeF logical = orientation == PageOrientation::Portrait ? logicalPage : logicalPage.transposed();
    const QSizeF paper = printable.area().size() / pixelsPerCm;
    // The offsets widen the room before the fit: 19.7 cm of paper with Xo 0.3 and Xs 0 gives 20 /
    // 19.7, about 1.015. A room of zero or less gives 1, which keeps the divisors below positive.
    const auto fit = [](double room, double size) { return room > 0 ? room / size : 1; };
    double scaleX = fit(paper.width() + printer.Xo + printer.Xs, logical.width());
    double scaleY = fit(paper.height() + printer.Yo + printer.Ys, logical.height());
    QPointF corner(logical.width(), logical.height());
    // Unscaled, the usable area has to end where the paper does: 19.7 cm of paper with Xo 0.5 puts
    // its right edge at 19.0.
    if (printer.mm_scale) {
        scaleX = scaleY = 1;
        corner = {paper.width() - printer.Xo - 0.2, paper.height() - printer.Yo - 0.2};
    }
    QFont font({printer.FontName, "Liberation Sans"});
    font.setBold(printer.FontBold);
    font.setItalic(printer.FontItalic);
    printable.painter().setFont(font);
    // These are the page coordinates at the edges of the printable area, so the page's zero point
    // lies Xo and Yo true centimetres inside them at any scale.
    const Scale centimetres{-printer.Xo / scaleX, (paper.width() - printer.Xo) / scaleX, -printer.Yo / scaleY,
                            (paper.height() - printer.Yo) / scaleY};
    return {printable.scaled(centimetres), {QPointF(bindingMargin, 0), corner}};
}

QRectF printableArea(const QPageLayout& layout) {
    const QRectF inches = layout.paintRect(QPageLayout::Inch);
    return {inches.topLeft() * pixelsPerInch, inches.size() * pixelsPerInch};
}

QPageLayout turned(QPageLayout layout, QPageLayout::Orientation orientation) {
    layout.setOrientation(orientation);
    return layout;
}

// Needs the layout that the real run will use, since a different area could break the pages
// elsewhere.
int countPages(const Letterhead& letterhead, const Printout& printout, const QPageLayout& layout) {
    QImage nowhere(1, 1, QImage::Format_RGB32);
    QPainter painter(&nowhere);
    PrintJob job(letterhead, [&](PageOrientation orientation) {
        return Canvas(painter, printableArea(orientation == PageOrientation::Landscape
                                                 ? turned(layout, QPageLayout::Landscape)
                                                 : layout));
    });
    printout(job);
    return job.pageCount();
}

}  // namespace

int pageCountOf(const Letterhead& letterhead, const Printout& printout) {
    return countPages(letterhead, printout, standardPaper());
}

Page PrintJob::newPage(const PageHead& head) {
    Page page = BeginPrintPage(feed_(head.orientation), letterhead_->printer, head.orientation);
    // Only paper counts its items: a preview and the count of the pages draw nothing that a bar follows.
    if (target_ == PrintTarget::Paper && !counting()) page.countItems(&step_);
    // A sheet with nothing remembered starts at 100 here, before its first item moves the bar.
    if (steps_ && !counting())
        if (std::int16_t& most = steps_->remembered(PrintFormIndex_); most == 0) most = 100;
    // Reset ahead of the frame, so that the frame's own boxes belong to the new page's count.
    PrintItemCount_ = 0;
    PrintPageFrame(page, *letterhead_, head, ++pageCount_, pageTotal_);
    return page;
}

void PrintJob::PrintProgressStep() {
    // A count at the largest that it can hold stays there, and moves nothing more.
    if (PrintItemCount_ == std::numeric_limits<std::int16_t>::max()) return;
    ++PrintItemCount_;
    if (!steps_) return;
    const int most = steps_->remembered(PrintFormIndex_);
    // With 100 remembered, the 25th item shows 0.25 and the 101st leaves the bar full. The count
    // is at least 1 here, so a remembered 0 fails this test and is not divided by.
    if (most >= PrintItemCount_)
        steps_->shown(static_cast<float>(PrintItemCount_) / static_cast<float>(most));
    PrintDoEvents(*this);
}

// The counting run must not store: its pages report no items, and its 0 would wipe out what the
// last print left.
void PrintJob::storeItemCount() {
    if (steps_ && !counting()) steps_->remembered(PrintFormIndex_) = PrintItemCount_;
}

void PrintDoEvents(const PrintJob& job) {
    if (job.target() == PrintTarget::Paper && !job.counting() && QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void useStandardPaper(QPagedPaintDevice& device) { device.setPageLayout(standardPaper()); }

// Counts on the device's own layout before painting begins, so an empty printout is refused
// without starting a job.
void printOn(QPagedPaintDevice& device, const Letterhead& letterhead, const Printout& printout,
             PrintTarget target) {
    const auto check = [](bool succeeded) {
        if (!succeeded) throw PrinterFailure(Strings(13020));  // The printer does not answer.
    };
    const int pageTotal = countPages(letterhead, printout, device.pageLayout());
    if (pageTotal == 0) throw Error(Strings(13021));  // There is nothing to print.
    // Upright pages keep the paper as the user set it; a page that asks for landscape gets it.
    const QPageLayout::Orientation usual = device.pageLayout().orientation();
    QPainter painter;
    const auto feed = [&](PageOrientation asked) {
        const QPageLayout::Orientation orientation =
            asked == PageOrientation::Landscape ? QPageLayout::Landscape : usual;
        // The turn has to come before the page is begun, because a page takes its layout when it
        // starts.
        if (device.pageLayout().orientation() != orientation) device.setPageOrientation(orientation);
        check(painter.isActive() ? device.newPage() : painter.begin(&device));
        // On a 600 dpi printer this enlarges by 6.25.
        QTransform transform =
            QTransform::fromScale(device.logicalDpiX() / pixelsPerInch, device.logicalDpiY() / pixelsPerInch);
        QSizeF area = printableArea(device.pageLayout()).size();
        // A device that cannot turn its paper in the middle of a job, as the preview, gets the page turned on
        // the paper instead, a quarter turn clockwise.
        if (device.pageLayout().orientation() != orientation) {
            // The origin moves to the top right corner and x then runs down the paper; an area of
            // 19.7 by 28.35 cm is offered as 28.35 by 19.7.
            transform.translate(area.width(), 0).rotate(90);
            area.transpose();
        }
        // Replaces the previous page's transform, so a quarter turn does not carry over to the
        // next page.
        painter.setTransform(transform);
        return Canvas(painter, {QPointF(), area});
    };
    PrintJob job(letterhead, feed, pageTotal, target);
    printout(job);
    check(painter.end());
    device.setPageOrientation(usual);  // the next job starts from the user's paper again
}

void printToPdf(const QString& path, const Letterhead& letterhead, const Printout& printout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator("QH5");
    useStandardPaper(writer);
    printOn(writer, letterhead, printout);
    // Reached only once printOn has ended the painter and so completed the PDF; if it throws,
    // nothing is written to the path.
    writeFile(path, buffer.data());
}

QList<QImage> printToImages(const Letterhead& letterhead, const Printout& printout, int dotsPerInch) {
    const QPageLayout upright = standardPaper();
    // The painter keeps a pointer to the last image, and a deque leaves its elements in place as
    // it grows.
    std::deque<QImage> pages;
    QPainter painter;
    const auto feed = [&](PageOrientation orientation) {
        const QPageLayout paper = standardPaper(paperOf(orientation));
        if (painter.isActive()) painter.end();
        // The picture is the whole sheet, about 909 by 1286 pixels at 110 dpi, and the canvas
        // covers only the part inside the margins.
        pages.emplace_back(paper.fullRectPixels(dotsPerInch).size(), QImage::Format_RGB32).fill(Qt::white);
        painter.begin(&pages.back());
        painter.scale(dotsPerInch / pixelsPerInch, dotsPerInch / pixelsPerInch);
        return Canvas(painter, printableArea(paper));
    };
    // A printout without pages gives an empty list here, where printOn throws.
    PrintJob job(letterhead, feed, countPages(letterhead, printout, upright));
    printout(job);
    if (painter.isActive()) painter.end();
    return {pages.begin(), pages.end()};
}
