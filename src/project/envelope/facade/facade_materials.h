#pragma once

// The built-in library of facade materials, surface emissivities and moisture curves that the facade
// surface temperature reckons with. Every list counts from 1.

#include <QString>
#include <cstdint>
#include <vector>

struct FacadeMaterial_Class {
    QString Name;  ///< not filled
    QString Name_Swe;
    QString Name_Eng;
    double HeatCapacity = 0;  ///< J/(kg·K)
    double Density = 0;       ///< kg/m³
    double Reflection = 0;    ///< reflected share of the radiation, 0..1
    double Absorptivity = 0;  ///< absorbed share of what is not reflected, 0..1
    double Emissivity = 0;
    double ThermalConductivity = 0;
    double VoumetricCapacity = 0;
    double Permeability = 0;
    double Transmission = 0;
    bool operator==(const FacadeMaterial_Class&) const = default;
};

/// A surface's emissivity: one value, or a range with its mean.
struct Emissivity_Coefficient_Class {
    QString Name;
    QString Name_Swe;
    QString Name_Eng;
    float Emissivity_Coefficient_Ext = 0;  ///< not filled
    float Emissivity_Coefficient_Max = 0;
    float Emissivity_Coefficient = 0;
    float Emissivity_Coefficient_Min = 0;
    float Emissivity_Coefficient_Variate = 0;  ///< 1 for a range, 0 for one value
};

struct Moisture_Coefficient_Point_Class {
    float Fi_Proc = 0;  ///< relative humidity, %; the point's key within its curve
    float W_des = 0;    ///< on the desorption side
    float W_abs = 0;    ///< on the absorption side
    float Rå_v = 0;
    void CopyOf(const Moisture_Coefficient_Point_Class& source) { *this = source; }
};

/// Points of one material's moisture curve, in the order they were added.
class Moisture_Coefficient_Class {
public:
    QString Name;  ///< the curve's key
    QString Name_Eng;
    QString Name_Swe;

    std::int16_t Points_NrOf() const { return static_cast<std::int16_t>(points_.size()); }
    /// Throws std::out_of_range outside 1..Points_NrOf.
    Moisture_Coefficient_Point_Class& Point(int index);
    const Moisture_Coefficient_Point_Class& Point(int index) const;
    void AddPoint(float Fi_Proc, float W_des, float W_abs, float Rå_v);
    /// The first point of that humidity, or with −1 the last point. Nothing where none matches.
    void RemovePoint(float Fi_Proc);

private:
    std::vector<Moisture_Coefficient_Point_Class> points_;
};

class FacadeMaterials_Class {
public:
    /// The 20 materials, 133 emissivities and one moisture curve.
    FacadeMaterials_Class();

    std::int16_t MaterialsNrOf() const { return static_cast<std::int16_t>(materials_.size()); }
    std::int16_t Emissivity_Coefficients_NrOf() const {
        return static_cast<std::int16_t>(emissivities_.size());
    }
    std::int16_t Moisture_Coefficients_NrOf() const { return static_cast<std::int16_t>(moistures_.size()); }

    // Each throws std::out_of_range for a position outside the list.
    const FacadeMaterial_Class& Material(int index) const;
    FacadeMaterial_Class& Material(int index);
    const Emissivity_Coefficient_Class& Emissivity(int index) const;
    Emissivity_Coefficient_Class& Emissivity(int index);
    const Moisture_Coefficient_Class& Moisture(int index) const;
    Moisture_Coefficient_Class& Moisture(int index);

    /// Fills the material at `index`; its `Name` stays.
    void SetMaterials_Index(int index, const QString& Name_Swe, const QString& Name_Eng, float HeatCapacity,
                            float Density, float Reflection, float Absorptivity, float Emissivity,
                            float ThermalConductivity, float VoumetricCapacity, float Permeability,
                            float Transmission);
    /// Appends an entry: one value where `Emissivity_Coefficient_Ext` is −1, else the range from
    /// `Emissivity_Coefficient_in` to it.
    void Set_One_Emissivity_Coefficient(const QString& Name, float Emissivity_Coefficient_in,
                                        float Emissivity_Coefficient_Ext);
    /// Sets the point of that humidity in the curve of that name, making either where it is missing.
    void Set_One_Moisture_Coefficient(const QString& Name, float Fi_Proc, float W_des, float W_abs,
                                      float Rå_v);
    /// Adds the built-in moisture curve, setting its points where the curve is already there.
    void Set_Moisture_Coefficients();
    /// Appends the 133 built-in emissivity entries, in their order, after those already there.
    void Set_Emissivity_Coefficient();

private:
    std::vector<FacadeMaterial_Class> materials_;
    std::vector<Emissivity_Coefficient_Class> emissivities_;
    std::vector<Moisture_Coefficient_Class> moistures_;
};
