#pragma once

#include "engine/l10n/TermParameters.h"

namespace game {

// The parameters of the gift odds panel's texts: the whole-number percentage of every item of
// every gift source, from the sources' own odds. FREE50, FREE100, FREE200 (the results screen's
// free gift); AD100, AD200, ADCHIP (its advert reward); STATION100, STATION200, STATIONCHIP (the
// earn station); POWER, DEFENSE, UTILITY, WILDCARD (the kind of a chip).
engine::TermParameters GiftOddsParameters();

}  // namespace game
