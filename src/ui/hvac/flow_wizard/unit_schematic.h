#pragma once

#include <QGridLayout>
#include <QList>
#include <QRectF>
#include <QWidget>
#include <array>
#include <functional>

#include "printing/canvas/canvas.h"

/// The air-handling unit as the losses show it: the exhaust duct above, from the room on the right out to
/// the left, the supply duct below, from outdoors on the left into the room, the heat exchanger between them
/// in the middle. Its boxes and figures stand in bands over and under the ducts, in the column of the part
/// they belong to, so that the drawing names them.
class UnitSchematic : public QWidget {
public:
    /// Columns from outdoors to the room.
    enum Column { Outdoor, OuterFan, OuterSection, Exchanger, InnerSection, InnerFan, Room, Columns };
    /// Bands from the top.
    enum Band { ExhaustValues, ExhaustDuct, Between, SupplyDuct, SupplyValues, Below, Foot };

    /// What the drawing shows, read at every paint.
    struct Shape {
        bool exhaustOnly = false;     ///< one fan, on the exhaust side: that duct ends at the exchanger
        bool exchanger = true;        ///< the heat exchanger and its points t1–t4
        bool supplyFanAfter = true;   ///< the supply fan after the exchanger, by the room
        bool exhaustFanAfter = true;  ///< the exhaust fan after the exchanger, outdoors
        int supplyMotorPlace = 0;     ///< 0 in the duct, 1 in a heated space, 2 in an unheated one
        int exhaustMotorPlace = 0;
        bool supplyMotorWarned = false;  ///< its efficiency is below 0 or above 100 %
        bool exhaustMotorWarned = false;
        std::array<bool, 6> sectionShown{};  ///< loss arrows: 0..2 supply side, 3..5 exhaust side
    };

    /// A part of the drawing and where it lies, in the widget's pixels. Texts carry their text. A motor in
    /// the duct is not drawn; one outside is "Fange0" (supply) or "Fange1" (exhaust), or "Fange2" or "Fange3"
    /// with a warning where its efficiency cannot be.
    struct Mark {
        QString name;
        QRectF place;
        QString text;
        int variant = 0;  ///< a motor's place; a duct's or arrow's direction, 1 towards the room
    };

    explicit UnitSchematic(std::function<Shape()> shape);

    /// Puts a control in a band, over one column or more.
    void place(QWidget* widget, Band band, Column column, int columns = 1,
               Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter);
    /// The section of a duct whose share box stands in a column: 0..2 supply, 3..5 exhaust.
    static Column columnOf(int section);

    /// The marks at the widget's present size.
    QList<Mark> marks() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF cell(Band band, Column column) const;

    std::function<Shape()> shape_;
    QGridLayout* grid_;
};

/// Draws the marks, pixels as user coordinates.
void drawUnitSchematic(const Canvas& canvas, const QList<UnitSchematic::Mark>& marks);
