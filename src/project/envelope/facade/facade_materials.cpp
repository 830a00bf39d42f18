/*
 * Keeps three lists, of materials, emissivities and moisture curves, which callers reach by
 * positions counted from 1. The constructor sizes the material list and fills it by position, then
 * appends the emissivities from a compiled-in table and sets the built-in moisture curve. Lookups
 * go through a check that throws on a bad position, and appends through one that holds a list to
 * what a 16-bit count can tell. The Swedish names of emissivities and curves are made from the
 * English ones by Translate_swe, while those of materials are given in full.
 */
#include "project/envelope/facade/facade_materials.h"

#include <stdexcept>

#include "climate/text_table.h"

#include "project/envelope/facade/facade_material_words.h"

extern const char* const facadeEmissivityTable;

namespace {

// The lists report their length as std::int16_t, whose highest value this is; one entry more would
// turn the reported count negative.
constexpr std::size_t mostEntries = 32767;

// Turns a position counted from 1 into a vector index: 1 reads list[0] and 20 reads list[19].
// Position 0 and negative ones throw before the subtraction could go below the start.
template <class T>
T& at(std::vector<T>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("facade library position");
    return list[index - 1];
}

// The same lookup for const lists, so that const methods hand out references through which an
// entry cannot be changed.
template <class T>
const T& at(const std::vector<T>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("facade library position");
    return list[index - 1];
}

// Has to be called before the append, so that a full list throws unchanged: 32766 entries pass and
// become 32767, and the next call throws. It reserves no memory.
template <class T>
void makeRoom(const std::vector<T>& list) {
    if (list.size() >= mostEntries) throw std::overflow_error("facade library list full");
}

}  // namespace

// The reference points into the vector, so adding or removing a point may leave it dangling.
Moisture_Coefficient_Point_Class& Moisture_Coefficient_Class::Point(int index) { return at(points_, index); }

const Moisture_Coefficient_Point_Class& Moisture_Coefficient_Class::Point(int index) const {
    return at(points_, index);
}

// Does not look for a point of the same humidity, so duplicates are possible here;
// Set_One_Moisture_Coefficient searches first and calls this when none matches.
void Moisture_Coefficient_Class::AddPoint(float Fi_Proc, float W_des, float W_abs, float Rå_v) {
    makeRoom(points_);
    points_.push_back({Fi_Proc, W_des, W_abs, Rå_v});
}

void Moisture_Coefficient_Class::RemovePoint(float Fi_Proc) {
    if (points_.empty()) return;
    // −1 is a command here and not a humidity, so it is tested before the search by key.
    if (Fi_Proc == -1) {
        points_.pop_back();
        return;
    }
    for (auto point = points_.begin(); point != points_.end(); ++point)
        if (point->Fi_Proc == Fi_Proc) {
            // The erase moves later points down one position and invalidates the iterator, hence
            // the return at once.
            points_.erase(point);
            return;
        }
}

// `materials_` needs its 20 entries before the first call, because SetMaterials_Index writes into
// an existing entry and would throw on an empty list. The first four numbers are heat capacity,
// density, reflection and absorptivity. Entry 8 reflects 0.25 and absorbs 0.5 of the rest, so it
// takes up 0.75 · 0.5 = 0.375 of the radiation.
FacadeMaterials_Class::FacadeMaterials_Class() : materials_(20) {
    SetMaterials_Index(1, "Klarglas", "Clear glass", 900, 900, 0.07F, 0.03F, 0, 0, 0, 0, 0);
    SetMaterials_Index(2, "Mjölkglas", "Prismatic glass", 900, 900, 0.12F, 0.07F, 0, 0, 0, 0, 0);
    SetMaterials_Index(3, "Plast", "Plasic", 1500, 500, 0.75F, 0.15F, 0, 0, 0, 0, 0);
    SetMaterials_Index(4, "Tegel Röd", "Brick Red", 800, 1500, 0.12F, 0.3F, 0, 0, 0, 0, 0);
    SetMaterials_Index(5, "Tegel Gul", "Brick Yellow", 800, 1500, 0.3F, 0.4F, 0, 0, 0, 0, 0);
    SetMaterials_Index(6, "Tegel Vit", "Brick White", 800, 1500, 0.45F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(7, "Tegel Svart", "Brick Black", 800, 1500, 0.01F, 0.8F, 0, 0, 0, 0, 0);
    SetMaterials_Index(8, "Betong", "Concreate", 900, 2300, 0.25F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(9, "LättBetong", "Light-Weight Concreate", 1000, 500, 0.25F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(10, "Stål", "Steel", 500, 7800, 0.7F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(11, "Ljust trä", "Wood Light", 1500, 500, 0.45F, 0.9F, 0, 0, 0, 0, 0);
    SetMaterials_Index(12, "Mörkt trä", "Wood Dark", 1500, 500, 0.12F, 0.4F, 0, 0, 0, 0, 0);
    SetMaterials_Index(13, "Gips", "Gypsum", 800, 900, 0.45F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(14, "Lösull", "Mineral wool Light-Weight", 800, 15, 0.06F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(15, "Mineralull", "Mineral wool Facadematerial", 800, 50, 0.06F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(16, "Markskiva", "Mineral wool Heavy-Weight", 800, 150, 0.06F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(17, "Vatten", "Water", 4200, 1000, 0.06F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(18, "Is", "Ice", 2200, 917, 0.06F, 0.5F, 0, 0, 0, 0, 0);
    SetMaterials_Index(19, "Luft", "Air", 1000, 1.2F, 0, 0, 0, 0, 0, 0, 0);
    SetMaterials_Index(20, "Gummi", "Rubber", 800, 1500, 0.12F, 0.3F, 0, 0, 0, 0, 0);
    Set_Emissivity_Coefficient();
    Set_Moisture_Coefficients();
}

const FacadeMaterial_Class& FacadeMaterials_Class::Material(int index) const { return at(materials_, index); }
FacadeMaterial_Class& FacadeMaterials_Class::Material(int index) { return at(materials_, index); }
const Emissivity_Coefficient_Class& FacadeMaterials_Class::Emissivity(int index) const {
    return at(emissivities_, index);
}
Emissivity_Coefficient_Class& FacadeMaterials_Class::Emissivity(int index) {
    return at(emissivities_, index);
}
const Moisture_Coefficient_Class& FacadeMaterials_Class::Moisture(int index) const {
    return at(moistures_, index);
}
Moisture_Coefficient_Class& FacadeMaterials_Class::Moisture(int index) { return at(moistures_, index); }

void FacadeMaterials_Class::SetMaterials_Index(int index, const QString& Name_Swe, const QString& Name_Eng,
                                               float HeatCapacity, float Density, float Reflection,
                                               float Absorptivity, float Emissivity,
                                               float ThermalConductivity, float VoumetricCapacity,
                                               float Permeability, float Transmission) {
    // Throws for a position outside the list before anything is written.
    FacadeMaterial_Class& material = Material(index);
    material.Name_Swe = Name_Swe;
    material.Name_Eng = Name_Eng;
    material.HeatCapacity = HeatCapacity;
    material.Density = Density;
    material.Reflection = Reflection;
    material.Absorptivity = Absorptivity;
    material.Emissivity = Emissivity;
    material.ThermalConductivity = ThermalConductivity;
    material.VoumetricCapacity = VoumetricCapacity;
    material.Permeability = Permeability;
    material.Transmission = Transmission;
}

void FacadeMaterials_Class::Set_One_Emissivity_Coefficient(const QString& Name,
                                                           float Emissivity_Coefficient_in,
                                                           float Emissivity_Coefficient_Ext) {
    makeRoom(emissivities_);
    Emissivity_Coefficient_Class entry{.Name = Name, .Name_Swe = Translate_swe(Name), .Name_Eng = Name};
    // −1 says that there is no upper end. With 0.8 and −1 all three values become 0.8 and the
    // range mark stays 0; with 0.8 and 0.9 the other branch stores 0.8, 0.9 and their mean 0.85.
    if (Emissivity_Coefficient_Ext == -1) {
        entry.Emissivity_Coefficient_Max = entry.Emissivity_Coefficient = entry.Emissivity_Coefficient_Min =
            Emissivity_Coefficient_in;
    } else {
        entry.Emissivity_Coefficient_Max = Emissivity_Coefficient_Ext;
        entry.Emissivity_Coefficient_Min = Emissivity_Coefficient_in;
        entry.Emissivity_Coefficient =
            (entry.Emissivity_Coefficient_Max + entry.Emissivity_Coefficient_Min) / 2;
        entry.Emissivity_Coefficient_Variate = 1;
    }
    emissivities_.push_back(entry);
}

void FacadeMaterials_Class::Set_One_Moisture_Coefficient(const QString& Name, float Fi_Proc, float W_des,
                                                         float W_abs, float Rå_v) {
    for (Moisture_Coefficient_Class& curve : moistures_) {
        if (curve.Name != Name) continue;
        for (int index = 1; index <= curve.Points_NrOf(); ++index) {
            Moisture_Coefficient_Point_Class& point = curve.Point(index);
            // The floats are compared exactly, so a humidity must be given as the very same value
            // to replace a point; otherwise a second point is added beside it.
            if (point.Fi_Proc == Fi_Proc) {
                point.W_des = W_des;
                point.W_abs = W_abs;
                point.Rå_v = Rå_v;
                return;
            }
        }
        curve.AddPoint(Fi_Proc, W_des, W_abs, Rå_v);
        return;
    }
    makeRoom(moistures_);
    // The curve gets its first point before it joins the list, so a failure on the way leaves no
    // curve without points behind.
    Moisture_Coefficient_Class curve;
    curve.Name = curve.Name_Eng = Name;
    curve.Name_Swe = Translate_swe(Name);
    curve.AddPoint(Fi_Proc, W_des, W_abs, Rå_v);
    moistures_.push_back(std::move(curve));
}

void FacadeMaterials_Class::Set_Moisture_Coefficients() {
    Set_One_Moisture_Coefficient("Spruce Tangential", 35, 40, 35, 0.3F);
}

void FacadeMaterials_Class::Set_Emissivity_Coefficient() {
    // data/libraries/facade_emissivities.tsv: a material, its emissivity and, for a range, the upper end.
    for (const TextFields& row : compiledInRows(facadeEmissivityTable, 3)) {
        // An empty third field becomes −1, the marker by which Set_One_Emissivity_Coefficient
        // tells a single value from a range.
        const float upper = row[2].empty() ? -1 : fieldFloat(row[2]);
        Set_One_Emissivity_Coefficient(QString::fromUtf8(row[0]), fieldFloat(row[1]), upper);
    }
}
