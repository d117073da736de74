// NodePool: the items one template makes under one container, reused while hidden and never
// destroyed, for rows, slices, legend rows and bars alike.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace baize {

class NodePool {
 public:
  NodePool() = default;
  NodePool(engine::Node& container, std::string templatePath)
      : container_(container.GetRef()), templatePath_(std::move(templatePath)) {}

  // The first hidden item, shown; a new one when every item is in use.
  engine::Node& Get() {
    for (const engine::NodeRef& item : items_) {
      if (item && !item->ActiveSelf()) {
        item->SetActive(true);
        return *item;
      }
    }
    engine::Node& made = engine::Node::Instantiate(*container_, templatePath_);
    items_.push_back(made.GetRef());
    return made;
  }
  void HideAll() {
    for (const engine::NodeRef& item : items_) {
      if (item) item->SetActive(false);
    }
  }
  size_t Size() const { return items_.size(); }

 private:
  engine::NodeRef container_;
  std::string templatePath_;
  std::vector<engine::NodeRef> items_;
};

}  // namespace baize
