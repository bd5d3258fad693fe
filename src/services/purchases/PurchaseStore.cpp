/*
 * Reads the product table from an asset and maps between the game's ids and the store's by
 * searching its rows in order, so the first of two rows with the same id wins.
 */
#include "services/purchases/PurchaseStore.h"

#include <algorithm>

#include "engine/resources/Record.h"

namespace kolbrix {

void PurchaseStore::ProductStore::Fields(Record& record) {
    record("productId", productId);
    record("bundle", bundle);
    record("listPrice", listPrice);
    record("titleKey", titleKey);
    record("picture", picture);
}

void PurchaseStore::Fields(Record& record) {
    record("listProducts", listProducts);
}

PurchaseStore PurchaseStore::Load() {
    PurchaseStore catalogue;
    Record::ReadAsset("data/products.json", catalogue);
    return catalogue;
}

std::string PurchaseStore::GetBundle(std::string_view productId) const {
    const auto row = std::ranges::find(listProducts, productId, &ProductStore::productId);
    return row == listProducts.end() ? "" : row->bundle;
}

std::string PurchaseStore::GetProductId(std::string_view bundle) const {
    const ProductStore* row = FindByBundle(bundle);
    return row ? row->productId : "";
}

// The pointer goes into listProducts, so it holds only as long as that vector is neither changed
// nor destroyed with its catalogue.
const PurchaseStore::ProductStore* PurchaseStore::FindByBundle(std::string_view bundle) const {
    const auto row = std::ranges::find(listProducts, bundle, &ProductStore::bundle);
    return row == listProducts.end() ? nullptr : &*row;
}

}  // namespace kolbrix
