#include "project/envelope/graphic/model_listing.h"

#include "core/number_format.h"
#include "core/texts.h"

namespace {

/// A member by its place from 1, or nothing for a place that is not filled.
template <class Member>
const Member* at(const std::vector<Member>& list, int place) {
    return place >= 1 && place <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(place - 1)]
                                                                : nullptr;
}

template <class Member>
QString nameAt(const std::vector<Member>& list, int place) {
    const Member* member = at(list, place);
    return member ? member->Name : QString();
}

QString count(std::size_t n) { return QString::number(n); }

/// " Material:name", as the surfaces and constructions are named in the listing.
QString named(const QString& name) { return " " + Strings(683) + ":" + name; }

/// The type of a construction, closing the bracket that its line opens.
QString kindName(int kind) {
    constexpr int texts[] = {7408, 7397, 7400, 7401, 7406, 7407};  // roof, wall, slab, window, door, advanced
    return kind >= 0 && kind <= 5 ? Strings(texts[kind]) : QString();
}

QString uValue(float value) { return Strings(7399) + numberText(value) + "W/m²,°C"; }

/// The data line of a construction, by its kind.
QString constructionData(const ConstructData& c) {
    const QString leakage = Strings(7398) + QString::number(c.LeakageRef) + " [-]" + uValue(c.Uval);
    switch (c.MenuType) {
        case ConstructionKind::Roof:
        case ConstructionKind::Wall:
        case ConstructionKind::Base: return leakage;
        // A door's and an advanced construction's line ends in a carriage return, which prints as nothing.
        case ConstructionKind::Door:
        case ConstructionKind::Advanced: return leakage + '\r';
        case ConstructionKind::Window:
            return Strings(7402) + numberText(c.GlasPart) + " [-]" + Strings(7403) +
                   QString::number(c.Shades) + " [-]" + Strings(7404) + numberText(c.SolarFactor) + " [-]" +
                   uValue(c.Uval);
    }
    return {};
}

/// The lines of the listing, which grow as a line further down is written.
class Lines {
public:
    QString& operator[](int j) {
        if (lines_.size() <= j) lines_.resize(j + 1);
        return lines_[j];
    }
    QStringList take(int last) {
        lines_.resize(last + 1);
        return std::move(lines_);
    }

private:
    QStringList lines_;
};

}  // namespace

QString FasadDesc(const QH5ArchFile& model, int ref) {
    if (ref >= 1 && ref <= 4) return QString("%1 %2").arg(Strings(25000)).arg(ref);  // Samma som fasad n
    return ref > 4 ? nameAt(model.surfaces, ref - 4) : QString();
}

QStringList Printme(const QH5ArchFile& model) {
    Lines line;
    int j = 0;
    line[0] = Strings(7365) + count(model.Cube.size()) + Strings(7366);

    for (int b = 1; b <= static_cast<int>(model.Cube.size()); ++b) {
        const CubeClass& body = model.Cube[static_cast<std::size_t>(b - 1)];
        const auto ref = [&](int side) { return static_cast<int>(body.FasadDataRef(side)); };
        j += 2;  // a line between the bodies
        line[j] = Strings(7367) + QString::number(b) + Strings(7368) + body.Name;
        line[++j] = Strings(7369) + numberText(body.XL) + Strings(7370) + numberText(body.YL) +
                    Strings(7371) + numberText(body.Height) + Strings(7372) + numberText(body.Angle);
        line[++j] = Strings(7373) + nameAt(model.surfaces, ref(0)) + Strings(7374) + QString::number(ref(0));
        for (int side = 1; side <= 4; ++side)
            line[++j] = Strings(7374 + side) + FasadDesc(model, ref(side)) + Strings(7374) +
                        QString::number(ref(side));
        line[++j] = Strings(7379) + nameAt(model.surfaces, ref(5)) + Strings(7374) + QString::number(ref(5));
    }

    j += 2;
    line[j] = Strings(7380) + count(model.surfaces.size()) + Strings(7381);
    for (int d = 1; d <= static_cast<int>(model.surfaces.size()); ++d) {
        const FasadeData& surface = model.surfaces[static_cast<std::size_t>(d - 1)];
        constexpr int headers[] = {7382, 7384, 7385, 7386};  // roof, wall, slab, advanced
        const int kind = static_cast<int>(surface.MenuType);
        // A description of no known kind has no heading: its name goes on the line before.
        if (kind >= 0 && kind <= 3)
            line[++j] = Strings(headers[kind]) + QString::number(d) + Strings(7383) +
                        count(surface.parts.size()) + ")";
        line[j] += named(surface.Name);
        if (surface.MenuType == SurfaceKind::Base) switch (surface.TempType) {
                case FarSide::OutdoorDamped: line[++j] += Strings(7387); break;
                case FarSide::Outdoor: line[++j] += Strings(7388); break;
                case FarSide::Fixed:
                    line[++j] += Strings(7389) + ":" + numberText(surface.Temp) + "°C";
                    break;
                case FarSide::Zone:
                    line[++j] += Strings(7390) + ":" + QString::number(surface.TempFromZone);
                    break;
            }
        for (int c = 1; c <= static_cast<int>(surface.parts.size()); ++c) {
            const SurfacePart& part = surface.parts[static_cast<std::size_t>(c - 1)];
            line[++j] = Strings(7391) + QString::number(c) + Strings(7392) + numberText(part.ConstructPart) +
                        ")" + named(nameAt(model.Construct, part.ConstructRef));
        }
    }

    j += 2;
    line[j] = Strings(7393) + count(model.Construct.size()) + Strings(7394);
    for (int l = 1; l <= static_cast<int>(model.Construct.size()); ++l) {
        const ConstructData& construction = model.Construct[static_cast<std::size_t>(l - 1)];
        const int kind = static_cast<int>(construction.MenuType);
        line[j + 1] = Strings(7391) + QString::number(l) + named(construction.Name);
        line[j + 2] = Strings(7396) + QString::number(kind) + " (" + kindName(kind);
        if (kind >= 0 && kind <= 5) {
            line[j + 3] = constructionData(construction);
            j += 3;
        } else {
            j += 2;
        }
    }
    return line.take(j);
}
