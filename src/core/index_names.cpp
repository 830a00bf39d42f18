#include "core/index_names.h"

#include "core/texts.h"

QString nameOf(DayType type) {
    return Strings(type == DayType::Workday ? 7578 : 7579);  // Working day, Weekend
}

QString nameOf(DayPart part) {
    constexpr Array<int, DayPartsAndWhole> texts{10020, 481, 480};  // Whole day, Day, Night
    return Strings(texts(part));
}

QString nameOf(Facade facade) { return nameOf(directionOf(facade)); }

QString nameOf(Direction direction) {
    constexpr PerDirection<int> texts{10021, 620, 619, 618, 617};  // Horizontal, South, West, East, North
    return Strings(texts(direction));
}

QString nameOf(Season season) {
    return Strings(season == Season::Summer ? 10022 : 10023);  // Summer, Winter
}
