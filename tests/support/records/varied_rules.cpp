/*
 * Builds the two records of energy requirements with their fields moved off the defaults. Each
 * function has a varier of its own that starts from nothing, so values are told apart within one
 * record, not between the two. Within a record the order of the arguments decides which step a
 * field gets, so adding a field in the middle shifts the real numbers and texts after it.
 */
#include "support/records/varied_rules.h"

#include "support/records/field_varier.h"

BBR_Class variedRules() {
    FieldVarier vary;
    BBR_Class r;
    // A real number that is the first to be counted rises by 1.25, and a text that comes next
    // becomes "Åäö 2". Whole numbers rise by 1 and flags turn over, without using up a count.
    vary(r.Version, r.Version_Index, r.BenVersion, r.A_Temp, r.Zon, r.Zon_Auto, r.Primärenergifaktor_Ort,
         r.Byggnads_Index, r.NormalStorlek, r.NormalStorlek_Auto, r.ElUppvärmt, r.ElUppvärmt_Auto,
         r.Effekt_MaxInstallerad_Auto, r.Effekt_MaxInstallerad_Eget, r.Luftflöde_Typ, r.Luftflöde_Eget,
         r.Luftflöde_DVUT_Auto, r.Luftflöde_DVUT_Eget, r.Fastighetsel_Sort, r.Fastighetsel_Maskiner,
         r.Fastighetsel_Belysning, r.Fastighetsel_Extra, r.Fastighetsel_Maskiner_Andel,
         r.Fastighetsel_Belysning_Andel, r.Fastighetsel_Extra_Andel, r.Frikyla_ÄrVärde);
    // A reference, so that the record itself is varied and not a copy. The count goes on from the
    // fields above.
    auto& c = r.lastCheck;
    vary(c.Byggnads_Kod, c.Värme_ÄrVärde, c.Värme_Radiator_ÄrVärde, c.Värme_Ventilation_ÄrVärde,
         c.Värme_Varmvatten_ÄrVärde, c.Kylenergi_ÄrVärde, c.Fjärrkyla_ÄrVärde, c.Kyla_Kylmask_Air_ÄrVärde,
         c.Kyla_Kylmask_Water_ÄrVärde, c.Fastighetsel_ÄrVärde, c.Fastighetsel_Maskiner_ÄrVärde,
         c.Fastighetsel_Belysning_ÄrVärde, c.Fastighetsel_Extra_ÄrVärde, c.Fastighetsel_Fläktar_ÄrVärde,
         c.Brukarel_ÄrVärde, c.Brukarel_Maskiner_ÄrVärde, c.Brukarel_Belysning_ÄrVärde,
         c.Brukarel_Extra_ÄrVärde, c.Solceller_ÄrVärde, c.Solfångare_ÄrVärde, c.Primärenergifaktor_Värme_PE,
         c.Primärenergifaktor_Värme_TOT, c.Primärenergifaktor_Kyla, c.Primärenergifaktor_FastEl,
         c.Byggnadens_primärenergital, c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max,
         c.SpecifikEnergi_Max_UtanTillägg, c.Luftflöde_ÄrVärde, c.Luftflöde_Övergräns, c.Luftflöde_Tillskott,
         c.Energi_Ok, c.Effekt_ÄrVärde, c.Effekt_MaxInstallerad, c.Effekt_MaxInstallerad_UtanTillägg,
         c.A_Temp_ÖverGräns, c.TillLägg_Area_Effekt, c.Luftflöde_DVUT_ÄrVärde, c.Luftflöde_DVUT_Övergräns,
         c.Luftflöde_DVUT_tillskott, c.Effekt_MaxInstallerad_Godkänd, c.UM_Ärvärde, c.UM_Max, c.UM_Godkänd,
         c.Luftläckage_Max);
    // Varied last, with the same count.
    vary(r.carried.Effekt_Ok, r.carried.ElUppvärmt_Effekt, r.carried.Energi, r.carried.Värme_Köpt_ÄrVärde,
         r.carried.Help, r.carried.Luftflöde_Auto, r.carried.Version_Nr);
    return r;
}

FEBY12_class variedPassiveHouse() {
    FieldVarier vary;
    FEBY12_class criteria;
    auto& zero = criteria.Nollenergihus;
    vary(zero.DataChecked);
    // Pointers, because a braced list of the members themselves would hold copies and leave
    // `criteria` as it was.
    for (auto* e : {&zero.E_el_, &zero.E_ö_, &zero.E_fjv_, &zero.E_kyla_})
        vary(e->Till, e->Till_Auto, e->Från, e->Från_Auto, e->Qvote);
    // Both have the same fields and go through the same call, but the second pass takes higher
    // counts. If the two were exchanged in filing, their real numbers would show it.
    for (auto* h : {&criteria.Passivhus, &criteria.Minienergihus})
        vary(h->DataChecked, h->CalcMethod_I, h->Ort_, h->Ort_Auto, h->Klimatzon_, h->Klimatzon_Auto,
             h->DVUT_12_, h->DVUT_12_Auto, h->Verksamhetstid, h->El_värmd, h->Blandade, h->UM_, h->UM_Auto,
             h->AOMSLUT_, h->AOMSLUT_Auto, h->VentilationsFlöde_, h->VentilationsFlöde_Auto,
             h->VentilationsEfficiency_, h->VentilationsEfficiency_Auto, h->LäckageFlöde_,
             h->LäckageFlöde_Auto, h->OBalans_LäckageFlöde, h->Koefficient_E, h->Koefficient_F, h->E_sum_,
             h->E_el_, h->E_ö_, h->E_fjv_, h->E_kyla_, h->E_el_Auto, h->E_ö_Auto, h->E_fjv_Auto,
             h->E_kyla_Auto);
    return criteria;
}
