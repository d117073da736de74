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
    engine::Ref<T>& slot = engine::World::Current().Singleton<Slot>().controller;
    if (!slot) {
      engine::Node& node = Utility::CreateInstance(templatePath, GameSetting::FUNCTION_CANVAS_NAME, false);
      slot = engine::MakeRef(node.template AddComponent<T>());
      node.SetActive(true);
    }
    slot->GetNode().SetAsLastSibling();
    return *slot;
  }

  // The live panel, if it has been made and not destroyed since.
  static T* Existing() { return engine::World::Current().Singleton<Slot>().controller.get(); }

 private:
  struct Slot {
    engine::Ref<T> controller;
  };
};

}  // namespace baize
