#pragma once
// The closing step of levels with an auction.
#include "core/Step.h"

namespace Glimmora {

class AuctionStep : public Step {};

}  // namespace Glimmora
