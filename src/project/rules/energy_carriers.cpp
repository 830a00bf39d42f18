#include "project/rules/energy_carriers.h"

#include "core/texts.h"

int carrierOfFuel(int FuelNr) {
    using Fuels = Range<1, 17>;
    constexpr Array<int, Fuels> carriers{
        2,           // district heating
        15,          // heating oil E1
        1,           // electricity
        7,           // LPG
        10,          // pellets
        8,  9,       // natural gas, town gas
        11, 12,      // wood chips, air-dried and fresh
        13,          // peat
        14,          // nuclear fuel
        17, 18, 19,  // heating oil E3 to E5
        20, 21,      // hard coal, coke
        22,          // firewood
    };
    return Fuels::contains(FuelNr) ? carriers(FuelNr) : unknownCarrier;
}

QString carrierName(int carrier) { return Strings(19010 + carrier); }  // Electricity … Firewood

float Primärenergifaktor(const PE_Faktorer_Class& factors, int carrier) {
    const bool own = !factors.UseStandard && EnergyCarriers::contains(carrier);
    return own ? factors.TAL(carrier) : standardPrimärenergifaktor(carrier);
}
