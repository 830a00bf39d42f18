/*
 * Grows and shrinks the lists of the graphic model, whose members refer to each other by their
 * place. Adding goes through `append`, which numbers the new member from 1 and refuses once a
 * limit is reached; the member then gets its name. Removing first checks that the place exists,
 * that the list holds more than one member and that nothing refers to this one. Only then is it
 * erased, and the references to later places are lowered by one.
 */
#include "project/envelope/graphic/model_members.h"

#include <algorithm>

#include "core/texts.h"

namespace {

/// A facade of a body names a description by its number plus 4; 1 to 4 name another side of the body.
constexpr int facadeOffset = 4;

bool isFacade(int side) { return side >= 1 && side <= 4; }

/// The description number that a side of a body names, or 0 where it names another side.
int surfaceOfSide(const CubeClass& body, int side) {
    const int ref = body.FasadDataRef(side);
    if (!isFacade(side)) return ref;
    // On a facade, 7 gives description 3, while 2 gives 0 because it points at side 2. The 0
    // matches no member, as numbers start at 1.
    return ref > facadeOffset ? ref - facadeOffset : 0;
}

template <class T>
bool removable(const std::vector<T>& list, int number) {
    return number >= 1 && number <= static_cast<int>(list.size()) && list.size() > 1;
}

template <class T>
void eraseAt(std::vector<T>& list, int number) {
    list.erase(list.begin() + number - 1);
}

/// Appends a member with its defaults and its number; 0 when the list already holds `limit`.
template <class T>
int append(std::vector<T>& list, int limit) {
    if (static_cast<int>(list.size()) >= limit) return 0;
    T& added = list.emplace_back();
    // Read after the append, so the size is the new member's place counted from 1, and 0 stays
    // free to mean a full list.
    added.MyNr = static_cast<std::int16_t>(list.size());
    return added.MyNr;
}

}  // namespace

int addConstruction(QH5ArchFile& model) {
    const int number = append(model.Construct, QH5ArchFile::maxMembers);
    if (number > 0) model.Construct.back().Name = QString("%1 (%2)").arg(Strings(76)).arg(number);
    return number;
}

int addSurface(QH5ArchFile& model, std::optional<SurfaceKind> kind) {
    const int number = append(model.surfaces, QH5ArchFile::maxMembers);
    if (number == 0) return 0;
    FasadeData& added = model.surfaces.back();
    if (!kind) {
        added.Name = QString("%1 %2").arg(Strings(3529)).arg(number);
        return number;
    }
    added.MenuType = *kind;
    if (kind == SurfaceKind::Advanced)
        added.Name = QString("%1(%2) %3").arg(Strings(3529)).arg(static_cast<int>(*kind)).arg(number);
    else
        added.Name = QString("%1 %2").arg(Strings(3530 + static_cast<int>(*kind))).arg(number);
    // The form and the far side are the new one's own.
    const auto earlier =
        std::ranges::find(model.surfaces.rbegin() + 1, model.surfaces.rend(), *kind, &FasadeData::MenuType);
    // The search runs backwards from the member before the new one, which already carries the kind
    // and would otherwise find itself. With no earlier one of the kind, the default parts stay.
    if (earlier != model.surfaces.rend()) added.parts = earlier->parts;
    return number;
}

int addLeakage(QH5ArchFile& model) {
    const int number = append(model.Leakage, QH5ArchFile::maxLeakages);
    if (number > 0) model.Leakage.back().Name = QString("%1 %2").arg(Strings(11590)).arg(number);
    return number;
}

bool constructionInUse(const QH5ArchFile& model, int number) {
    return std::ranges::any_of(model.surfaces, [number](const FasadeData& surface) {
        return std::ranges::any_of(surface.parts,
                                   [number](const SurfacePart& p) { return p.ConstructRef == number; });
    });
}

bool surfaceInUse(const QH5ArchFile& model, int number) {
    return std::ranges::any_of(model.Cube, [number](const CubeClass& body) {
        for (int side = 0; side <= 5; ++side)
            if (surfaceOfSide(body, side) == number) return true;
        return false;
    });
}

bool leakageInUse(const QH5ArchFile& model, int number) {
    // LeakageRef counts from 0, unlike ConstructRef: description 3 is in use where it holds 2.
    return std::ranges::any_of(model.Construct,
                               [number](const ConstructData& c) { return c.LeakageRef == number - 1; });
}

bool removeConstruction(QH5ArchFile& model, int number) {
    if (!removable(model.Construct, number) || constructionInUse(model, number)) return false;
    eraseAt(model.Construct, number);
    // No reference equals `number` here, since the use check has passed. With 2 removed, a
    // reference of 5 becomes 4 and a 1 stays.
    for (FasadeData& surface : model.surfaces)
        for (SurfacePart& part : surface.parts)
            if (part.ConstructRef > number) --part.ConstructRef;
    return true;
}

bool removeSurface(QH5ArchFile& model, int number) {
    if (!removable(model.surfaces, number) || surfaceInUse(model, number)) return false;
    eraseAt(model.surfaces, number);
    for (CubeClass& body : model.Cube)
        for (int side = 0; side <= 5; ++side) followSurfaceRemoval(body, side, number);
    return true;
}

bool followSurfaceRemoval(CubeClass& body, int side, int number) {
    const int surface = surfaceOfSide(body, side);
    // Lowering the stored value works with or without the facade offset: when description 2 goes,
    // a facade's 7 (description 3) becomes 6 (description 2). A facade that names another side
    // counts as 0 and is not moved.
    if (surface > number) --body.FasadDataRef(side);
    return surface != number;
}

bool removeLeakage(QH5ArchFile& model, int number) {
    if (!removable(model.Leakage, number) || leakageInUse(model, number)) return false;
    eraseAt(model.Leakage, number);
    for (ConstructData& c : model.Construct)
        if (c.LeakageRef > number - 1) --c.LeakageRef;
    return true;
}
