#include "project/envelope/graphic/model_members.h"

#include <algorithm>

namespace {

/// A facade of a body names a description by its number plus 4; 1 to 4 name another side of the body.
constexpr int facadeOffset = 4;

bool isFacade(int side) { return side >= 1 && side <= 4; }

/// The description number that a side of a body names, or 0 where it names another side.
int surfaceOfSide(const CubeClass& body, int side) {
    const int ref = body.FasadDataRef(side);
    if (!isFacade(side)) return ref;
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

}  // namespace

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
    return std::ranges::any_of(model.Construct,
                               [number](const ConstructData& c) { return c.LeakageRef == number - 1; });
}

bool removeConstruction(QH5ArchFile& model, int number) {
    if (!removable(model.Construct, number) || constructionInUse(model, number)) return false;
    eraseAt(model.Construct, number);
    for (FasadeData& surface : model.surfaces)
        for (SurfacePart& part : surface.parts)
            if (part.ConstructRef > number) --part.ConstructRef;
    return true;
}

bool removeSurface(QH5ArchFile& model, int number) {
    if (!removable(model.surfaces, number) || surfaceInUse(model, number)) return false;
    eraseAt(model.surfaces, number);
    for (CubeClass& body : model.Cube)
        for (int side = 0; side <= 5; ++side)
            if (surfaceOfSide(body, side) > number) --body.FasadDataRef(side);
    return true;
}

bool removeLeakage(QH5ArchFile& model, int number) {
    if (!removable(model.Leakage, number) || leakageInUse(model, number)) return false;
    eraseAt(model.Leakage, number);
    for (ConstructData& c : model.Construct)
        if (c.LeakageRef > number - 1) --c.LeakageRef;
    return true;
}
