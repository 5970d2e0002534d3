#pragma once
#include <string>

// Descriptor of one knife-shop page; the page number fixes its kind (0..2 apple pages,
// 3..8 progress pages, 9 and above other pages).
struct PageScroll {
    std::string namePage;      // title shown while the page is current
    int idKnifeMin = -1;       // first knife id of the page; -1 for a page without knives
    int idKnifeMax = -1;       // one past the last knife id of the page
    int countAppleRandom = 0;  // apple price of the random unlock on this page
};
