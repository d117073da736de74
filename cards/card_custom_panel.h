// The card-back chooser: the player picks the back that every face-down card shows from then on.
// The choice lives in the player state, so it holds after a restart; the marks are refreshed each
// time the chooser opens and after each pick.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

// One back of the chooser, with the name under which the sprite cache holds it.
class CustomCardPanelScrollviewItem : public engine::Component {
 public:
  void Awake() override;
  void DoHighlight(bool isHighlight);
  bool IsHighlight() const;

  std::string CardBackItemName;

 private:
  engine::NodeRef highlightImage_;
};

class CardCustomPanel : public engine::Component {
 public:
  static constexpr std::string_view kTemplatePath = "prefab/CardCustomPanel";

  // Makes the chooser on the function canvas and opens it.
  static CardCustomPanel& Open();

  void Awake() override;
  void OnClickShowPanel();
  // Marks the entry of the chosen back and unmarks the others.
  void SetData();
  void OnClickScrollViewItem(const CustomCardPanelScrollviewItem& item);

  const std::vector<CustomCardPanelScrollviewItem*>& Items() const { return listItem_; }

 private:
  std::vector<CustomCardPanelScrollviewItem*> listItem_;
};

}  // namespace baize
