#include "project/measures/measure.h"

namespace {

using DataPlaces = Range<1, 32767>;

}  // namespace

QString TotalAnalysÅtgärdClass::Data(int index) const {
    const std::size_t place = DataPlaces::offset(index);
    return place < data.size() ? data[place] : "0";
}

void TotalAnalysÅtgärdClass::setData(int index, const QString& value) {
    const std::size_t place = DataPlaces::offset(index);
    if (place >= data.size()) data.resize(place + 1, "0");
    data[place] = value;
}
