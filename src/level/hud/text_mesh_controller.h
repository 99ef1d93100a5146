#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

/// The money that floats up from a customer: its object's world text grows, rises, fades and is destroyed.
class TextMeshController final : public Component {
public:
    /// Set it before the first frame.
    std::string myText;

private:
    void onFirstFrame() override;
    Routine floatAway();
};

/// Sends "+amount" up from in front of the customer who stands at that point.
void showPayment(const Template& moneyText, Vec3 payer, int amount);

} // namespace zestivo
