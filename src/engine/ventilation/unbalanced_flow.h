#pragma once

// A counter-flow heat exchanger whose two air flows differ. Flows are in any one unit, since only their ratio
// counts.

/// Temperature efficiency, %, of a counter-flow exchanger rated `nominal` % at balanced flows, seen from the
/// stream of the larger flow `maxFlow`. The exchanger keeps the transfer units that give the rating at
/// balanced flows. Where `maxFlow` is not the larger by more than 0.0001, the rating holds; where the smaller
/// flow is nearly nothing, 0.
float largerFlowEfficiency(float minFlow, float maxFlow, float nominal);

/// The same, %, from the supply and exhaust flows and the efficiency at balanced flows, %; 0 when a flow is
/// 0.
float unbalancedFlowEfficiency(float supplyFlow, float exhaustFlow, float balanced);
