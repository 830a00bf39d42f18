/*
 * Builds a small fixed window with a caption and a framed bar, whose width showClass sets from the
 * share of temperature classes done. Measures are kept in twips and turned into pixels at 15 to
 * one.
 */
#include "ui/results/calculation_notice.h"

#include <QFrame>
#include <QLabel>

#include "core/language.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "ui/kit/widgets.h"

namespace {

constexpr int twipsPerPixel = 15;
// The bar starts 120 twips inside the frame's left edge, and at this width ends 120 short of its
// right.
constexpr int fullBar = 3735;  // twips

QRect inPixels(int left, int top, int width, int height) {
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

}  // namespace

CalculationNotice::CalculationNotice(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("CALCSHOW");
    fillMissingText(5298, QString::fromUtf8("BERÄKNING PÅGÅR"));
    setFixedSize(4680 / twipsPerPixel, 1545 / twipsPerPixel);
    auto* text = new QLabel(Strings(5298), this);  // Calculating
    text->setObjectName("descr");
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(0, 0, width(), 360 / twipsPerPixel);
    auto* frame = new QFrame(this);
    frame->setObjectName("Fr");
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(inPixels(360, 360, 3975, 735));
    bar_ = progressBar("FV", this);
    // Starts with no width; showClass changes the width alone.
    bar_->setGeometry(inPixels(480, 480, 0, 495));
}

double CalculationNotice::barWidth(int done, int lowest, int highest) {
    // A climate of one class is done with that class.
    return fullBar * divideOr(double(done - lowest), double(highest - lowest), 1.0);
}

void CalculationNotice::showClass(int done, int lowest, int highest) {
    // With classes 0 to 10 and 4 done, 0.4 of 3735 is 1494 twips, or 99.6 pixels, rounded to 100.
    // A class below the lowest gives 0, not a negative width.
    bar_->resize(std::max(0, roundToInt(barWidth(done, lowest, highest) / twipsPerPixel)), bar_->height());
}
