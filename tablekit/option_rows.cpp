/*
 * Finds a panel's numbered rows, wires their taps and marks one of them; the choice is not stored
 * here, so the caller keeps the returned rows and passes them to MarkOptionRow.
 */
#include "tablekit/option_rows.h"

#include "engine/node.h"
#include "shell/sound_manager.h"
#include "tablekit/part_tap.h"

namespace baize {

std::vector<engine::Node*> BindOptionRows(engine::Node& panel, const std::string& name, int count,
                                          const std::function<void(int)>& chosen) {
  std::vector<engine::Node*> rows;
  for (int i = 0; i < count; ++i) {
    engine::Node* row = panel.Find(name + std::to_string(i));
    // Nulls are kept so that positions match row numbers: without name1, name2 still sits at index
    // 2.
    rows.push_back(row);
    if (row == nullptr) continue;
    OnPartTap(*row, [chosen, i] {
      SoundManager::GetInstance().PlaySoundTap();
      chosen(i);
    });
  }
  return rows;
}

void MarkOptionRow(std::span<engine::Node* const> rows, int chosen) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] != nullptr) rows[i]->SetProperty("on", static_cast<int>(i) == chosen);
  }
}

}  // namespace baize
