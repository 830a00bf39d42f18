#pragma once

#include <QString>
#include <cstdint>

#include "core/array.h"
#include "core/texts.h"

/// The sides of a body: 0 the roof, 1 to 4 the facades, 5 the base.
using BodySides = Range<0, 5>;

/// A rectangular block of the drawn building.
///
/// It holds what the editor, the layout and the file use. Not held, since nothing reads or writes them beyond
/// a copy, none is filed and each keeps its default for good: the kind of figure, four directions, two
/// increase factors, the height references and their roof flag, the free mark, the ground level (always 0, so
/// the top is the height), the multi-height steps, lows and values, four facade objects of its own (the
/// plan's facades are those the layout makes), and the placeholders for crossing or splitting a line, a point
/// inside, moving and changing the square, which answer nothing. A body is taken out by the editor, which
/// lays the plan out again without it, and a turned body's extent comes from all four corners as laid out, so
/// no corner lies below it.
struct CubeClass {
    std::int16_t MyNr = 0;          ///< its number in the model, from 1
    QString Name = Strings(11420);  ///< name; "Byggnadskropp 1" at first, in every language

    float Xo = 10;    ///< centre along the plan's x axis, m
    float Yo = 10;    ///< centre along the plan's y axis, m
    float XL = 10;    ///< length along x before turning, m
    float YL = 10;    ///< length along y before turning, m
    float Angle = 0;  ///< turn about the centre from +y towards +x, degrees

    float Height = 10;           ///< top above the ground, m
    float Baselevel = 0;         ///< underside above the ground, m
    float UndergroundLevel = 0;  ///< depth below the ground, m
    std::int16_t NrFloor = 3;    ///< number of storeys
    std::int16_t heavyness = 1;  ///< heaviness class of the interior, 0..2
    float HeavynessValue = 0;    ///< a value that goes with it; only filed

    /// The surface description of each side. For roof and base it is the description's number. For a facade,
    /// 1 to 4 mean the same as that facade, and a higher value is the description's number plus 4.
    Array<std::int16_t, BodySides> FasadDataRef{1, 7, 8, 1, 2, 2};

    std::int16_t LineRefNr = 0;  ///< number of its lines in the editor's plan
    /// Filed as read. A press on the turning ring or outside the body would set it to 1, but nothing reads
    /// it, and a press that changes nothing must not mark the model changed.
    std::int16_t RotateFromAct = 0;

    bool operator==(const CubeClass&) const = default;
};
