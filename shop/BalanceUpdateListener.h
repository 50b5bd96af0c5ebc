#pragma once
// A balance display: shows the economy's balance in the short format and follows every change of it.
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace Engine::UI {
class Text;
}

namespace Glimmora {

/// The short balance format of every money display: 1000 and more as thousands with one truncated decimal
/// ("12.3K", "1.0K"), smaller values as plain numbers.
std::string ShortBalanceText(int64_t value);

class BalanceUpdateListener : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> balanceText;
    int32_t tempBalance1 = 0;  // thousands of the short format
    int32_t tempBalance2 = 0;  // its hundreds digit

    /// Subscribes to the economy's balance changes and shows the balance once.
    void Start() override;
    void OnDestroy() override;

    /// Shows the economy's balance.
    void UpdateBalanceUI();
};

}  // namespace Glimmora
