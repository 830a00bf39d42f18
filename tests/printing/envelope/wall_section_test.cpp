#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "printing/envelope/layer_drawings.h"
#include "project/envelope/layers/construction_layers.h"

namespace {

/// The colour drawn 12.5 hundredths above the foot of a section of four layers of 100 mm, the first solid
/// red, in a picture of 1 pixel per mm across and 4 pixels per hundredth up.
QColor colourAboveTheFoot(double grown) {
    UValue_Class layers;
    layers.layer(0, 0).LayerPattern = 0;
    layers.layer(0, 0).LayerFrontColor = 255;  // red
    QImage image(480, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawWallSection(Canvas(painter, image.rect()), layers, 0, grown);
    }
    return image.pixelColor(90, 350);  // 50 mm into the first layer
}

}  // namespace

TEST(WallSection, TheNumberBandKeepsItsHeightWhenTheWindowGrows) {
    // At the first height the band takes 15 hundredths, so 12.5 lies in it; at twice the height it takes 7.5.
    EXPECT_NE(colourAboveTheFoot(1), QColor(Qt::red));
    EXPECT_EQ(colourAboveTheFoot(2), QColor(Qt::red));
}
