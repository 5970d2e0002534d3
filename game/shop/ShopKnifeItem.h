#pragma once

// STAND-IN until the knife shop is built: one owned knife of the shop, by knife id.
class ShopKnifeItem {
public:
    int id = 0;
};
