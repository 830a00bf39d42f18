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
