#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIRecords;

// The records screen: a header with the way back, three tabs, and the pages of best runs,
// ladders and lifetime figures. Inactive; the screen switch shows it.
class RecordsLayout {
public:
    static UIRecords* Build(UiKit& kit, engine::GameObject* parent);
};
