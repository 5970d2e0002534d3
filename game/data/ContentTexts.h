#pragma once

class TextTable;
struct ContentRecords;

// The texts the content records show (boss, ladder and power-up names, the power-ups'
// descriptions, the shop pages' titles) as English sources of the text table, keyed by
// their English (TextTable::ContentKey), so a translation follows the records as they are.
class ContentTexts {
public:
    static void Register(const ContentRecords& records, TextTable& table);
};
