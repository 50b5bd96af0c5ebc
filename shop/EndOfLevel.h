#pragma once
// What the end of the running level means for its money: which kind of level ends, the reward its screens write,
// the payment of that reward into the economy and where play goes on afterwards. The money screens and the
// unlock-progress panel share this choice between the main level and the side modes.
#include <cstdint>
#include <optional>

namespace Glimmora {

class EndOfLevel {
public:
    enum class Mode { Main, Revenge, Bonus, Challenge };

    /// Bonus while a bonus manager exists, else challenge while a challenge manager exists, else the main level.
    /// The revenge scene has no manager of its own yet, so a revenge level is never detected here.
    static Mode CurrentMode();
    /// The reward as the screens write it: the side mode's reward, or the main level's full reward plus the bid
    /// that stands on an auction level (whatever the client's goal).
    static int32_t WrittenReward(Mode mode);
    /// The bid that stands on the level's auction step, on a level with an auction; none otherwise.
    static std::optional<int32_t> AuctionBid();
    /// Pays the level's reward times `multiplier` through the economy; answers what the balance gained.
    static int64_t Pay(Mode mode, int32_t multiplier);
    /// Leaves the level's last screen: the side mode's next step, or the main level's.
    static void MoveOn(Mode mode);
};

}  // namespace Glimmora
