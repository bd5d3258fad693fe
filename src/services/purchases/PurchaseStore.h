#pragma once

#include <string>
#include <vector>

namespace kolbrix {

class Record;

/// The catalogue of in-app products, from data/products.json: the game's ids beside the store's.
struct PurchaseStore {
    struct ProductStore {
        std::string productId;
        std::string bundle;
        float listPrice = 0;   ///< What it is put on sale for. Screens show the store's price, never this.
        std::string titleKey;  ///< With `picture`, how the store itself presents it.
        std::string picture;

        void Fields(Record& record);
    };

    static PurchaseStore Load();

    /// The store's id for one of ours, and the reverse. Empty when there is no such row.
    std::string GetBundle(std::string_view productId) const;
    std::string GetProductId(std::string_view bundle) const;
    const ProductStore* FindByBundle(std::string_view bundle) const;

    void Fields(Record& record);

    std::vector<ProductStore> listProducts;
};

}  // namespace kolbrix
