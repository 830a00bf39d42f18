#include "project/envelope/facade/facade_materials.h"

#include <stdexcept>

#include "project/envelope/facade/facade_material_words.h"

namespace {

constexpr std::size_t mostEntries = 32767;

template <class T>
T& at(std::vector<T>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("facade library position");
    return list[index - 1];
}

template <class T>
const T& at(const std::vector<T>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("facade library position");
    return list[index - 1];
}

template <class T>
void makeRoom(const std::vector<T>& list) {
    if (list.size() >= mostEntries) throw std::overflow_error("facade library list full");
}

}  // namespace

Moisture_Coefficient_Point_Class& Moisture_Coefficient_Class::Point(int index) { return at(points_, index); }

const Moisture_Coefficient_Point_Class& Moisture_Coefficient_Class::Point(int index) const {
    return at(points_, index);
}

void Moisture_Coefficient_Class::AddPoint(float Fi_Proc, float W_des, float W_abs, float Rå_v) {
    makeRoom(points_);
    points_.push_back({Fi_Proc, W_des, W_abs, Rå_v});
}

void Moisture_Coefficient_Class::RemovePoint(float Fi_Proc) {
    if (points_.empty()) return;
    if (Fi_Proc == -1) {
        points_.pop_back();
        return;
    }
    for (auto point = points_.begin(); point != points_.end(); ++point)
        if (point->Fi_Proc == Fi_Proc) {
            points_.erase(point);
            return;
        }
}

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
    struct Entry {
        const char* name;
        float value;
        float upper;  ///< −1 for one value
    };
    static const Entry entries[] = {
        {"Alloy 24ST Polished", 0.09F, -1},
        {"Alumina, Flame sprayed", 0.8F, -1},
        {"Aluminum Commercial sheet", 0.09F, -1},
        {"Aluminum Foil", 0.04F, -1},
        {"Aluminum Commercial Sheet", 0.09F, -1},
        {"Aluminum Heavily Oxidized", 0.2F, 0.31F},
        {"Aluminum Highly Polished", 0.039F, 0.057F},
        {"Aluminum Anodized", 0.77F, -1},
        {"Aluminum Rough", 0.07F, -1},
        {"Aluminum paint ", 0.27F, 0.67F},
        {"Antimony, polished", 0.28F, 0.31F},
        {"Asbestos board ", 0.96F, -1},
        {"Asbestos paper", 0.93F, 0.945F},
        {"Asphalt", 0.93F, -1},
        {"Basalt", 0.72F, -1},
        {"Beryllium", 0.18F, -1},
        {"Beryllium, Anodized", 0.9F, -1},
        {"Bismuth, bright", 0.34F, -1},
        {"Black Body Matt", 1, -1},
        {"Black lacquer on iron", 0.875F, -1},
        {"Black Parson Optical", 0.95F, -1},
        {"Black Silicone Paint", 0.93F, -1},
        {"Black Epoxy Paint", 0.89F, -1},
        {"Black Enamel Paint", 0.8F, -1},
        {"Brass Dull Plate", 0.22F, -1},
        {"Brass Rolled Plate Natural Surface", 0.06F, -1},
        {"Brass Polished", 0.03F, -1},
        {"Brass Oxidized 600oC", 0.6F, -1},
        {"Brick, red rough", 0.93F, -1},
        {"Brick, fireclay", 0.75F, -1},
        {"Cadmium", 0.02F, -1},
        {"Carbon, not oxidized", 0.81F, -1},
        {"Carbon filament", 0.77F, -1},
        {"Carbon pressed filled surface", 0.98F, -1},
        {"Cast Iron, newly turned", 0.44F, -1},
        {"Cast Iron, turned and heated", 0.6F, 0.7F},
        {"Cement", 0.54F, -1},
        {"Chromium polished", 0.058F, -1},
        {"Clay", 0.91F, -1},
        {"Coal", 0.8F, -1},
        {"Concrete", 0.85F, -1},
        {"Concrete, rough", 0.94F, -1},
        {"Concrete tiles", 0.63F, -1},
        {"Cotton cloth", 0.77F, -1},
        {"Copper electroplated", 0.03F, -1},
        {"Copper heated and covered with thick oxide layer", 0.78F, -1},
        {"Copper Polished", 0.023F, 0.052F},
        {"Copper Nickel Alloy, polished", 0.059F, -1},
        {"Glass smooth", 0.92F, 0.94F},
        {"Glass pyrex", 0.85F, 0.95F},
        {"Gold not polished", 0.47F, -1},
        {"Gold polished", 0.025F, -1},
        {"Granite", 0.45F, -1},
        {"Gravel", 0.28F, -1},
        {"Gypsum", 0.85F, -1},
        {"Ice smooth", 0.966F, -1},
        {"Ice rough", 0.985F, -1},
        {"Inconel X Oxidized", 0.71F, -1},
        {"Iron polished", 0.14F, 0.38F},
        {"Iron, plate rusted red", 0.61F, -1},
        {"Iron, dark gray surface", 0.31F, -1},
        {"Iron, rough ingot", 0.87F, 0.95F},
        {"Lampblack paint", 0.96F, -1},
        {"Lead pure unoxidized", 0.057F, 0.075F},
        {"Lead Oxidized", 0.43F, -1},
        {"Limestone", 0.9F, 0.93F},
        {"Lime wash", 0.91F, -1},
        {"Magnesia", 0.72F, -1},
        {"Magnesite", 0.38F, -1},
        {"Magnesium Oxide", 0.2F, 0.55F},
        {"Magnesium Polished", 0.07F, 0.13F},
        {"Marble White", 0.95F, -1},
        {"Masonry Plastered", 0.93F, -1},
        {"Mercury liquid", 0.1F, -1},
        {"Mild Steel", 0.2F, 0.32F},
        {"Molybdenum polished", 0.05F, 0.18F},
        {"Mortar", 0.87F, -1},
        {"Nickel elctroplated", 0.03F, -1},
        {"Nickel polished", 0.072F, -1},
        {"Nickel oxidized", 0.59F, 0.86F},
        {"Nichrome wire bright", 0.65F, 0.79F},
        {"Oak planed", 0.89F, -1},
        {"Oil paints all colors", 0.92F, 0.96F},
        {"Paper offset", 0.55F, -1},
        {"Plaster", 0.98F, -1},
        {"Platinum polished plate", 0.054F, 0.104F},
        {"Pine", 0.84F, -1},
        {"Plaster board", 0.91F, -1},
        {"Porcelain glazed", 0.92F, -1},
        {"Paint", 0.96F, -1},
        {"Paper", 0.93F, -1},
        {"Plaster rough", 0.91F, -1},
        {"Plastics", 0.9F, 0.97F},
        {"Polypropylene", 0.97F, -1},
        {"Polytetrafluoroethylene  PTFE ", 0.92F, -1},
        {"Porcelain glazed", 0.93F, -1},
        {"Pyrex", 0.92F, -1},
        {"PVC", 0.91F, 0.93F},
        {"Quartz glass", 0.93F, -1},
        {"Roofing paper", 0.91F, -1},
        {"Rubber foam", 0.9F, -1},
        {"Rubber hard glossy plate", 0.94F, -1},
        {"Rubber natural hard", 0.91F, -1},
        {"Rubber natural oft", 0.86F, -1},
        {"Salt", 0.34F, -1},
        {"Sand", 0.76F, -1},
        {"Sandstone", 0.59F, -1},
        {"Sapphire", 0.48F, -1},
        {"Sawdust", 0.75F, -1},
        {"Silica", 0.79F, -1},
        {"Silicon Carbide", 0.83F, 0.96F},
        {"Silver Polished", 0.02F, 0.03F},
        {"Soil", 0.9F, 0.95F},
        {"Steel Oxidized", 0.79F, -1},
        {"Steel Polished", 0.07F, -1},
        {"Stainless Steel weathered", 0.85F, -1},
        {"Stainless Steel polished", 0.075F, -1},
        {"Stainless Steel type 301", 0.54F, 0.63F},
        {"Steel Galvanized Old", 0.88F, -1},
        {"Steel Galvanized New", 0.23F, -1},
        {"Thoria", 0.28F, -1},
        {"Tile", 0.97F, -1},
        {"Tin unoxidized", 0.04F, -1},
        {"Titanium polished", 0.19F, -1},
        {"Tungsten polished", 0.04F, -1},
        {"Tungsten aged filament", 0.032F, 0.35F},
        {"Water", 0.95F, 0.963F},
        {"Wood Beech planned", 0.935F, -1},
        {"Wood Oak planned", 0.885F, -1},
        {"Wood Pine", 0.95F, -1},
        {"Wrought Iron", 0.94F, -1},
        {"Zink Tarnished", 0.25F, -1},
        {"Zink polished", 0.045F, -1},
    };
    for (const Entry& entry : entries) Set_One_Emissivity_Coefficient(entry.name, entry.value, entry.upper);
}
