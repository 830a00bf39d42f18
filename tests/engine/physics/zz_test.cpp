/*
 * Prints engine results for reading by eye and asserts nothing, so it fails only when a
 * calculation throws or crashes. The first loop tabulates a ventilated office by temperature class
 * for two system types; the second sets the energy terms of default buildings beside the time
 * taken.
 */
#include <gtest/gtest.h>
#include <chrono>
#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
TEST(Z,Z){
 for(int t:{1,2}){
 Project p=ventilatedOffice((SystemType)t); for(auto&c:p.control)c.fans.Bv_Fantal=0;
 ClimateClass cl=shippedClimate("Göteborg"); cl.Fuktkompensering=0;
 auto r=calculate(p,cl); auto&d=r.day(DayType::Workday);
 // Class c lies at c/2 °C, so the rows run from -10 to 24 °C in steps of 2 K.
 for(int c=-20;c<50;c+=4){ printf("%5.1f",c/2.); for(auto q:dayParts) printf(" | h%4.0f T%5.1f room%5.2f sup%5.1f q%4.2f rad%5.1f rem%6.2f m%d",r.statistics.Kv_ClassHours(q,c),r.statistics.Kv_ClassTemp(q,c),d.system.Lv_ClassIndoorTemp(q,c),d.system.InAirTemp_Room(q,c),d.system.Lv_ClassAirFlow(q,c),d.balance.Lv_ClassBalanceTerms(q,BalanceRow::Radiators,c),d.balance.Lv_ClassBalanceTerms(q,BalanceRow::Remainder,c),(int)d.system.operatingMode(c)); puts("");}
 }
 for(int b=1;b<4;b++){ Project p=NewProject((DefaultBuilding)b,PrimEnergyData{}); auto t0=std::chrono::steady_clock::now(); auto r=calculate(p,shippedClimate("Göteborg"));
  // The time includes shippedClimate, an argument evaluated after the clock starts.
  double ms=std::chrono::duration<double,std::milli>(std::chrono::steady_clock::now()-t0).count();
  auto&y=r.RunResult; auto W=DayPart::WholeDay; float l=y.Transmission(HeatFlow::Out,Element::Total).Ene(W)+y.Vent(HeatFlow::Out).Ene(W)+y.OfriVent(HeatFlow::Out).Ene(W);
  printf("b%d type %d corr %.1f losses %.1f rad %.1f batt %.1f cool %.1f fan %.1f %.1f ms\n",b,(int)p.control(DayType::Workday).Bv_Systemval,r.closingCorrection/1000,l/1000,y[Term::HeatRad].Ene(W)/1000,y[Term::HeatBatt].Ene(W)/1000,y[Term::CoolTotal].Ene(W)/1000,y[Term::FanPart].Ene(W)/1000,ms);}
}
