#include "printing/notes/notes_printout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "core/texts.h"

namespace {

constexpr double twipsPerCentimetre = 1440 / 2.54;
/// The editor lays out its text at 96 pixels to the inch.
constexpr double editorPixelsPerCentimetre = 96 / 2.54;

}  // namespace

Printout notesPrintout(std::shared_ptr<const QTextDocument> notes) {
    return [notes](PrintJob& job) {
        const Page page = job.newPage({Strings(27400)});  // Notes
        // Where the notes print on the page, in twips.
        const QRectF room(1500 / twipsPerCentimetre, 3000 / twipsPerCentimetre, 10000 / twipsPerCentimetre,
                          22000 / twipsPerCentimetre);
        const QRectF place = room.intersected(page.body());
        if (place.isEmpty() || notes->isEmpty()) return;

        const std::unique_ptr<QTextDocument> laid(notes->clone());
        laid->setDocumentMargin(0);
        laid->setTextWidth(place.width() * editorPixelsPerCentimetre);
        const Canvas& canvas = page.canvas();
        const QRectF pixels = canvas.mapping().toPixels(place);
        QPainter& painter = canvas.painter();
        painter.save();
        painter.translate(pixels.topLeft());
        const double zoom = pixels.width() / laid->textWidth();
        painter.scale(zoom, zoom);
        const QRectF clip(QPointF(), pixels.size() / zoom);
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, Qt::black);
        laid->documentLayout()->draw(&painter, context);
        painter.restore();
    };
}
