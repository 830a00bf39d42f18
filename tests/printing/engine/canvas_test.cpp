/*
 * Draws on small images through renderImage and judges the outcome by its pixels: whether there is
 * ink at all, and which rectangle encloses it. Whatever differs from pure white counts as ink,
 * soft edges included, so the expected positions are limits or have a tolerance of a pixel.
 */
#include "printing/canvas/canvas.h"

#include <gmock/gmock.h>

namespace {

int inkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y) != Qt::white;
    return inked;
}

}  // namespace

TEST(Canvas, HatchingEndsWhateverItsSpacing) {
    // Zero and negative spacings must draw nothing. At 1e-9 a line for each step across 40 units
    // would be 40 billion lines, so the drawing itself has to limit them and still leave ink.
    for (const double spacing : {0.0, -3.0, 1e-9, 7.0}) {
        SCOPED_TRACE(spacing);
        const Fill fill{.hatch = Hatch::Crossed, .spacing = spacing};
        const QImage image = renderImage(
            [&](const Canvas& canvas) {
                canvas.box({0, 0, 40, 40}, fill);
            },
            {40, 40}, 1);
        EXPECT_EQ(inkedPixels(image) > 0, spacing > 0);
    }
}

namespace {

/// The smallest rectangle that holds every pixel that is not white.
QRect inkBounds(const QImage& image) {
    // Starts null, and uniting a null rectangle with a pixel gives that pixel; an image without
    // ink therefore returns a null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

TEST(Canvas, LetteringThatWouldRunOffThePaperIsMovedOntoIt) {
    // The paper is the left 100 × 100 pixels of the image; the image's other half stands for what is off it.
    const auto drawn = [](QPointF at, Qt::Alignment align) {
        return inkBounds(renderImage(
            [&](const Canvas& canvas) {
                // The 5 is the margin to the paper's edges: a text hung from y = 150 has to end by
                // 95, and one standing on -30 has to begin at 5 or lower.
                canvas.keepingTextsWithin({0, 0, 100, 100}, 5).text(at, "WWWW", {.size = 10, .align = align});
            },
            {200, 200}, 1));
    };
    const QRect right = drawn({90, 50}, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_LE(right.right(), 100);
    EXPECT_GT(right.left(), 40) << "moved left only as far as it must";
    const QRect below = drawn({50, 150}, Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_LE(below.bottom(), 95) << "kept from the bottom edge";
    EXPECT_GT(below.bottom(), 80);
    const QRect above = drawn({50, -30}, Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_GE(above.top(), 5) << "kept from the top edge";
    EXPECT_LT(above.top(), 20);
    const QRect inside = drawn({20, 50}, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_GE(inside.left(), 20);
    EXPECT_LE(inside.left(), 22) << "a text on the paper stays where it is";
}

// However far below zero a chart's figures run, their lines are drawn to where they are.
TEST(Canvas, LinesFarBelowZeroReachTheirEnds) {
    const QImage image = renderImage(
        [](const Canvas& canvas) {
            // 40000 units fall on 40 pixels, 1000 to each: x = -30000 lands on pixel 10, and the
            // ends at -5000 and -35000 on 5 and 35.
            canvas.scaled({.left = -40000, .right = 0, .top = 0, .bottom = -40000})
                .line({-30000, -5000}, {-30000, -35000}, {Qt::black, 1});
        },
        {40, 40}, 1);
    const QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.center().x(), 10, 1);
    EXPECT_NEAR(ink.top(), 5, 1);
    EXPECT_NEAR(ink.bottom(), 35, 1);
}
