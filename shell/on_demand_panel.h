// OnDemandPanel<T>: a panel that exists once, made from its template under the function canvas
// on first use, with its controller T on the template's root. A scene change destroys it with
// its canvas; the next use makes it again. Every use brings it to the front.
#pragma once

#include <string_view>

#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/popup_maker.h"

namespace baize {

template <class T>
class OnDemandPanel {
 public:
  static T& Get(std::string_view templatePath) {
    Slot& slot = engine::World::Current().Singleton<Slot>();
    if (!slot.node) {
      engine::Node& node = Utility::CreateInstance(templatePath, GameSetting::FUNCTION_CANVAS_NAME, false);
      slot.controller = &node.template AddComponent<T>();
      slot.node = node.GetRef();
      node.SetActive(true);
    }
    slot.node->SetAsLastSibling();
    return *slot.controller;
  }

  // The live panel, if it has been made and not destroyed since.
  static T* Existing() {
    Slot& slot = engine::World::Current().Singleton<Slot>();
    return slot.node ? slot.controller : nullptr;
  }

 private:
  struct Slot {
    engine::NodeRef node;
    T* controller = nullptr;
  };
};

}  // namespace baize
