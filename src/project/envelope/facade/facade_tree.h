#pragma once

// The facades described in finer detail than the envelope's figures: four facades, each made of elements
// side by side in its plane; an element carries constructions, windows and doors; a construction is made of
// strips that share its area, a strip of layers from outside to inside, and a layer may itself be divided
// into strips again (a stud layer with studs in one strip and insulation in the other). The year's
// calculation does not read it, and the project file does not carry it.
//
// Every level holds its children in a table of 256 slots with a count of its own. Reading an empty slot
// makes the child there, named and numbered by its place; the count changes only where it is set or where
// a child is appended. Children are held by value, so a copy of a level is a copy of everything below it;
// for the same reason no child points back to the level that holds it, since a copy would point into the
// tree it was copied from. Whatever needs the holder is given it by the one that reached the child.

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <vector>

/// 256 slots of children, each empty or holding one.
template <class T>
class FacadeSlots {
public:
    static constexpr int size = 256;

    /// The child in slot `index`, or null where the slot is empty.
    const T* find(int index) const {
        check(index);
        return filled_[static_cast<std::size_t>(index)] ? &items_[static_cast<std::size_t>(index)] : nullptr;
    }
    T* find(int index) {
        check(index);
        return filled_[static_cast<std::size_t>(index)] ? &items_[static_cast<std::size_t>(index)] : nullptr;
    }
    /// Puts `child` into slot `index`, in place of what was there.
    T& put(int index, T child) {
        check(index);
        if (index >= static_cast<int>(items_.size())) items_.resize(static_cast<std::size_t>(index) + 1);
        items_[static_cast<std::size_t>(index)] = std::move(child);
        filled_[static_cast<std::size_t>(index)] = true;
        return items_[static_cast<std::size_t>(index)];
    }
    /// Empties slot `index`.
    void release(int index) {
        if (find(index)) filled_[static_cast<std::size_t>(index)] = false;
    }
    bool operator==(const FacadeSlots&) const = default;

    /// Throws std::out_of_range outside 0..255.
    static void check(int index) {
        if (index < 0 || index >= size) throw std::out_of_range("facade table slot");
    }

private:
    std::vector<T> items_;
    /// Which slots hold a child: none beyond the end of `items_`. Held in place, since a project holds some
    /// hundred tables and each copy of it would otherwise allocate as many more.
    std::bitset<size> filled_;
};

/// The figures that every level of an element carries, so that any level can be shown with the same fields.
/// Each level names its glass share in its own way (below).
struct W_ElementFigures {
    float Height = 2.85F;  ///< m
    float Width = 6.44F;   ///< m
    float Bottom = 0.2F;   ///< height of the lower edge in the facade's plane, m
    float Left = 0;        ///< left edge in the facade's plane, m
    float Area = 18.354F;  ///< m²
    float Uval = 0.2F;     ///< U-value of the wall, W/m²K
    float AirLeakage = 0.01F;
    float ThermalMass = 0.01F;
    float FönsterArea = 1;  ///< window area, m²
    float FönsterUVal = 1;  ///< window U-value, W/m²K
    float FönsterAirLeakage = 0.01F;
    float FönsterThermalMass = 0;
    float FönsterGVal = 0.76F;  ///< window solar factor, 0..1
    float PortArea = 0;         ///< door area, m²
    float PortUVal = 1;         ///< door U-value, W/m²K
    float PortAirLeakage = 0.01F;
    float PortThermalMass = 0;
    bool operator==(const W_ElementFigures&) const = default;
};

/// The figures of an element, or of a part of one.
struct W_ElementValues : W_ElementFigures {
    float FönsterGlasPart = 90;  ///< glass share of the window area, %
    bool operator==(const W_ElementValues&) const = default;
};

/// The figures of a construction.
struct W_ConstructionValues : W_ElementFigures {
    float FönsterGlasDetail = 90;  ///< glass share of the window area, %
    bool operator==(const W_ConstructionValues&) const = default;
};

/// The figures of a strip, a window or a door.
struct W_LayerValues : W_ElementFigures {
    float FönsterGlasLayer = 90;  ///< glass share of the window area, %
    bool operator==(const W_LayerValues&) const = default;
};

/// The kind of an element or of a part of one.
struct W_ElementKind {
    std::int16_t ElemetType = 1;
    bool operator==(const W_ElementKind&) const = default;
};

/// The kind of a construction, a strip, a window or a door.
struct W_PartKind {
    std::int16_t FasadDelTyp = 1;
    bool operator==(const W_PartKind&) const = default;
};

/// What the levels of an element share besides their figures. Nothing here reads `Enabled`, the kind or the
/// three input-mode flags; they are kept for the user.
template <class Values, class Kind>
struct W_ElementNodeOf : Kind {
    QString Name = "NYFASADDEL";
    std::int16_t nr = 0;  ///< the place in the holder's table, from 1
    std::int16_t Enabled = 1;
    Values values;
    std::int16_t FasadIndata = 0;  ///< how the wall's figures are given
    std::int16_t FönsterIndata = 0;
    std::int16_t PortIndata = 0;
    /// Takes the name, number, kind, figures and flags of `source`.
    void CopyNodeOf(const W_ElementNodeOf& source) { *this = source; }
    bool operator==(const W_ElementNodeOf&) const = default;
};

using W_ElementNode = W_ElementNodeOf<W_ElementValues, W_ElementKind>;
using W_ConstructionNode = W_ElementNodeOf<W_ConstructionValues, W_PartKind>;
using W_LayerNode = W_ElementNodeOf<W_LayerValues, W_PartKind>;

struct W_Layer;

/// A strip of a construction, or of a divided layer, that has `Part` per cent of the area; its layers run
/// from the outside (slot 0) inwards.
struct W_Element_Construction_Details : W_LayerNode {
    float Part = 100;  ///< share of the area, %
    std::int16_t LayerNrOf = 1;

    W_Element_Construction_Details();
    /// The layer in slot `index`, made as "Layer n" where the slot is empty.
    W_Layer& Layer(int index);
    const W_Layer* findLayer(int index) const { return Layer_.find(index); }
    void setLayer(int index, W_Layer layer);
    /// A new layer "Lager nr n" in slot `index`; −1 appends one.
    void NewLayer(int index);
    /// The figures of `source`, with a copy of each of its counted layers.
    void CopyOf(const W_Element_Construction_Details& source);
    float MaxLambda(float start) const;
    float MinLambda(float start) const;
    bool operator==(const W_Element_Construction_Details&) const = default;

private:
    FacadeSlots<W_Layer> Layer_;
};

/// One layer: a material, or with two or more strips of its own a layer divided across the area.
struct W_Layer {
    QString Name = "NYFASADDEL";
    std::int16_t nr = 0;
    std::int16_t Enabled = 1;
    std::int16_t LayerTyp = 0;
    QString Material = "Glasull";
    float Depth = 20;  ///< thickness, mm
    float Uval = 20 * 0.037F / 1000;
    float AirLeakage = 0;
    float GVal = 0;
    float Lambda = 0.037F;  ///< thermal conductivity, W/mK
    float Emmitans = 0;
    float HeatConductivity = 0.7F;
    float HeatCapacivity = 0.92F;
    float Density = 1.4F;
    float HeatTrap = 0;
    std::int32_t color = 255;  ///< shown colour, red in the low byte
    std::int16_t DetailNrOf = 0;

    /// A layer with fewer than two strips is one material.
    bool divided() const { return DetailNrOf >= 2; }
    /// The strip in slot `index`, made as "Del nr n" where the slot is empty.
    W_Element_Construction_Details& Detail(int index);
    const W_Element_Construction_Details* findDetail(int index) const { return Detail_.find(index); }
    /// Puts `detail` into slot `index`, once reading the slot has made a strip where it was empty.
    void setDetail(int index, W_Element_Construction_Details detail);
    /// A new strip "Del nr n" in slot `index`; −1 appends one.
    void NewDetail(int index);
    /// Takes the figures of `source` but keeps its own heat capacity and colour; with `MotherSet` also a copy
    /// of each of the source's counted strips.
    void CopyOf(const W_Layer& source, bool MotherSet);
    /// The highest (lowest) conductivity of the materials below, or `start` where it is higher (lower).
    float MaxLambda(float start) const;
    float MinLambda(float start) const;
    bool operator==(const W_Layer&) const = default;

private:
    FacadeSlots<W_Element_Construction_Details> Detail_;
};

/// One construction of an element: strips side by side across its area.
struct W_Element_Construction : W_ConstructionNode {
    std::int16_t DetailNrOf = 0;

    W_Element_Construction_Details& Detail(int index);
    const W_Element_Construction_Details* findDetail(int index) const { return Detail_.find(index); }
    void setDetail(int index, W_Element_Construction_Details detail);
    void NewDetail(int index);
    /// Takes the figures of `source` and gets the standard wall (not the source's strips).
    void CopyOf(const W_Element_Construction& source);
    /// One strip of outer cladding, studs with insulation between them, and plasterboard.
    void SetStandardWall();
    float MaxLambda(float start) const;
    float MinLambda(float start) const;
    bool operator==(const W_Element_Construction&) const = default;

private:
    FacadeSlots<W_Element_Construction_Details> Detail_;
};

struct W_Element_Window : W_LayerNode {
    void CopyOf(const W_Element_Window& source) { CopyNodeOf(source); }
    bool operator==(const W_Element_Window&) const = default;
};

/// A door, which may have layers of its own.
struct W_Element_Port : W_LayerNode {
    std::int16_t LayerNrOf = 0;

    W_Layer& Layer(int index);
    void setLayer(int index, W_Layer layer);
    /// Takes the figures of `source`; its own layers stay.
    void CopyOf(const W_Element_Port& source) { CopyNodeOf(source); }
    bool operator==(const W_Element_Port&) const = default;

private:
    FacadeSlots<W_Layer> Layer_;
};

/// One element of a facade: a rectangle in its plane with constructions, windows and doors.
struct W_Element : W_ElementNode {
    std::int16_t ConstructionNrOf = 3;
    std::int16_t WindowNrOf = 1;
    std::int16_t PortNrOf = 1;

    W_Element();
    W_Element_Construction& Construction(int index);
    W_Element_Window& WINDOWS(int index);
    W_Element_Port& Port(int index);
    const W_Element_Construction* findConstruction(int index) const { return Construction_.find(index); }
    const W_Element_Port* findPort(int index) const { return Port_.find(index); }
    /// Each puts the child into slot `index`, once reading the slot has made one where it was empty.
    void setConstruction(int index, W_Element_Construction construction);
    void setWINDOWS(int index, W_Element_Window window);
    void setPort(int index, W_Element_Port port);
    void NewConstruction(int index);
    void NewWindow(int index);
    void NewPort(int index);
    /// The figures of `source` with a copy of each of its counted constructions, windows and doors; the
    /// places beyond the counts keep what they held.
    void CopyOf(const W_Element& source);
    bool operator==(const W_Element&) const = default;

private:
    FacadeSlots<W_Element_Construction> Construction_;
    FacadeSlots<W_Element_Window> WINDOWS_;
    FacadeSlots<W_Element_Port> Port_;
};

/// A part of an element with constructions, windows and doors of its own. Nothing makes one yet.
struct W_Element_Part : W_ElementNode {
    std::int16_t ConstructionPartNrOf = 1;
    std::int16_t WindowsPartNrOf = 1;
    std::int16_t PortNrOf = 1;

    W_Element_Part();
    /// The construction in slot `index`, made as "Konstruktionsdel n" where the slot is empty.
    W_Element_Construction& Construction(int index);
    /// The door in slot `index`, made as "Portdel n" where the slot is empty.
    W_Element_Port& Port(int index);
    /// Takes the figures and doors of `element`; its own constructions and windows are let go.
    void CopyOf(const W_Element& element);
    bool operator==(const W_Element_Part&) const = default;

private:
    FacadeSlots<W_Element_Construction> Construction_;
    FacadeSlots<W_Element_Window> WINDOWS_;
    FacadeSlots<W_Element_Port> Port_;
};

/// One facade: its elements packed side by side from the left.
struct W_Facade {
    float Left = 0, Bottom = 0, Height = 0, Width = 0;  ///< the facade's own rectangle, m
    QString Name;
    std::int16_t nr = 0;
    std::int16_t Enabled = 0;
    std::int16_t ElementTyp = 0;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;  ///< extents of the elements after `Calc_MaxMin`, m
    float DirectionAngle = 0, ZenithAngle = 0;
    std::int16_t ElementNrOf = 3;

    /// Three 10 m × 10 m elements.
    W_Facade();
    W_Element& Element(int index);
    const W_Element* findElement(int index) const { return Element_.find(index); }
    void setElement(int index, W_Element element);
    /// Takes the names, extents and elements of `source`; its own rectangle stays.
    void CopyOf(const W_Facade& source);
    /// Packs the elements into columns from x = 0 in the order of their left edges, and finds the extents.
    void Calc_MaxMin();
    bool operator==(const W_Facade&) const = default;

private:
    FacadeSlots<W_Element> Element_;
};

/// The four facades, south, east, west and north.
struct W_Facades {
    std::int16_t FacadeNrOf = 4;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    float DirectionAngle = 0, ZenithAngle = 0;

    W_Facades();
    W_Facade& Facade(int index);
    const W_Facade* findFacade(int index) const { return tree_->facades.find(index); }
    /// Puts `facade` into slot `index`, once reading the slot has made a facade where it was empty.
    void setFacade(int index, W_Facade facade);
    void CopyOf(const W_Facades& source);
    /// The layout of `W_Facade::Calc_MaxMin` over the facades' own rectangles.
    void Calc_MaxMin();
    bool operator==(const W_Facades& other) const;

private:
    /// The facades with all below them, shared by copies until one of them is changed: a project is copied
    /// for every year that an analysis calculates, and the year never reads its facades in detail.
    struct Tree : QSharedData {
        FacadeSlots<W_Facade> facades;
    };
    QSharedDataPointer<Tree> tree_;
};

/// A rectangle that the facade layout places.
struct FacadeRectangle {
    float* Left;
    float Bottom, Height, Width;
};

/// Packs `members` into columns from x = 0 in the order of their left edges (the lowest place first among
/// equals): a member that does not overlap the one placed just before it vertically stands above or below it,
/// else it starts a new column. Gives the extents minX, maxX, minY, maxY; all 0 without members.
std::array<float, 4> packFacadeMembers(std::vector<FacadeRectangle> members);
