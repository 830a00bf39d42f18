/*
 * Builds, copies and measures a tree in which facades hold elements, elements hold constructions,
 * windows and doors, and constructions hold strips of layers that can themselves be divided into
 * strips. Children sit in slot tables beside a separate count: the non-const accessors fill an
 * empty slot on reading without raising the count, while loops over children run to the count. The
 * CopyOf methods release the counted children before they put new ones in their place. Making a
 * child can move its siblings, so references to children should be fetched again after one is
 * made. Calc_MaxMin lays the members of a facade, or the facades themselves, out from left to
 * right and stores their extents.
 */
#include "project/envelope/facade/facade_tree.h"

#include <algorithm>

namespace {

/// The index that `index` names: −1 appends by growing `count`. Throws on a full table.
int slotFor(int index, std::int16_t& count) {
    if (index != -1) {
        // A given index leaves the count alone, so a caller that fills slots by number sets the
        // count itself, as SetStandardWall does.
        FacadeSlots<int>::check(index);
        return index;
    }
    // The count is also the next free index. It is checked before it grows, so a full table throws
    // with the count unchanged.
    FacadeSlots<int>::check(count);
    return count++;
}

// Slots count from 0 and the visible numbers from 1: slot 0 with the prefix "Layer " gets nr 1 and
// the name "Layer 1".
template <class T>
T& named(T& child, int index, const QString& prefix) {
    child.nr = static_cast<std::int16_t>(index + 1);
    child.Name = prefix + QString::number(index + 1);
    return child;
}

/// The child in slot `index`, made by `make(index)` where the slot is empty.
template <class T, class Make>
T& childAt(FacadeSlots<T>& table, int index, Make make) {
    if (T* found = table.find(index)) return *found;
    // `make` has to fill this very slot, because the result of the second find is dereferenced
    // without a test.
    make(index);
    return *table.find(index);
}

/// Fills `count` places of `table` with new children made copies of `source`'s by `copy`. An empty place of
/// the source is copied as the child that reading it would make there, named by `prefix` and its place; the
/// source is only read.
template <class T, class Copy>
void copyCounted(FacadeSlots<T>& table, int count, const FacadeSlots<T>& source, const QString& prefix,
                 Copy copy) {
    for (int i = 0; i < count; ++i) {
        T made;
        const T* from = source.find(i);
        T child;
        copy(child, from ? *from : named(made, i, prefix));
        table.put(i, std::move(child));
    }
}

template <class Holder, class Child>
float lambdaOver(const Holder& holder, int count, float start, bool highest,
                 const Child* (Holder::*find)(int) const) {
    float m = start;
    for (int i = 0; i < count; ++i) {
        const Child* child = (holder.*find)(i);
        if (!child) continue;  // an empty slot holds no material
        const float v = highest ? child->MaxLambda(m) : child->MinLambda(m);
        if (highest ? m < v : m > v) m = v;
    }
    return m;
}

// Takes the layer by value and hands back the changed copy, so what is not set here, such as its
// nr, stays as it was in the slot.
W_Layer standardLayer(const QString& name, std::int32_t color, float depth, float lambda, W_Layer layer) {
    layer.Name = name;
    layer.color = color;
    layer.Depth = depth;
    layer.Lambda = lambda;
    return layer;
}

}  // namespace

// Strips of constructions and layers

W_Element_Construction_Details::W_Element_Construction_Details() { Layer_.put(0, W_Layer{}); }

// Makes a missing layer but leaves LayerNrOf alone, so a layer made by reading beyond the count is
// not seen by the copies and the conductivity search.
W_Layer& W_Element_Construction_Details::Layer(int index) {
    return childAt(Layer_, index, [&](int i) { named(Layer_.put(i, W_Layer{}), i, "Layer "); });
}

// The new layer replaces the old one whole, with its nr and Name. To keep the slot's number, pass
// a changed copy of the layer already there, as SetStandardWall does.
void W_Element_Construction_Details::setLayer(int index, W_Layer layer) {
    Layer(index);
    Layer_.put(index, std::move(layer));
}

// Puts a blank layer in the slot even where one exists, so its former content is lost. With −1 the
// layer goes after the counted ones and LayerNrOf grows by one.
void W_Element_Construction_Details::NewLayer(int index) {
    const int slot = slotFor(index, LayerNrOf);
    named(Layer_.put(slot, W_Layer{}), slot, "Lager nr ");
}

void W_Element_Construction_Details::CopyOf(const W_Element_Construction_Details& source) {
    CopyNodeOf(source);
    Part = source.Part;
    // Runs to the old count and so has to come before LayerNrOf is overwritten. The source must be
    // another object, because this strip's own layers are gone before the source's are read.
    for (int i = 0; i < LayerNrOf; ++i) Layer_.release(i);
    LayerNrOf = source.LayerNrOf;
    // Passing true makes a layer bring its strips along, and these copy their own layers in turn,
    // so the whole branch below is copied.
    copyCounted(Layer_, LayerNrOf, source.Layer_, "Layer ",
                [](W_Layer& layer, const W_Layer& from) { layer.CopyOf(from, true); });
}

float W_Element_Construction_Details::MaxLambda(float start) const {
    return lambdaOver<W_Element_Construction_Details, W_Layer>(*this, LayerNrOf, start, true,
                                                               &W_Element_Construction_Details::findLayer);
}

float W_Element_Construction_Details::MinLambda(float start) const {
    return lambdaOver<W_Element_Construction_Details, W_Layer>(*this, LayerNrOf, start, false,
                                                               &W_Element_Construction_Details::findLayer);
}

// Layers

W_Element_Construction_Details& W_Layer::Detail(int index) {
    return childAt(Detail_, index, [&](int i) { NewDetail(i); });
}

void W_Layer::setDetail(int index, W_Element_Construction_Details detail) {
    Detail(index);
    Detail_.put(index, std::move(detail));
}

// Replaces the strip at a given index with a blank one, or with −1 appends one and raises
// DetailNrOf.
void W_Layer::NewDetail(int index) {
    const int slot = slotFor(index, DetailNrOf);
    named(Detail_.put(slot, W_Element_Construction_Details{}), slot, "Del nr ");
}

// Takes over the source's fields except HeatCapacivity and color, which stay this layer's own.
// `MotherSet` decides about the strips: true replaces the counted ones with copies of the
// source's, false keeps this layer's strips and their count.
void W_Layer::CopyOf(const W_Layer& source, bool MotherSet) {
    const float ownCapacity = HeatCapacivity;
    const std::int32_t ownColor = color;
    const std::int16_t ownCount = DetailNrOf;
    // Set aside because the assignment below overwrites the whole table, including the places
    // beyond the count that are to be kept.
    FacadeSlots<W_Element_Construction_Details> ownDetails = Detail_;
    *this = source;
    HeatCapacivity = ownCapacity;
    color = ownColor;
    if (MotherSet) {
        // The counted strips are copies of the source's; the places beyond the count keep what they held.
        Detail_ = std::move(ownDetails);
        // DetailNrOf already holds the source's count at this point, so the old strips are
        // released by the saved one.
        for (int i = 0; i < ownCount; ++i) Detail_.release(i);
        copyCounted(Detail_, DetailNrOf, source.Detail_, "Del nr ",
                    [](W_Element_Construction_Details& detail, const W_Element_Construction_Details& from) {
                        detail.CopyOf(from);
                    });
    } else {
        DetailNrOf = ownCount;
        Detail_ = std::move(ownDetails);
    }
}

// An undivided layer answers with its own Lambda and ignores `start`; the comparison in lambdaOver
// then decides whether it counts. A divided layer is judged by its strips, and its own Lambda
// plays no part.
float W_Layer::MaxLambda(float start) const {
    if (!divided()) return Lambda;
    return lambdaOver<W_Layer, W_Element_Construction_Details>(*this, DetailNrOf, start, true,
                                                               &W_Layer::findDetail);
}

float W_Layer::MinLambda(float start) const {
    if (!divided()) return Lambda;
    return lambdaOver<W_Layer, W_Element_Construction_Details>(*this, DetailNrOf, start, false,
                                                               &W_Layer::findDetail);
}

// Constructions

W_Element_Construction_Details& W_Element_Construction::Detail(int index) {
    return childAt(Detail_, index, [&](int i) { NewDetail(i); });
}

void W_Element_Construction::setDetail(int index, W_Element_Construction_Details detail) {
    Detail(index);
    Detail_.put(index, std::move(detail));
}

// With a given index DetailNrOf stays as it is, which lets Detail make a missing strip without
// changing how many count.
void W_Element_Construction::NewDetail(int index) {
    const int slot = slotFor(index, DetailNrOf);
    named(Detail_.put(slot, W_Element_Construction_Details{}), slot, "Del nr ");
}

void W_Element_Construction::CopyOf(const W_Element_Construction& source) {
    CopyNodeOf(source);
    SetStandardWall();
}

// Lays one strip of three layers: a facade layer of depth 2, a middle layer and a gypsum layer of
// depth 2. The middle layer is divided into a stud of depth 25 and an insulation strip of 20 + 5 =
// 25, so both fill the same depth and the wall measures 29. The counts are set by hand because
// making a child at a given index does not raise them.
void W_Element_Construction::SetStandardWall() {
    DetailNrOf = 1;
    NewDetail(0);
    W_Element_Construction_Details& part = Detail(0);
    part.LayerNrOf = 3;
    part.NewLayer(0);
    // The layer just made is read, changed as a copy and put back, so it keeps nr 1 while its name
    // is replaced.
    part.setLayer(0, standardLayer("Ytterfasad", 255, 2, 0.12F, part.Layer(0)));
    part.NewLayer(1);
    W_Layer& studs = part.Layer(1);
    studs.DetailNrOf = 2;
    studs.NewDetail(0);
    W_Element_Construction_Details& stud = studs.Detail(0);
    stud.Part = 5;
    stud.LayerNrOf = 1;
    stud.NewLayer(0);
    stud.setLayer(0, standardLayer("Regel", 65535, 25, 0.12F, stud.Layer(0)));
    // `stud` must not be used from here on, because making the second strip can move the first.
    // The same holds for `studs` once the third layer is made.
    studs.NewDetail(1);
    W_Element_Construction_Details& insulation = studs.Detail(1);
    insulation.LayerNrOf = 2;
    insulation.Part = 84;
    insulation.NewLayer(0);
    insulation.setLayer(0, standardLayer("Glasull 0.037", 16777215, 20, 0.037F, insulation.Layer(0)));
    insulation.NewLayer(1);
    insulation.setLayer(1, standardLayer("Glasullsmatta 0.051", 255, 5, 0.037F, insulation.Layer(1)));
    part.NewLayer(2);
    part.setLayer(2, standardLayer("Gips", 65280, 2, 0.25F, part.Layer(2)));
}

// Without a filled strip among the counted ones `start` comes back, so the caller can tell nothing
// found from a value by choosing it outside the possible range.
float W_Element_Construction::MaxLambda(float start) const {
    return lambdaOver<W_Element_Construction, W_Element_Construction_Details>(
        *this, DetailNrOf, start, true, &W_Element_Construction::findDetail);
}

float W_Element_Construction::MinLambda(float start) const {
    return lambdaOver<W_Element_Construction, W_Element_Construction_Details>(
        *this, DetailNrOf, start, false, &W_Element_Construction::findDetail);
}

// Doors

W_Layer& W_Element_Port::Layer(int index) {
    // A layer made on reading gets its name and number but is not added to a count.
    return childAt(Layer_, index, [&](int i) { named(Layer_.put(i, W_Layer{}), i, "ElementDel "); });
}

void W_Element_Port::setLayer(int index, W_Layer layer) {
    Layer(index);
    Layer_.put(index, std::move(layer));
}

// Elements

W_Element::W_Element() {
    // The children are made at given indexes, which fills the slots but leaves the three counts at
    // their initial values.
    Name = "ny elementdel";
    for (int i = 0; i < 3; ++i) NewConstruction(i);
    NewWindow(0);
    NewPort(0);
}

W_Element_Construction& W_Element::Construction(int index) {
    return childAt(Construction_, index, [&](int i) { NewConstruction(i); });
}

W_Element_Window& W_Element::WINDOWS(int index) {
    return childAt(WINDOWS_, index, [&](int i) { NewWindow(i); });
}

W_Element_Port& W_Element::Port(int index) {
    return childAt(Port_, index, [&](int i) { NewPort(i); });
}

// Replaces the construction whole, including its nr and Name, so the value handed in should
// already carry those it is to have.
void W_Element::setConstruction(int index, W_Element_Construction construction) {
    Construction(index);
    Construction_.put(index, std::move(construction));
}

void W_Element::setWINDOWS(int index, W_Element_Window window) {
    WINDOWS(index);
    WINDOWS_.put(index, std::move(window));
}

void W_Element::setPort(int index, W_Element_Port port) {
    Port(index);
    Port_.put(index, std::move(port));
}

// Overwrites a construction already in the slot. With −1 it goes after the counted ones and
// ConstructionNrOf grows, as it does for windows and doors in the two methods below.
void W_Element::NewConstruction(int index) {
    const int slot = slotFor(index, ConstructionNrOf);
    named(Construction_.put(slot, W_Element_Construction{}), slot, "konstruktion nr ");
}

void W_Element::NewWindow(int index) {
    const int slot = slotFor(index, WindowNrOf);
    named(WINDOWS_.put(slot, W_Element_Window{}), slot, "Fönster nr ");
}

void W_Element::NewPort(int index) {
    const int slot = slotFor(index, PortNrOf);
    named(Port_.put(slot, W_Element_Port{}), slot, "Port nr ");
}

void W_Element::CopyOf(const W_Element& source) {
    // The counted children are copies of the source's; the places beyond the count keep what they held.
    for (int i = 0; i < ConstructionNrOf; ++i) Construction_.release(i);
    for (int i = 0; i < WindowNrOf; ++i) WINDOWS_.release(i);
    for (int i = 0; i < PortNrOf; ++i) Port_.release(i);
    CopyNodeOf(source);
    // The counts change after the releases, which need the old ones, and before the copies, which
    // run to the new ones.
    ConstructionNrOf = source.ConstructionNrOf;
    WindowNrOf = source.WindowNrOf;
    PortNrOf = source.PortNrOf;
    // Plain assignment carries a construction over with its strips as they are;
    // W_Element_Construction::CopyOf would lay the standard wall in their place.
    const auto same = [](auto& child, const auto& from) { child = from; };
    copyCounted(Construction_, ConstructionNrOf, source.Construction_, "konstruktion nr ", same);
    copyCounted(WINDOWS_, WindowNrOf, source.WINDOWS_, "Fönster nr ", same);
    copyCounted(Port_, PortNrOf, source.Port_, "Port nr ", same);
}

// Parts of elements

W_Element_Part::W_Element_Part() {
    Name = "ny elementdel";
    // Put in directly and not through `named`, so these first children keep the nr and Name they
    // are constructed with.
    Construction_.put(0, W_Element_Construction{});
    WINDOWS_.put(0, W_Element_Window{});
    Port_.put(0, W_Element_Port{});
}

W_Element_Construction& W_Element_Part::Construction(int index) {
    return childAt(Construction_, index, [&](int i) {
        named(Construction_.put(i, W_Element_Construction{}), i, "Konstruktionsdel ");
    });
}

W_Element_Port& W_Element_Part::Port(int index) {
    return childAt(Port_, index, [&](int i) { named(Port_.put(i, W_Element_Port{}), i, "Portdel "); });
}

void W_Element_Part::CopyOf(const W_Element& element) {
    CopyNodeOf(element);
    for (int i = 0; i < ConstructionPartNrOf; ++i) Construction_.release(i);
    for (int i = 0; i < WindowsPartNrOf; ++i) WINDOWS_.release(i);
    for (int i = 0; i < PortNrOf; ++i) Port_.release(i);
    // The old doors are released by the old count first. A door slot that is empty in the element
    // stays empty here, unlike in copyCounted, which would fill it with a new child.
    PortNrOf = element.PortNrOf;
    for (int i = 0; i < PortNrOf; ++i)
        if (const W_Element_Port* port = element.findPort(i)) Port_.put(i, *port);
}

// Facades

W_Facade::W_Facade() {
    // Three squares of 10 by 10 that start at the same place. If all three count, Calc_MaxMin
    // moves them to 0, 10 and 20, with extents of 0 to 30 across and 0 to 10 upwards.
    for (int i = 0; i < 3; ++i) {
        W_Element element;
        element.values.Width = 10;
        element.values.Height = 10;
        element.values.Bottom = 0;
        element.values.Left = 10;
        Element_.put(i, named(element, i, "Element "));
    }
}

// An element made here on reading has the sizes a new W_Element starts with, not the 10 by 10 that
// the constructor gives its three.
W_Element& W_Facade::Element(int index) {
    return childAt(Element_, index, [&](int i) {
        W_Element element;
        Element_.put(i, named(element, i, "Element "));
    });
}

void W_Facade::setElement(int index, W_Element element) {
    Element(index);
    Element_.put(index, std::move(element));
}

// Takes over the source's fields and elements, while position and size stay this facade's own. The
// source must be another object, since the elements are moved out of this one before the source is
// read.
void W_Facade::CopyOf(const W_Facade& source) {
    const float ownLeft = Left, ownBottom = Bottom, ownHeight = Height, ownWidth = Width;
    const std::int16_t ownCount = ElementNrOf;
    FacadeSlots<W_Element> ownElements = std::move(Element_);
    *this = source;
    Left = ownLeft;
    Bottom = ownBottom;
    Height = ownHeight;
    Width = ownWidth;
    // The counted elements are copies of the source's; the places beyond the count keep what they held.
    Element_ = std::move(ownElements);
    // ElementNrOf is the source's by now, so the old elements are released by the count saved
    // before the assignment.
    for (int i = 0; i < ownCount; ++i) Element_.release(i);
    copyCounted(Element_, ElementNrOf, source.Element_, "Element ",
                [](W_Element& element, const W_Element& from) { element.CopyOf(from); });
}

void W_Facade::Calc_MaxMin() {
    // Every part is made before any is pointed at: making one moves those made before it.
    for (int i = 0; i < ElementNrOf; ++i) Element(i);
    std::vector<FacadeRectangle> members;
    for (int i = 0; i < ElementNrOf; ++i) {
        // Left goes in as a pointer and the rest as values: the packing writes the new position
        // straight into the element, so this method moves elements besides measuring them.
        W_ElementValues& v = Element(i).values;
        members.push_back({&v.Left, v.Bottom, v.Height, v.Width});
    }
    const auto extents = packFacadeMembers(std::move(members));
    MinX = extents[0];
    MaxX = extents[1];
    MinY = extents[2];
    MaxY = extents[3];
}

W_Facades::W_Facades() {
    // Every new tree starts from the same four facades, made once.
    static const QSharedDataPointer<Tree> four = [] {
        QSharedDataPointer<Tree> tree(new Tree);
        const char* names[] = {"SöderFacade", "ÖsterFacade", "VästerFacade", "NorrFacade"};
        for (int i = 0; i < 4; ++i) {
            W_Facade facade;
            // `named` sets nr 1 to 4, and its Name is then replaced by the one from the list.
            tree->facades.put(i, named(facade, i, "")).Name = names[i];
        }
        return tree;
    }();
    // All new trees share this one until something reaches it through a non-const path;
    // QSharedDataPointer then gives that object a copy of its own, so the common four stay
    // unchanged.
    tree_ = four;
}

W_Facade& W_Facades::Facade(int index) {
    // Non-const access separates a shared tree, so even a mere read through this method may copy
    // the whole tree.
    FacadeSlots<W_Facade>& facades = tree_->facades;
    return childAt(facades, index, [&](int i) {
        W_Facade facade;
        facades.put(i, named(facade, i, "Facade "));
    });
}

void W_Facades::setFacade(int index, W_Facade facade) {
    Facade(index);
    tree_->facades.put(index, std::move(facade));
}

// The cheap fields come first, and two objects that still share one tree are equal without walking
// it. Floats are compared exactly.
bool W_Facades::operator==(const W_Facades& other) const {
    return FacadeNrOf == other.FacadeNrOf && MinX == other.MinX && MaxX == other.MaxX && MinY == other.MinY &&
           MaxY == other.MaxY && DirectionAngle == other.DirectionAngle && ZenithAngle == other.ZenithAngle &&
           (tree_.constData() == other.tree_.constData() || tree_->facades == other.tree_->facades);
}

void W_Facades::CopyOf(const W_Facades& source) {
    MinX = source.MinX;
    MaxX = source.MaxX;
    MinY = source.MinY;
    MaxY = source.MaxY;
    DirectionAngle = source.DirectionAngle;
    ZenithAngle = source.ZenithAngle;
    // Separates this tree from those it is shared with before facades are released, so other
    // holders keep theirs. The source is const and is read without being copied.
    FacadeSlots<W_Facade>& facades = tree_->facades;
    for (int i = 0; i < FacadeNrOf; ++i) facades.release(i);
    FacadeNrOf = source.FacadeNrOf;
    copyCounted(facades, FacadeNrOf, source.tree_->facades, "Facade ",
                [](W_Facade& facade, const W_Facade& from) { facade.CopyOf(from); });
}

void W_Facades::Calc_MaxMin() {
    // Missing facades are made first, because pointers to their Left are collected below and a
    // later facade could move the earlier ones.
    for (int i = 0; i < FacadeNrOf; ++i) Facade(i);
    std::vector<FacadeRectangle> members;
    for (int i = 0; i < FacadeNrOf; ++i) {
        W_Facade& facade = Facade(i);
        members.push_back({&facade.Left, facade.Bottom, facade.Height, facade.Width});
    }
    const auto extents = packFacadeMembers(std::move(members));
    MinX = extents[0];
    MaxX = extents[1];
    MinY = extents[2];
    MaxY = extents[3];
}

// Places the members from left to right in the order of their present Left, writing the new Left
// through the pointers, and returns lowest x, highest x, lowest y and highest y. The vector is a
// copy, but the pointers reach the caller's objects, which must therefore stay where they are
// during the call.
std::array<float, 4> packFacadeMembers(std::vector<FacadeRectangle> members) {
    if (members.empty()) return {0, 0, 0, 0};
    const auto top = [](const FacadeRectangle& m) { return static_cast<float>(m.Bottom + m.Height); };
    std::vector<bool> placed(members.size(), false);
    float edge = 0;
    const FacadeRectangle* previous = nullptr;
    for (std::size_t step = 0; step < members.size(); ++step) {
        // The size serves as the mark for none chosen yet. The strict comparison lets the earlier
        // member win where two have the same Left.
        std::size_t chosen = members.size();
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!placed[i] && (chosen == members.size() || *members[i].Left < *members[chosen].Left))
                chosen = i;
        FacadeRectangle& c = members[chosen];
        // Edges that touch count as above or below. After a member at 0 with width 4, bottom 0 and
        // height 3, one with bottom 3 and width 6 also gets Left 0, and the edge becomes 6. A next
        // one that overlaps it in height starts at 6. The comparison is with the member placed
        // just before, not with all earlier ones.
        if (previous && (top(*previous) <= c.Bottom || top(c) <= previous->Bottom)) {
            *c.Left = *previous->Left;  // above or below the one before, in its column
            edge = std::max(c.Width, previous->Width) + *c.Left;
        } else {
            *c.Left = edge;
            edge += c.Width;
        }
        placed[chosen] = true;
        // Stays valid because the vector is not resized while members are being placed.
        previous = &c;
    }
    // Measured after the placing, since Left has changed by then. Starting from a real member and
    // not from zeros keeps the lowest y right where all members lie above 0.
    std::array<float, 4> extents{*members[0].Left, static_cast<float>(*members[0].Left + members[0].Width),
                                 members[0].Bottom, top(members[0])};
    for (const FacadeRectangle& m : members) {
        extents[1] = std::max(extents[1], static_cast<float>(*m.Left + m.Width));
        extents[0] = std::min(extents[0], *m.Left);
        extents[3] = std::max(extents[3], top(m));
        extents[2] = std::min(extents[2], m.Bottom);
    }
    return extents;
}
