#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

/// Sits on the template of a product that can be ordered, and says what it is made of.
class ProductManager final : public Component {
public:
    explicit ProductManager(std::vector<int> ids) : ingredientsIDs(std::move(ids)) {}

    int totalIngredients() const { return static_cast<int>(ingredientsIDs.size()); }

    /// In rising order, as a served plate's are when the two are compared.
    std::vector<int> ingredientsIDs;
};

} // namespace zestivo
